#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The keyboard word dictation without its window: the items in dictation
// order, how many have been found (which is also the index of the one to
// find) and the item the answer is compared with.
class DicteeMots
{
public:
    enum class Verdict { Juste, Faux, Ignoree };

    // A new list (never empty: an empty file gives one empty item), then the
    // start: nothing found, the first item to find.
    void charger(const QStringList &items);
    // Back to the start without reading the list again. The first item is
    // the one to find at once, also after "exercice terminé".
    void reinitialiser();

    // The item to play, which becomes the one to find; none once every item
    // has been found.
    std::optional<QString> ecouter();

    // Compares the typed text with the item to find. A right answer moves on
    // to the next item. Once every item has been found nothing is validated
    // until the restart, so the count never passes the number of items.
    Verdict valider(const QString &saisie);

    int trouves() const { return m_trouves; }
    int nbMots() const { return int(m_items.size()); }
    bool termine() const { return m_trouves >= nbMots(); }
    QString motCourant() const { return m_motCourant; }

private:
    QStringList m_items{QString()};
    int m_trouves = 0;
    QString m_motCourant;
};
