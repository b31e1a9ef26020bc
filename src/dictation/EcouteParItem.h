#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "core/dictation/EcouteDictee.h"
#include "core/dictation/SonsDictee.h"

class QLabel;
class Page;

// Listening to a dictation item by item, as the keyboard whole dictation and
// the handwritten dictation both do: "début de la dictée", "mot(s)
// précédent(s)", "mot(s) suivant(s)" and "réécouter le(s) mot(s)" over the
// page's item list, and the whole text from its file. It wires the page's
// buttons itself and keeps which item was listened to last.
class EcouteParItem : public QObject
{
    Q_OBJECT
public:
    // items and fichierDictee are the page's own fields, read at each click.
    EcouteParItem(Page &page, const QStringList &items, const QString &fichierDictee, RegleSonDictee regleItems,
                  const QString &boutonTexteEntier);

    // Nothing listened to yet; the first item is the current one.
    void reinitialiser();
    // The item last listened to, -1 before any listening, and its text.
    int IndexMot() const { return m_indexMot; }
    QString MotCourant() const { return m_motCourant; }

    void btnDebutClick();
    void btnMotPrecedentClick();
    void btnMotSuivantClick();
    void btnReecouterLemotClick();
    // The whole text: the first line of "textes/" + FichierDictee, read again
    // at each click.
    void relecture();

signals:
    // An item is being listened to: emitted before its sound plays.
    void itemEcoute(const QString &item);

private:
    void ecouter(int index, bool compteur);

    Page &m_page;
    const QStringList &m_items;
    const QString &m_fichierDictee;
    RegleSonDictee m_regleItems;
    QLabel *m_labelCompteEnc = nullptr;
    int m_indexMot = EcouteDictee::kRienEcoute;
    QString m_motCourant;
};
