#pragma once

#include "core/Couleur.h"

#include <QString>

// The five-line settings file "param.ini" of the program directory:
// page offset X, page offset Y, background colour, hover colour, 16777215.

// The runtime's integer conversion: leading spaces, an optional sign, then
// decimal digits or hexadecimal ones after "$", "x", "X", "0x" or "0X".
// Throws the conversion ErreurExecution.
qint32 StrToInt(const QString &texte);

// Reads the file, creating it with its defaults when it cannot be opened.
// Each out value is stored as soon as its line is converted, so a failing
// line leaves the later ones untouched. Throws ErreurExecution.
void LireParam(const QString &repertoire, qint32 &x, qint32 &y, qint32 &ligne3, qint32 &ligne4,
               qint32 &ligne5);

// Rewrites the whole file; on failure the previous file stays whole.
// Throws ErreurExecution.
void EcrireParam(const QString &repertoire, qint32 x, qint32 y, TCouleur fond, TCouleur police);

// The path of "param.ini" in repertoire.
QString cheminParam(const QString &repertoire);
