/*
 * Builds the menu page that opens the two reading texts and the dictations: the constructor ties
 * each named button to opening its page, the creation title pads a shared title with spaces, and
 * preparer colours those three buttons.
 */
#include "app/TFPagePrincipale2.h"

#include "dictation/TFPageDictees.h"
#include "reading/TFPageTexte1.h"
#include "reading/TFPageTexte2.h"
#include "shell/BoutonImage.h"
#include "shell/Services.h"

TFPagePrincipale2::TFPagePrincipale2(Services &services) : Page(services, QStringLiteral("TFPagePrincipale2"))
{
    brancher(QStringLiteral("btnTexte1"), [] { ouvrir(FPageTexte1); });
    brancher(QStringLiteral("btnTexte2"), [] { ouvrir(FPageTexte2); });
    brancher(QStringLiteral("btnDictees"), [] { ouvrir(FPageDictees); });
}

QString TFPagePrincipale2::titreCreation() const
{
    return u' ' + services().TitrePage31 + u' ';
}

void TFPagePrincipale2::preparer()
{
    for (const char *nom : {"btnTexte1", "btnTexte2", "btnDictees"})
        services().ColorerBouton(controle<BoutonImage>(QLatin1String(nom)));
}
