#include "dictation/TFPageDictees.h"

#include <QFontMetricsF>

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
    if (!bouton)
        return;
    QFont f = bouton->font();
    const qreal largeur = bouton->width() - 8;
    while (f.pixelSize() > 8 && QFontMetricsF(f).horizontalAdvance(bouton->text()) > largeur)
        f.setPixelSize(f.pixelSize() - 1);
    bouton->setFont(f);
}

} // namespace

TFPageDictees::TFPageDictees(Services &services) : Page(services, QStringLiteral("TFPageDictees"))
{
    const auto brancher = [this](const char *nom, auto ouvreur) {
        if (auto *b = controle<BoutonImage>(QLatin1String(nom)))
            connect(b, &QAbstractButton::clicked, this, ouvreur);
    };
    brancher("btnDictee1", [this] { ouvrir(FPagePrepDictee1); });
    brancher("btnDictee2", [this] { ouvrir(FPagePrepDictee2); });
    brancher("btnDictee3", [this] { ouvrir(FPagePrepDictee3); });
    brancher("btnRecommandationsGenerales",
             [this] { ouvrir(Registre::fenetre(QStringLiteral("TFGuideDictee"))); });
}

QString TFPageDictees::titreCreation() const
{
    return u' ' + services().TitrePage31 + QStringLiteral(", dictées ");
}

void TFPageDictees::preparer()
{
    colorerFond(controle<QWidget>(QStringLiteral("ScrollBox")), services().CouleurBlanc);
    for (const char *nom : {"btnDictee1", "btnDictee2", "btnDictee3"})
        services().ColorerBouton(controle<BoutonImage>(QLatin1String(nom)));
    ajusterLegende(controle<BoutonImage>(QStringLiteral("btnDictee2")));
    ajusterLegende(controle<BoutonImage>(QStringLiteral("btnDictee3")));
}

Fenetre *TFPageDictees::pageAide() const
{
    return Registre::fenetre(QStringLiteral("TFAIDEPage3Dictees"));
}

void TFPageDictees::ouvrir(Fenetre *page)
{
    if (page)
        page->ShowModal();
}
