#pragma once

#include <QtGlobal>

class QLabel;

// Writes a number into a counter label (`labelCompteEnc`, `labelMax`) so that
// every digit shows: a number wider than the label is drawn in a smaller
// font, never clipped. A number that fits keeps the layout's font.
void ecrireCompteur(QLabel *label, qint64 nombre);
