#pragma once

#include <QString>

// The dictation pages' layouts and pictures are in this library's own
// resource files, which a static library must register itself before the
// first page reads its layout. Registers them once and returns classe, so a
// page calls it where it names its class to the frame.
QString avecRessourcesDictees(const QString &classe);
