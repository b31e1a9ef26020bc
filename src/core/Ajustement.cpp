#include "core/Ajustement.h"

#include "core/Polices.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The reading display: sizes 20 to 99 are tried, 100 stands for "even the
// largest fits" and is shown one less.
constexpr int k_tailleMax = 99;

} // namespace

int plusGrandeTailleQuiTient(int plusGrande, int plancher, const std::function<bool(int)> &tient,
                             const std::function<int()> &estimer)
{
    // A text that fits at one size fits at every smaller one: halving the
    // sizes still to try finds the size trying each in turn from the top
    // would, in a few measures instead of one per size, each of which loads
    // the font at a new size. The largest is tried first, as it fits most
    // often.
    if (plusGrande <= plancher)
        return plancher;
    if (tient(plusGrande))
        return plusGrande;
    int tropGrande = plusGrande;
    int laPlusGrandeQuiTient = plancher; // fits, or the floor, which is never tried
    const auto essayer = [&](int taille) {
        if (tient(taille))
            laPlusGrandeQuiTient = taille;
        else
            tropGrande = taille;
    };
    // Text grows about in proportion to its size, so the guess is most often
    // the answer or next to it: from the guess, sizes ever further away
    // towards the answer (1, 2, 4... beyond) until it is passed; the halving
    // then takes what is left between.
    if (estimer) {
        const int estimation = estimer();
        if (estimation > laPlusGrandeQuiTient && estimation < tropGrande) {
            essayer(estimation);
            const bool monte = laPlusGrandeQuiTient == estimation;
            for (int pas = 1;; pas *= 2) {
                const int taille = monte ? laPlusGrandeQuiTient + pas : tropGrande - pas;
                if (taille <= laPlusGrandeQuiTient || taille >= tropGrande)
                    break;
                essayer(taille);
                if ((laPlusGrandeQuiTient == taille) != monte)
                    break;
            }
        }
    }
    while (tropGrande - laPlusGrandeQuiTient > 1) {
        const int milieu = laPlusGrandeQuiTient + (tropGrande - laPlusGrandeQuiTient) / 2;
        if (tient(milieu))
            laPlusGrandeQuiTient = milieu;
        else
            tropGrande = milieu;
    }
    return laPlusGrandeQuiTient;
}

namespace {

// The room `texte` takes drawn in `police`: one line, or wrapped in `largeur`
// as a label lays it out (an unbounded height, so the measure says how tall
// the wrapped text is, and a word that cannot be split sticks out).
QSizeF tailleDessinee(const QFont &police, const QString &texte, qreal largeur, Lignes lignes)
{
    const QFontMetricsF m(police);
    if (lignes == Lignes::Une)
        return {largeurDessinee(police, texte), m.height()};
    return m.boundingRect(QRectF(0, 0, largeur, std::numeric_limits<int>::max() / 2),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texte)
        .size();
}

bool dans(QSizeF taille, QSizeF zone)
{
    return taille.width() <= zone.width() && taille.height() <= zone.height();
}

// The size at which text measured `mesuree` at `taille` would just fill
// `zone`: widths and heights grow with the size, and wrapped text's height
// about with its square (the lines get both taller and fewer).
int estimation(int taille, QSizeF mesuree, QSizeF zone, Lignes lignes)
{
    qreal rapport = 1;
    if (mesuree.width() > 0)
        rapport = std::min(rapport, zone.width() / mesuree.width());
    if (mesuree.height() > 0) {
        const qreal enHauteur = zone.height() / mesuree.height();
        rapport = std::min(rapport, lignes == Lignes::Une ? enHauteur : std::sqrt(enHauteur));
    }
    return int(taille * rapport);
}

} // namespace

bool texteTient(const QFont &police, const QString &texte, QSizeF zone, Lignes lignes)
{
    return dans(tailleDessinee(police, texte, zone.width(), lignes), zone);
}

QFont policeQuiTient(QFont police, const QString &texte, QSizeF zone, Lignes lignes, int plancher)
{
    const int depart = police.pixelSize() > 0 ? police.pixelSize() : QFontInfo(police).pixelSize();
    QSizeF mesuree;
    const int pixels = plusGrandeTailleQuiTient(
        depart, plancher,
        [&](int taille) {
            police.setPixelSize(taille);
            mesuree = tailleDessinee(police, texte, zone.width(), lignes);
            return dans(mesuree, zone);
        },
        [&] { return estimation(depart, mesuree, zone, lignes); });
    police.setPixelSize(pixels);
    return police;
}

int tailleAjusteeItem(const QString &texte, const QString &famille, int largeurMax)
{
    QSizeF mesuree;
    const QSizeF zone(largeurMax, std::numeric_limits<qreal>::max());
    return plusGrandeTailleQuiTient(
        k_tailleMax, 19,
        [&](int taille) {
            mesuree = QSizeF(largeurDessinee(police(famille, taille), texte), 0);
            return dans(mesuree, zone);
        },
        [&] { return estimation(k_tailleMax, mesuree, zone, Lignes::Une); });
}

int tailleAjusteePhrase(const QString &texte, const QString &famille, int largeurMax,
                        int hauteurMax)
{
    QSizeF mesuree;
    const QSizeF zone(largeurMax, hauteurMax);
    return plusGrandeTailleQuiTient(
        k_tailleMax, 49,
        [&](int taille) {
            const QFont f = police(famille, taille);
            mesuree = QSizeF(largeurDessinee(f, texte), QFontMetricsF(f).height());
            return dans(mesuree, zone);
        },
        [&] { return estimation(k_tailleMax, mesuree, zone, Lignes::Une); });
}
