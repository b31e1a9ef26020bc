#include "core/Ajustement.h"

#include "core/Polices.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <limits>

namespace {

// The reading display: sizes 20 to 99 are tried, 100 stands for "even the
// largest fits" and is shown one less.
constexpr int k_tailleMax = 99;

} // namespace

int plusGrandeTailleQuiTient(int plusGrande, int plancher, const std::function<bool(int)> &tient)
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
    while (tropGrande - laPlusGrandeQuiTient > 1) {
        const int milieu = laPlusGrandeQuiTient + (tropGrande - laPlusGrandeQuiTient) / 2;
        if (tient(milieu))
            laPlusGrandeQuiTient = milieu;
        else
            tropGrande = milieu;
    }
    return laPlusGrandeQuiTient;
}

bool texteTient(const QFont &police, const QString &texte, QSizeF zone, Lignes lignes)
{
    const QFontMetricsF m(police);
    if (lignes == Lignes::Une)
        return largeurDessinee(police, texte) <= zone.width() && m.height() <= zone.height();
    // As a label lays it out: an unbounded height, so the measure says how
    // tall the wrapped text is, and a word that cannot be split sticks out.
    const QRectF mesure = m.boundingRect(QRectF(0, 0, zone.width(), std::numeric_limits<int>::max() / 2),
                                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texte);
    return mesure.width() <= zone.width() && mesure.height() <= zone.height();
}

QFont policeQuiTient(QFont police, const QString &texte, QSizeF zone, Lignes lignes, int plancher)
{
    const int depart = police.pixelSize() > 0 ? police.pixelSize() : QFontInfo(police).pixelSize();
    const int pixels = plusGrandeTailleQuiTient(depart, plancher, [&](int taille) {
        police.setPixelSize(taille);
        return texteTient(police, texte, zone, lignes);
    });
    police.setPixelSize(pixels);
    return police;
}

int tailleAjusteeItem(const QString &texte, const QString &famille, int largeurMax)
{
    return plusGrandeTailleQuiTient(k_tailleMax, 19, [&](int taille) {
        return largeurDessinee(police(famille, taille), texte) <= largeurMax;
    });
}

int tailleAjusteePhrase(const QString &texte, const QString &famille, int largeurMax,
                        int hauteurMax)
{
    return plusGrandeTailleQuiTient(k_tailleMax, 49, [&](int taille) {
        const QFont f = police(famille, taille);
        return largeurDessinee(f, texte) <= largeurMax && QFontMetricsF(f).height() <= hauteurMax;
    });
}
