#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

#include <functional>

// Shrink-to-fit, for every text the lesson draws in a box of fixed size: help
// callouts, picture-button captions, the dictation menu's sentences, counters
// and the reading exercises' display.

// The largest size from `plusGrande` down to `plancher` + 1 at which `tient`
// holds; `plancher` when none of them does (the caller's smallest size, kept
// even if the text still overflows). `tient` must hold at every size below
// one at which it holds, as a text's fit does.
// `estimer`, asked once the largest size has failed, guesses the answer
// (from how far that size overflowed): the guess, then sizes ever further
// from it towards the answer, are tried before halving. Any guess gives the
// same answer; a good one spares measures.
int plusGrandeTailleQuiTient(int plusGrande, int plancher, const std::function<bool(int)> &tient,
                             const std::function<int()> &estimer = {});

enum class Lignes {
    Une,            // never wrapped: the width alone decides
    CoupeesAuxMots, // wrapped at word boundaries, explicit breaks kept
};

// Whether `texte` drawn in `police` fits `zone`, measured to the fraction of a
// pixel as it is drawn. Wrapped, a word wider than the zone never fits.
bool texteTient(const QFont &police, const QString &texte, QSizeF zone, Lignes lignes);

// `police` at the largest pixel size, from its own down to `plancher`, at
// which `texte` fits `zone`.
QFont policeQuiTient(QFont police, const QString &texte, QSizeF zone, Lignes lignes, int plancher);

// Font sizes (in points) at which a reading exercise shows its text: one
// less than the first size that overflows the display label.

// One line: the first size k in 20..100 whose width exceeds largeurMax, minus
// 1; so 19 to 99 (99 when even 100 fits).
int tailleAjusteeItem(const QString &texte, const QString &famille, int largeurMax = 915);

// The first size k in 50..100 whose one-line width exceeds largeurMax or
// whose height exceeds hauteurMax, minus 1; so 49 to 99.
int tailleAjusteePhrase(const QString &texte, const QString &famille, int largeurMax = 920,
                        int hauteurMax = 380);
