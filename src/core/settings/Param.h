#pragma once

#include "core/Couleur.h"
#include "core/Fichiers.h"

#include <QString>

// The five-line settings file "param.ini" of the program directory:
// page offset X, page offset Y, background colour, hover colour, 16777215.

// The runtime's integer conversion: leading spaces, an optional sign, then
// decimal digits or hexadecimal ones after "$", "x", "X", "0x" or "0X".
// Throws the conversion ErreurExecution.
qint32 StrToInt(const QString &texte);

// Reads the file, creating it with its defaults when nothing is there (a
// link is something there). One that exists but cannot be read (another
// account's, a loop of links) is neither replaced nor written: an error says
// so and that the defaults are used; a pipe, device or folder in its place is
// refused as unreadable. A link that another account made, at the file or
// along its links (see Liens), is not followed: an error says that the file
// was not read and that the defaults are used.
// Each out value is stored as soon as its line is converted, so a failing
// line leaves the later ones untouched. Throws ErreurExecution.
void LireParam(const QString &repertoire, qint32 &x, qint32 &y, qint32 &ligne3, qint32 &ligne4,
               qint32 &ligne5);

// What is read of the file: five numbers need a few bytes, and leading blanks
// are allowed, so leave room. A longer file is read up to here.
inline constexpr qint64 OctetsParamMax = 4096;

// The conversion part of LireParam, on the bytes read (a file cut at the
// bound has its last line fail, whatever its first digits say).
void convertirParam(const ContenuFichier &contenu, qint32 &x, qint32 &y, qint32 &ligne3, qint32 &ligne4,
                    qint32 &ligne5);

// Rewrites the whole file (see ecrireFichierAtomique); on failure the
// previous file stays whole. Where it is rewritten in place, a save killed at
// any instant leaves a file that reads as the old settings or the new ones:
// LireParam stops after five lines, and the rewrite only adds line breaks
// after the old ones, then puts the new lines over them in one write, padded
// with line breaks, before cutting the file back. Throws ErreurExecution.
void EcrireParam(const QString &repertoire, qint32 x, qint32 y, TCouleur fond, TCouleur police);

// The path of "param.ini" in repertoire.
QString cheminParam(const QString &repertoire);
