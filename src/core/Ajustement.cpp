#include "core/Ajustement.h"

#include "core/Polices.h"

#include <QFontMetrics>

namespace {

constexpr int k_tailleMax = 100;

// The first size from `depuis` on that does not fit, or one past the largest.
template<typename Deborde>
int premiereTailleQuiDeborde(const QString &texte, const QString &famille, int depuis,
                             Deborde deborde)
{
    int taille = depuis;
    for (; taille <= k_tailleMax; ++taille) {
        const QFontMetrics mesure(police(famille, taille));
        if (deborde(mesure.horizontalAdvance(texte), mesure.height()))
            return taille;
    }
    // Even the largest size fits: the label keeps it, and one less is shown.
    return k_tailleMax;
}

} // namespace

int tailleAjusteeItem(const QString &texte, const QString &famille, int largeurMax)
{
    return premiereTailleQuiDeborde(texte, famille, 20,
                                    [=](int largeur, int) { return largeur > largeurMax; })
           - 1;
}

int tailleAjusteePhrase(const QString &texte, const QString &famille, int largeurMax,
                        int hauteurMax)
{
    return premiereTailleQuiDeborde(texte, famille, 50, [=](int largeur, int hauteur) {
               return largeur > largeurMax || hauteur > hauteurMax;
           })
           - 1;
}
