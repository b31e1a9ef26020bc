#include "shell/Dialogue.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>

#include "shell/Disposition.h"
#include "shell/Fond.h"
#include "shell/Services.h"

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

void Dialogue::showEvent(QShowEvent *event)
{
    // The pages cover the primary screen, so its centre is the main page's.
    if (QScreen *ecran = QGuiApplication::primaryScreen()) {
        QRect r = rect();
        r.moveCenter(ecran->geometry().center());
        move(r.topLeft());
    }
    Fenetre::showEvent(event);
}
