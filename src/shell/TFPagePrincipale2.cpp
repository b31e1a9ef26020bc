/*
 * Page 31 takes its title and its button colours from the main window's shared values and
 * services.
 */
#include "TFPagePrincipale2.h"

#include "BoutonImage.h"
#include "Fenetres.h"
#include "TFPagePrincipale.h"

TFPagePrincipale2::TFPagePrincipale2() : Page(QStringLiteral("TFPagePrincipale2")) {}

QString TFPagePrincipale2::titreCreation() const
{
    // Page 31's shared title, with one space added on each side.
    return u' ' + FPagePrincipale->TitrePage31 + u' ';
}

void TFPagePrincipale2::preparer()
{
    for (const char *nom : {"btnTexte1", "btnTexte2", "btnDictees"})
        FPagePrincipale->ColorerBouton(controle<BoutonImage>(QLatin1String(nom)));
}
