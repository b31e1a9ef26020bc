/*
 * Runs the keyboard word dictation's state. charger and reinitialiser reset the count, ecouter
 * plays the item at that index, and valider compares the typed text with the current item, moving
 * on after a right answer.
 */
#include "core/dictation/DicteeMots.h"

#include "core/dictation/ReponseDictee.h"

void DicteeMots::charger(const QStringList &items)
{
    m_items = items.isEmpty() ? QStringList{QString()} : items;
    reinitialiser();
}

void DicteeMots::reinitialiser()
{
    m_trouves = 0;
    m_motCourant = m_items.first();
}

std::optional<QString> DicteeMots::ecouter()
{
    if (termine())
        return std::nullopt;
    m_motCourant = m_items.at(m_trouves);
    return m_motCourant;
}

DicteeMots::Verdict DicteeMots::valider(const QString &saisie)
{
    if (termine())
        return Verdict::Ignoree;
    // The stored current item is compared, not the listened one, so validating before any
    // listening checks the first item.
    if (!reponseJuste(saisie, reponseAttendue(m_motCourant)))
        return Verdict::Faux;
    ++m_trouves;
    if (!termine())
        m_motCourant = m_items.at(m_trouves);
    return Verdict::Juste;
}
