#include "shell/DisableForm.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>

#include "core/DisablePixel.h"
#include "shell/Fenetre.h"

namespace {
const QString nomCouverture = QStringLiteral("DisableFrame");

QList<QWidget *> autresFenetresVisibles(const QWidget *sauf)
{
    QList<QWidget *> liste;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != sauf && w->isVisible() && qobject_cast<Fenetre *>(w))
            liste.append(w);
    return liste;
}
} // namespace

void DisableForm(QWidget *fenetre, int pourcentage)
{
    if (fenetre->findChild<QFrame *>(nomCouverture, Qt::FindDirectChildrenOnly))
        return;
    const QImage cliche = fenetre->grab().toImage().convertToFormat(QImage::Format_RGB32);
    auto *cadre = new QFrame(fenetre);
    cadre->setObjectName(nomCouverture);
    cadre->setGeometry(fenetre->rect());
    auto *image = new QLabel(cadre);
    image->setGeometry(cadre->rect());
    image->setPixmap(QPixmap::fromImage(assombrir(cliche, pourcentage)));
    cadre->raise();
    cadre->show();
}

void EnableForm(QWidget *fenetre)
{
    delete fenetre->findChild<QFrame *>(nomCouverture, Qt::FindDirectChildrenOnly);
}

int ShowModalDisabled(Fenetre *fenetre, int pourcentage)
{
    for (QWidget *w : autresFenetresVisibles(fenetre))
        DisableForm(w, pourcentage);
    const int resultat = fenetre->ShowModal();
    for (QWidget *w : autresFenetresVisibles(fenetre))
        EnableForm(w);
    return resultat;
}
