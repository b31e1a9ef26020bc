/*
 * Wires the articulation page's one text label to three handlers: entering it paints the text in
 * the configured font colour, leaving turns it back to black, and a click plays the lesson's
 * articulation sound when that file is there. The label is looked up by name and may be absent, so
 * every handler checks it before use. Closing stops any sound before the movable-box base closes
 * the page.
 */
#include "reading/TFPageArticulonsTNI.h"

#include <QFileInfo>

#include "core/Chemins.h"
#include "core/Couleur.h"
#include "core/ListeItems.h"
#include "shell/BoiteErreur.h"
#include "shell/Etiquette.h"
#include "shell/Services.h"

TFPageArticulonsTNI::TFPageArticulonsTNI(Services &services)
    : PageBoiteTNI(services, QStringLiteral("TFPageArticulonsTNI"), HautAccueil)
{
    labelTexte = controle<Etiquette>(QStringLiteral("labelTexte"));
    if (labelTexte) {
        // Transparent: the box's white shows through.
        labelTexte->setAutoFillBackground(false);
        labelTexte->setAttribute(Qt::WA_TranslucentBackground);
        connect(labelTexte, &Etiquette::entree, this, &TFPageArticulonsTNI::labelTexteMouseEnter);
        connect(labelTexte, &Etiquette::sortie, this, &TFPageArticulonsTNI::labelTexteMouseExit);
        connect(labelTexte, &Etiquette::clic, this, [this] { protege([this] { labelTexteClick(); }); });
    }
}

QString TFPageArticulonsTNI::titreCreation() const
{
    // Example: with TitrePage30 "Leçon 3" the title reads " Leçon 3, articulons ", the leading and
    // trailing blanks kept.
    return u' ' + services().TitrePage30 + QStringLiteral(", articulons ");
}

void TFPageArticulonsTNI::labelTexteMouseEnter()
{
    if (labelTexte)
        labelTexte->definirCouleurTexte(versQColor(services().CouleurPolice));
}

void TFPageArticulonsTNI::labelTexteMouseExit()
{
    if (labelTexte)
        labelTexte->definirCouleurTexte(Qt::black);
}

void TFPageArticulonsTNI::labelTexteClick()
{
    // A missing sound is silence, with no message.
    const QString chemin = cheminSon(repertoireProgramme(), services().NumLecon + QStringLiteral(" articulons"));
    // cheminSon may give an empty path; both checks keep JouerSon from being handed a name with no
    // file behind it.
    if (!chemin.isEmpty() && QFileInfo::exists(chemin))
        services().JouerSon(chemin);
}

void TFPageArticulonsTNI::FormClose()
{
    // Stopped before the base close, so a twister still playing does not go on after the page is
    // gone.
    services().ArreterSon();
    PageBoiteTNI::FormClose();
}
