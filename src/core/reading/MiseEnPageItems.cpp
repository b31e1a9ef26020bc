/*
 * Computes where the reading pages place their items: labels flowing into rows, words alternating
 * bold and regular, and sentence boxes stacked downward. Each function takes sizes measured
 * elsewhere and keeps a running cursor or y between items.
 */
#include "core/reading/MiseEnPageItems.h"

namespace MiseEnPageItems {

namespace {
constexpr int ecart = 50;          // between labels and between rows
constexpr int margeDroite = 10;    // kept free at the right of a word row
constexpr int debutLigne = 5;
constexpr int gauchePhrase = 20;
constexpr int largeurPhraseLongue = 900;
constexpr int lignesPhraseLongue = 3;
constexpr int lignesPhraseCourte = 2;
} // namespace

QPoint placerDansFlux(CurseurFlux &curseur, QSize taille, int largeurZone)
{
    QPoint p(curseur.x, curseur.y);
    // With a zone of 500, x 400 and width 60, 400 + 60 + 50 > 490, so the label wraps to x 5,
    // placed its own height plus 50 below.
    if (p.x() + taille.width() + ecart > largeurZone - margeDroite)
        p = QPoint(debutLigne, curseur.y + taille.height() + ecart);
    curseur.x = p.x() + taille.width() + ecart;
    curseur.y = p.y();
    return p;
}

QList<StyleMot> passeGrasRegulier(const QList<int> &gauches,
                                  const std::function<int(int, bool)> &largeur)
{
    QList<StyleMot> styles;
    styles.reserve(gauches.size());
    int debutsDeLigne = 0;
    bool precedentGras = true;
    int x = 0;
    for (int i = 0; i < gauches.size(); ++i) {
        StyleMot s;
        // A left equal to debutLigne marks a row start. Rows start bold and regular in turn, and
        // any other word flips the previous weight and follows the previous word's width in its
        // chosen weight.
        if (gauches[i] == debutLigne) {
            s.gras = debutsDeLigne % 2 == 0;
            s.gauche = gauches[i];
            ++debutsDeLigne;
        } else {
            s.gras = !precedentGras;
            s.gauche = x;
        }
        precedentGras = s.gras;
        x = s.gauche + largeur(i, s.gras) + ecart;
        styles.append(s);
    }
    return styles;
}

bool phraseTropLongue(int largeurUneLigne, int largeurZone)
{
    // With a zone of 800, a one-line width of 731 or more makes the sentence multiline.
    return gauchePhrase + largeurUneLigne + ecart > largeurZone;
}

QList<BoitePhrase> rangerPhrases(const QList<QSize> &taillesUneLigne, int largeurZone)
{
    QList<BoitePhrase> boites;
    boites.reserve(taillesUneLigne.size());
    int y = 10;
    for (const QSize &t : taillesUneLigne) {
        BoitePhrase b;
        b.haut = y;
        b.gauche = gauchePhrase;
        b.multiligne = phraseTropLongue(t.width(), largeurZone);
        b.largeur = b.multiligne ? largeurPhraseLongue : t.width();
        // A long sentence gets a fixed width of 900 and three line heights, a short one its own
        // width and two.
        b.hauteur = (b.multiligne ? lignesPhraseLongue : lignesPhraseCourte) * t.height();
        y = b.haut + b.hauteur + ecart;
        boites.append(b);
    }
    return boites;
}

} // namespace MiseEnPageItems
