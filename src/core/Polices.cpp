/*
 * Builds fonts sized in pixels from point sizes at 96 dpi: 12 points gives 12 × 96 / 72 = 16
 * pixels, rounded.
 */
#include "core/Polices.h"

#include <QtMath>

int pixelsDepuisPoints(int points)
{
    return qRound(points * 96.0 / 72.0);
}

QFont police(const QString &famille, int points, bool gras)
{
    QFont resultat(famille);
    resultat.setPixelSize(pixelsDepuisPoints(points));
    resultat.setBold(gras);
    return resultat;
}

QFont policeVerdana(int points, bool gras)
{
    return police(QStringLiteral("Verdana"), points, gras);
}
