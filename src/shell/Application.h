#pragma once

class QApplication;

// Prepares the application object: fonts, Qt's French catalogue for its
// stock dialogs, the X11 platform and how it paints. The first, before the
// application object exists, also starts reading the system's font
// configuration on another core.
void preparerPlateforme();
void preparerApplication(QApplication &application);

// Once the application object exists: work for the windows' creation done on
// other cores (the session bus, heap memory), after the font configuration.
void preparerEnAvance();
