/*
 * Places the main page's panel from the offsets of param.ini one axis at a time, using the same
 * centring rule as positionCentree.
 */
#include "core/settings/Parametrage.h"

#include <algorithm>

namespace Parametrage {

namespace {

// Works in qint64, so extreme file values cannot overflow. For page 1920 and panel 800 the centre
// is 560: an offset in 0..560 is kept, and 2000 clamps to 1120.
int placerAxe(qint64 valeur, qint64 page, qint64 panneau)
{
    // C++ integer division truncates toward zero, as the rule asks.
    const qint64 centre = page / 2 - panneau / 2;
    if (valeur >= std::min<qint64>(kDecalageMin, centre) && valeur <= std::max<qint64>(kDecalageMax, centre))
        return int(valeur);
    if (page < panneau)
        return int(centre);
    return int(std::clamp<qint64>(valeur, 0, page - panneau));
}

} // namespace

QPoint positionCentree(QSize page, QSize panneau)
{
    return {page.width() / 2 - panneau.width() / 2, page.height() / 2 - panneau.height() / 2};
}

QPoint placerPanneau(qint32 x, qint32 y, QSize page, QSize panneau)
{
    return {placerAxe(x, page.width(), panneau.width()), placerAxe(y, page.height(), panneau.height())};
}

Plage plageAffichee(int valeur)
{
    return {std::min(kDecalageMin, valeur), std::max(kDecalageMax, valeur)};
}

} // namespace Parametrage
