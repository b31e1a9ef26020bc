/*
 * Builds the dictation menu. Three buttons open the preparation pages and a fourth opens the guide
 * window looked up by name. Preparing the page colours the background and buttons and shrinks two
 * captions to fit one line.
 */
#include "dictation/TFPageDictees.h"

#include <limits>

#include "core/Ajustement.h"
#include "dictation/TFPagePrepDictee1.h"
#include "dictation/TFPagePrepDictee2.h"
#include "dictation/TFPagePrepDictee3.h"
#include "shell/BoutonImage.h"
#include "shell/Fond.h"
#include "shell/Registre.h"
#include "shell/Services.h"

namespace {

// The sentence buttons never wrap their caption: the substitute for Verdana
// is wider, so the caption's size comes down until it fits on one line.
void ajusterLegende(BoutonImage *bouton)
{
    // controle may find no such button.
    if (!bouton)
        return;
    // The height is unbounded, so only the width, less 8 pixels, limits the caption.
    const QSizeF zone(bouton->width() - 8, std::numeric_limits<qreal>::max());
    bouton->setFont(policeQuiTient(bouton->font(), bouton->text(), zone, Lignes::Une, 8));
}

} // namespace

TFPageDictees::TFPageDictees(Services &services) : Page(services, QStringLiteral("TFPageDictees"))
{
    brancher("btnDictee1", [] { ouvrir(FPagePrepDictee1); });
    brancher("btnDictee2", [] { ouvrir(FPagePrepDictee2); });
    brancher("btnDictee3", [] { ouvrir(FPagePrepDictee3); });
    // The guide is found by class name in the registry at each click, not held as a global
    // pointer.
    brancher("btnRecommandationsGenerales",
             [] { ouvrir(Registre::fenetre(QStringLiteral("TFGuideDictee"))); });
}

QString TFPageDictees::titreCreation() const
{
    // The title starts with a space, as the preparation page's titles do.
    return u' ' + services().TitrePage31 + QStringLiteral(", dictées ");
}

void TFPageDictees::preparer()
{
    colorerFond(controle<QWidget>(QStringLiteral("ScrollBox")), services().CouleurBlanc);
    for (const char *nom : {"btnDictee1", "btnDictee2", "btnDictee3"})
        services().ColorerBouton(controle<BoutonImage>(QLatin1String(nom)));
    // Only the second and third captions are adjusted.
    ajusterLegende(controle<BoutonImage>(QStringLiteral("btnDictee2")));
    ajusterLegende(controle<BoutonImage>(QStringLiteral("btnDictee3")));
}
