/*
 * Builds the text pages on the movable box: the rich-text view is found by name and, at
 * preparation, gets a vertical scroll bar, no link detection and the document tied to the page's
 * class name. A button opens the text guide modally.
 */
#include "reading/TFPageTexte.h"

#include "shell/Registre.h"
#include "shell/Services.h"
#include "shell/VueTexteRiche.h"

TFPageTexte::TFPageTexte(Services &services, const QString &classe)
    : PageBoiteTNI(services, classe, HautAccueil)
{
    wwDBRichEdit1 = controle<VueTexteRiche>(QStringLiteral("wwDBRichEdit1"));
    brancher(QStringLiteral("btnRecommandationsGenerales"), &TFPageTexte::btnRecommandationsGeneralesClick);
}

QString TFPageTexte::titreCreation() const
{
    return u' ' + services().TitrePage31 + QStringLiteral(", texte ");
}

void TFPageTexte::preparer()
{
    // The base preparation runs first; only then is the view filled.
    PageBoiteTNI::preparer();
    if (wwDBRichEdit1) {
        wwDBRichEdit1->setBarreVerticale(true);
        wwDBRichEdit1->setDetectionLiens(false);
        wwDBRichEdit1->chargerFichier(VueTexteRiche::documentDe(classe()));
    }
}

void TFPageTexte::btnRecommandationsGeneralesClick()
{
    // The guide lives in the help folder; it is found by its class name.
    if (Fenetre *guide = Registre::fenetre(QStringLiteral("TFGuideTextes")))
        guide->ShowModal();
}
