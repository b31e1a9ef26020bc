#pragma once

#include <QString>

// Font sizes (in points) at which a reading exercise shows its text: one
// less than the first size that overflows the display label.

// One line: the first size k in 20..100 whose width exceeds largeurMax, minus
// 1; so 19 to 99 (99 when even 100 fits).
int tailleAjusteeItem(const QString &texte, const QString &famille, int largeurMax = 915);

// The first size k in 50..100 whose one-line width exceeds largeurMax or
// whose height exceeds hauteurMax, minus 1; so 49 to 99.
int tailleAjusteePhrase(const QString &texte, const QString &famille, int largeurMax = 920,
                        int hauteurMax = 380);
