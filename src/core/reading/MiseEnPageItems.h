#pragma once

#include <QList>
#include <QPoint>
#include <QSize>
#include <functional>

// The layout rules of the item pages, kept free of widgets so that they can be
// checked on plain widths.
namespace MiseEnPageItems {

// Running position of the flow layout, carried from label to label.
struct CurseurFlux
{
    int x = 5;
    int y = 10;
};

// Where the next label of size `taille` goes in a work area `largeurZone`
// wide: on the current row, or at the start of a new one when it would come
// closer than 10 pixels to the right edge. Only the current position is
// tested, so a label too wide for any row still gets a row of its own.
QPoint placerDansFlux(CurseurFlux &curseur, QSize taille, int largeurZone);

// The style and left of one word after the bold and regular pass.
struct StyleMot
{
    bool gras = true;
    int gauche = 0;
};

// Row starts (labels at left 5) alternate bold and regular; inside a row the
// styles alternate and the row is packed again with the narrower regular text.
// `largeur(i, gras)` is the width of word i (0-based) in that style.
QList<StyleMot> passeGrasRegulier(const QList<int> &gauches,
                                  const std::function<int(int, bool)> &largeur);

// The box of one sentence: every sentence has a row of its own.
struct BoitePhrase
{
    int gauche = 20;
    int haut = 10;
    int largeur = 0;
    int hauteur = 0;
    bool multiligne = false;
};

// True when a sentence `largeurUneLigne` wide on one line does not fit.
bool phraseTropLongue(int largeurUneLigne, int largeurZone);

// The boxes of the sentences, given each one's one-line size.
QList<BoitePhrase> rangerPhrases(const QList<QSize> &taillesUneLigne, int largeurZone);

} // namespace MiseEnPageItems
