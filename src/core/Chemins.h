#pragma once

#include <QString>

// The program directory, ending with its separator: "param.ini", "textes/" and
// "sons/" are found there. Tests point it at a folder of their own.
QString repertoireProgramme();
void definirRepertoireProgramme(const QString &repertoire);
