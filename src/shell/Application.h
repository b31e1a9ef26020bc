#pragma once

#include <QByteArray>

class QApplication;

// Before anything else: when none of the platforms Qt will try can show the
// lesson (X11 without a display named, with no server answering there or one
// that turns this client away; Wayland without Qt's Wayland module or without
// its compositor), the one line that says what is missing, naming the
// display; empty otherwise, and when Qt may try any other platform. Qt itself
// would abort there, advising to reinstall. Costs one connection to the
// display, opened and closed at once, unless a local one does not answer:
// its tries then go on for about a second.
QByteArray affichageInjoignable(int argc, char *argv[]);

// Prepares the application object: fonts, Qt's French catalogue for its
// stock dialogs, the X11 platform and how it paints. The first, before the
// application object exists, also starts reading the system's font
// configuration on another core.
void preparerPlateforme();
void preparerApplication(QApplication &application);

// Once the application object exists: work for the windows' creation done on
// other cores (the session bus, heap memory), after the font configuration.
void preparerEnAvance();
