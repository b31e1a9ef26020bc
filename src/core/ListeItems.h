#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// The lesson's item files ("textes/"): one item per line, 8-bit Windows text.

// Every line of the file, in order: an empty file gives one empty item, a
// break after the last line adds none, a blank line inside is an item.
// Bounded by Bornes (a longer file is cut and reported once); only a regular
// file is read. Throws ErreurExecution ("Fichier introuvable" for a missing file).
QStringList lireLignes(const QString &chemin);

// Removes the characters of code 0 to 32 at both ends (only those).
QString Rogner(const QString &texte);

// Removes every occurrence of caractere.
QString DeleteAllChars(const QString &texte, QChar caractere);

// Replaces every occurrence of cherche, left to right, without overlap; an
// empty cherche changes nothing.
QString ReplaceAllOccurrences(const QString &texte, const QString &cherche,
                              const QString &remplace);

// The two cleanings of the reading exercises; they differ when a blank
// stands between a "$" and an end of the line.
QString nettoyerRognerPuisDollars(const QString &ligne);
QString nettoyerDollarsPuisRogner(const QString &ligne);

enum class Nettoyage { RognerPuisDollars, DollarsPuisRogner };

// The items of "textes/" + fichier in the program directory, each cleaned.
QStringList ChargerListe(const QString &repertoireProgramme, const QString &fichier,
                         Nettoyage nettoyage);

// The sound name of a syllable or sentence: trimmed, "nul" becomes "nula"
// (exact match); a "$" is kept.
QString NomSonItem(const QString &texte);

// repertoireProgramme + "sons/" + nom + ".mp3", or an empty path (play
// nothing) when the name, taken from an editable data line, could reach
// outside "sons/".
QString cheminSon(const QString &repertoireProgramme, const QString &nom);
