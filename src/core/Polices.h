#pragma once

#include <QFont>
#include <QString>

// Font sizes are given in points as on the lesson's pages and turned into
// pixels at 96 dpi, so that sizes and measures do not depend on the screen.

int pixelsDepuisPoints(int points);

QFont police(const QString &famille, int points, bool gras = false);

// "Verdana" (on Linux, fontconfig stands another sans-serif in for it).
QFont policeVerdana(int points, bool gras = false);
