#include "app/Demarrage.h"

#include <QApplication>

#include "app/TFPagePrincipale.h"
#include "shell/Fenetre.h"

void ramenerAuPremierPlan()
{
    QWidget *devant = FPagePrincipale;
    const auto pile = Fenetre::pileModale();
    if (!pile.isEmpty())
        devant = pile.last();
    if (!devant)
        return;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<Fenetre *>(w) && (w->windowState() & Qt::WindowMinimized))
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    devant->raise();
    devant->activateWindow();
}
