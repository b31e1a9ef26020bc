/*
 * Declares LireParam: a folder, plus five 32-bit values passed by reference.
 */
#pragma once
#include "Couleur.h"
#include <QString>
void LireParam(const QString &repertoire, qint32 &x, qint32 &y, qint32 &ligne3, qint32 &ligne4, qint32 &ligne5);
