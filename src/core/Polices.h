#pragma once

#include <QFont>
#include <QString>

// Font sizes are given in points as on the lesson's pages and turned into
// pixels at 96 dpi, so that sizes and measures do not depend on the screen.

int pixelsDepuisPoints(int points);

// Every font of the lesson comes from here, already without ligatures.
QFont police(const QString &famille, int points, bool gras = false);

// "Verdana" (on Linux, fontconfig stands another sans-serif in for it).
QFont policeVerdana(int points, bool gras = false);

// The same font drawn letter by letter: a ligature such as "fi" would take
// the dot off the "i", and pupils must see every letter of a word as they
// write it. Kerning is kept, so widths stay those of the font.
QFont sansLigatures(QFont police);

// The width a text takes when drawn in `police`, to the fraction of a pixel,
// as a label lays it out (a whole-pixel measure can round a text that wraps
// down to one that fits).
qreal largeurDessinee(const QFont &police, const QString &texte);
// The same, rounded up: the narrowest whole-pixel box that holds the text.
int largeurDessineeEntiere(const QFont &police, const QString &texte);
