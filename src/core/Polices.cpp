#include "core/Polices.h"

#include <QFontMetricsF>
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
    return sansLigatures(resultat);
}

QFont policeVerdana(int points, bool gras)
{
    return police(QStringLiteral("Verdana"), points, gras);
}

QFont sansLigatures(QFont police)
{
    // Any letter spacing turns ligatures off in Qt's shaper; 100 % leaves
    // every advance (kerning included) as it was.
    police.setLetterSpacing(QFont::PercentageSpacing, 100);
    return police;
}

qreal largeurDessinee(const QFont &police, const QString &texte)
{
    return QFontMetricsF(police).horizontalAdvance(texte);
}

int largeurDessineeEntiere(const QFont &police, const QString &texte)
{
    return qCeil(largeurDessinee(police, texte));
}
