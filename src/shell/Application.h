#pragma once

class QApplication;

// Prepares the application object: fonts, Qt's French catalogue for its
// stock dialogs, the X11 platform and how it paints.
void preparerPlateforme();
void preparerApplication(QApplication &application);

// Reads the system's font list on another core: the first text measured
// would otherwise wait for it.
void lirePolicesEnAvance();
