#pragma once

#include <QString>

// How a dictation turns a text into the base name of its sound file
// ("sons/" + name + ".mp3"). The three rules differ on purpose: the handwritten
// page keeps the ellipsis, the whole text maps only ":" and "?".
enum class RegleSonDictee {
    ItemClavier,   // "nul" -> "nula", ":" -> "@", "?" and the ellipsis -> "#"
    ItemManuscrit, // "nul" -> "nula", ":" -> "@", "?" -> "#"
    TexteEntier,   // ":" -> "@", "?" -> "#"; nothing trimmed
};

// "$" and every other character stay in the name. Items are trimmed first
// (they already are when loaded); the whole text is taken as read.
QString NomSonDictee(const QString &texte, RegleSonDictee regle);
