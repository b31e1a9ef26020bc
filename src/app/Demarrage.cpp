#include "app/Demarrage.h"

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
    // Only the windows shown come back. A page closed while the program was
    // minimised (which leaves it on the screen when no window manager acts)
    // keeps its minimised state: restoring it would map its window again, a
    // window the program no longer counts, which would stand over the pages
    // below it once the page above it closes and keep the keys from them.
    Fenetre::restaurerProgramme();
    devant->raise();
    devant->activateWindow();
}
