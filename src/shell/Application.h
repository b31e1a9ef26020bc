#pragma once

#include <QByteArray>

class QApplication;

// Before anything else: when Qt is to use X11 and cannot reach the display
// (none named, no server there, or one that turns this client away), the one
// line that says so, naming the display; empty otherwise. Qt itself would
// abort there, advising to reinstall. Costs one connection to the display,
// opened and closed at once.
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
