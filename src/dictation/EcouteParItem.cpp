/*
 * Plays a page's dictation items one at a time. The constructor wires the page's listening
 * buttons, and each navigation handler asks EcouteDictee for a target index. ecouter checks that
 * index, then stores it with its trimmed text, updates the counter, emits itemEcoute and plays the
 * sound under the page's rule. m_items and m_fichierDictee refer to the page's own fields, so a
 * list the page reloads is what the next click reads.
 */
#include "dictation/EcouteParItem.h"

#include <QAbstractButton>
#include <QLabel>

#include "core/Chemins.h"
#include "core/dictation/FichiersDictee.h"
#include "core/ListeItems.h"
#include "shell/BoiteErreur.h"
#include "shell/Compteur.h"
#include "shell/Page.h"
#include "shell/Services.h"

EcouteParItem::EcouteParItem(Page &page, const QStringList &items, const QString &fichierDictee,
                             RegleSonDictee regleItems, const QString &boutonTexteEntier)
    : QObject(&page), m_page(page), m_items(items), m_fichierDictee(fichierDictee), m_regleItems(regleItems)
{
    // May be null; ecouter checks it before writing the counter.
    m_labelCompteEnc = page.controle<QLabel>(QStringLiteral("labelCompteEnc"));
    page.brancher(QStringLiteral("btnDebut"), this, &EcouteParItem::btnDebutClick);
    page.brancher(QStringLiteral("btnMotPrecedent"), this, &EcouteParItem::btnMotPrecedentClick);
    page.brancher(QStringLiteral("btnMotSuivant"), this, &EcouteParItem::btnMotSuivantClick);
    page.brancher(QStringLiteral("btnReecouterLemot"), this, &EcouteParItem::btnReecouterLemotClick);
    // The whole-text button's name comes from the page: "btnRelectuer" on the keyboard page,
    // "btnRelecture" on the handwritten one.
    page.brancher(boutonTexteEntier, this, &EcouteParItem::relecture);
}

void EcouteParItem::reinitialiser()
{
    m_indexMot = EcouteDictee::kRienEcoute;
    // value(0) gives an empty string on an empty list where at(0) would not be valid; this text is
    // not trimmed, unlike ecouter's.
    m_motCourant = m_items.value(0);
}

void EcouteParItem::btnDebutClick()
{
    ecouter(EcouteDictee::debut(), true);
}

void EcouteParItem::btnMotSuivantClick()
{
    // The result may fall outside the list; ecouter then ignores the click and keeps the previous
    // position.
    ecouter(EcouteDictee::suivant(m_indexMot, int(m_items.size())), true);
}

void EcouteParItem::btnMotPrecedentClick()
{
    ecouter(EcouteDictee::precedent(m_indexMot, int(m_items.size())), true);
}

void EcouteParItem::btnReecouterLemotClick()
{
    // The counter already shows this item.
    ecouter(m_indexMot, false);
}

void EcouteParItem::ecouter(int index, bool compteur)
{
    // Nothing listened to yet, or no list (a file that could not be read).
    if (index < 0 || index >= m_items.size())
        return;
    // Stored only after the range check, so a rejected index leaves IndexMot unchanged.
    m_indexMot = index;
    m_motCourant = Rogner(m_items.at(index));
    if (compteur && m_labelCompteEnc)
        ecrireCompteur(m_labelCompteEnc, index + 1);
    // The keyboard page connects this to show the special-character buttons the item needs before
    // it is heard.
    emit itemEcoute(m_motCourant);
    m_page.services().JouerSon(cheminSon(repertoireProgramme(), NomSonDictee(m_motCourant, m_regleItems)));
}

void EcouteParItem::relecture()
{
    // A file that cannot be read is reported by protege instead of leaving the click.
    protege([this] {
        const QString texte = LirePremiereLigne(repertoireProgramme(), QStringLiteral("textes/") + m_fichierDictee);
        m_page.services().JouerSon(cheminSon(repertoireProgramme(), NomSonDictee(texte, RegleSonDictee::TexteEntier)));
    });
}
