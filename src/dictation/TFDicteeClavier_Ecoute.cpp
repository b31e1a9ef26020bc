// Listening: the item to find, item by item, or the whole text.

#include "dictation/TFDicteeClavier.h"

#include <QLabel>

#include "core/Chemins.h"
#include "core/dictation/EcouteDictee.h"
#include "core/dictation/FichiersDictee.h"
#include "core/ListeItems.h"
#include "core/dictation/SonsDictee.h"
#include "shell/BoiteErreur.h"
#include "shell/Services.h"

void TFDicteeClavier::btnEcouteClick()
{
    // After a failed load there is nothing to dictate.
    if (ListeMots.isEmpty())
        return;
    const std::optional<QString> item = m_dictee.ecouter();
    if (!item)
        return;
    AfficherCaracteresSpeciaux(*item);
    services().JouerSon(cheminSon(repertoireProgramme(), NomSonDictee(*item, RegleSonDictee::ItemClavier)));
}

void TFDicteeClavier::btnDebutClick()
{
    m_indexEcoute = EcouteDictee::debut();
    ecouterItem(true);
}

void TFDicteeClavier::btnMotSuivantClick()
{
    m_indexEcoute = EcouteDictee::suivant(m_indexEcoute, NbMots());
    ecouterItem(true);
}

void TFDicteeClavier::btnMotPrecedentClick()
{
    m_indexEcoute = EcouteDictee::precedent(m_indexEcoute, NbMots());
    ecouterItem(true);
}

void TFDicteeClavier::btnReecouterLemotClick()
{
    if (m_indexEcoute < 0)
        return;
    // The counter already shows this item.
    ecouterItem(false);
}

void TFDicteeClavier::ecouterItem(bool compteur)
{
    // After a failed load the list is empty: nothing to listen to.
    if (m_indexEcoute < 0 || m_indexEcoute >= NbMots())
        return;
    m_motEcoute = Rogner(ListeMots.at(m_indexEcoute));
    if (compteur)
        m_labelCompteEnc->setText(QString::number(m_indexEcoute + 1));
    AfficherCaracteresSpeciaux(m_motEcoute);
    services().JouerSon(cheminSon(repertoireProgramme(), NomSonDictee(m_motEcoute, RegleSonDictee::ItemClavier)));
}

void TFDicteeClavier::btnRelectuerClick()
{
    protege([this] {
        const QString texte = LirePremiereLigne(repertoireProgramme(), QStringLiteral("textes/") + FichierDictee);
        services().JouerSon(cheminSon(repertoireProgramme(), NomSonDictee(texte, RegleSonDictee::TexteEntier)));
    });
}
