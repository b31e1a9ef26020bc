#pragma once

#include <QPoint>
#include <QRect>

#include <span>

// One dot of a letter's tracing path, as laid out on the letter page's inner
// panel: its number sets the order of the path, Left/Top place its top-left
// corner, and a Tag of 1 lifts the pen between this dot and the next.
struct PointTrace
{
    int numero = 0;
    int left = 0;
    int top = 0;
    int largeur = 11;
    int hauteur = 11;
    int tag = 0;

    bool leveCrayon() const { return tag == 1; }
};

// A letter of the writing pages: its path dots, where its model picture lies
// on the inner panel, its three pictures in the main page's letter store and
// the box of the model in which its outline is drawn.
struct LettreTrace
{
    const char *nom = "";
    std::span<const PointTrace> points;
    QPoint origineModele;
    int imageModele = 0;
    int imageEntrainement = 0;
    int imageTerminee = 0;
    QRect cadreContour;
};

const LettreTrace &lettreDMajuscule();
const LettreTrace &lettreDMinuscule();

// The dot numbered k, or nullptr: the tracing finds dots by number, not by
// their place in the table.
const PointTrace *pointNumero(const LettreTrace &lettre, int k);

// Where a dot's centre falls on the model picture. Integer halving, as the
// dots' positions were measured that way: a 13-pixel dot's centre is one
// pixel right of an 11-pixel dot's at the same Left.
QPoint centreSurModele(const PointTrace &point, QPoint origineModele);
QPoint centreSurModele(const LettreTrace &lettre, int k);
