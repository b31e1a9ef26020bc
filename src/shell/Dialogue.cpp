#include "shell/Dialogue.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "shell/Disposition.h"
#include "shell/Fond.h"
#include "shell/ProprietesFenetre.h"
#include "shell/Services.h"

namespace {
QMargins margesCadre(const QWidget *w)
{
    return w->windowHandle() ? w->windowHandle()->frameMargins() : QMargins();
}
} // namespace

Dialogue::Dialogue(Services &services, const QString &classe) : m_services(services)
{
    setObjectName(classe);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString());
    setFixedSize(318, 172);
    Disposition::appliquer(this, classe);
    Panel1 = findChild<QFrame *>(QStringLiteral("Panel1"));
}

void Dialogue::FormActivate()
{
    colorerFond(this, m_services.CouleurFond);
    colorerFond(Panel1, m_services.CouleurFond);
}

QRect Dialogue::cadreCentre() const
{
    QRect cadre(QPoint(0, 0), size().grownBy(margesCadre(this)));
    if (QScreen *ecran = QGuiApplication::primaryScreen())
        cadre.moveCenter(ecran->geometry().center());
    return cadre;
}

void Dialogue::centrer()
{
    m_margesCentrees = margesCadre(this);
    // move() places a window's frame, not its inside.
    move(cadreCentre().topLeft());
}

void Dialogue::recentrerSiDeplace()
{
    if (isVisible()
        && (margesCadre(this) != m_margesCentrees || frameGeometry().topLeft() != cadreCentre().topLeft()))
        centrer();
}

void Dialogue::showEvent(QShowEvent *event)
{
    viderTitreBarre(this);
    centrer();
    Fenetre::showEvent(event);
    // A busy window manager may frame or place the dialog after every paint
    // and move of the showing: look again for a short while.
    for (int ms : {50, 150, 400, 1000})
        QTimer::singleShot(ms, this, &Dialogue::recentrerSiDeplace);
}

bool Dialogue::event(QEvent *event)
{
    // At the first showing the frame's size is known only once the window
    // manager has framed the dialog, by its first painting or move: centre
    // it again with the real frame, as every later showing will be.
    if ((event->type() == QEvent::Paint || event->type() == QEvent::Move) && isVisible()
        && margesCadre(this) != m_margesCentrees)
        QTimer::singleShot(0, this, &Dialogue::recentrerSiDeplace);
    return Fenetre::event(event);
}
