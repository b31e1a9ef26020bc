#include "core/Ajustement.h"

#include "core/Polices.h"

#include <QFontMetricsF>

namespace {

constexpr int k_tailleMax = 100;

// The first size from `depuis` on that does not fit, or one past the largest.
// Widths are measured to the fraction of a pixel: a text 920.09 pixels wide
// does not fit a 920-pixel label, which would wrap it.
template<typename Deborde>
int premiereTailleQuiDeborde(const QString &texte, const QString &famille, int depuis,
                             Deborde deborde)
{
    int taille = depuis;
    for (; taille <= k_tailleMax; ++taille) {
        const QFont f = police(famille, taille);
        if (deborde(largeurDessinee(f, texte), QFontMetricsF(f).height()))
            return taille;
    }
    // Even the largest size fits: the label keeps it, and one less is shown.
    return k_tailleMax;
}

} // namespace

int tailleAjusteeItem(const QString &texte, const QString &famille, int largeurMax)
{
    return premiereTailleQuiDeborde(texte, famille, 20,
                                    [=](qreal largeur, qreal) { return largeur > largeurMax; })
           - 1;
}

int tailleAjusteePhrase(const QString &texte, const QString &famille, int largeurMax,
                        int hauteurMax)
{
    return premiereTailleQuiDeborde(texte, famille, 50, [=](qreal largeur, qreal hauteur) {
               return largeur > largeurMax || hauteur > hauteurMax;
           })
           - 1;
}
