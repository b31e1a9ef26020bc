#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "core/TravailAvance.h"

class QByteArray;

// The program's own pictures are all PNG. Naming the format and turning off
// detection keeps Qt from loading and asking every image plugin first, which
// the first picture of a run would otherwise pay for.
QImage lirePng(const QString &chemin);
QImage lirePng(const QByteArray &donnees);
// Shared through the pixmap cache, like QPixmap(chemin). Taken from the work
// done ahead when the picture was planned.
QPixmap pixmapPng(const QString &chemin);
// Decodes the picture on another core, in the form the screen draws it, for
// the first pixmapPng of it.
void planifierPixmapPng(const QString &chemin, TravailAvance::Rang rang = TravailAvance::Rang::EnQueue);
// From the file's header only.
QSize taillePng(const QString &chemin);
