/*
 * Converts point sizes to pixels at 96 dpi and builds Verdana fonts sized in pixels.
 */
#include "Polices.h"

#include <cmath>

int pixelsDepuisPoints(int points)
{
    // Rounded to the nearest pixel: 8 pt gives 10.67, so 11 px; 12 pt gives 16 px.
    return int(std::lround(points * 96.0 / 72.0));
}

QFont policeVerdana(int points, bool gras)
{
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(pixelsDepuisPoints(points));
    f.setBold(gras);
    return f;
}
