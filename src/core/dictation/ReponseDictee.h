#pragma once

#include <QString>

// Correction of a dictation: exact comparison, nothing forgiven but blanks at
// the ends of what was typed.

// The text the pupil must type: every "$" removed, then trimmed like the
// answer (a blank left at an end could never be typed back).
QString reponseAttendue(const QString &texte);

// Whether saisie, trimmed, is exactly attendue. Both are compared in Unicode
// normal form C, so a letter typed through a dead key (e + combining accent)
// equals the same letter read from the Windows-1252 data file.
bool reponseJuste(const QString &saisie, const QString &attendue);
