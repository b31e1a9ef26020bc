#pragma once

class QApplication;

// Prepares the application object: fonts, Qt's French catalogue for its
// stock dialogs, the X11 platform and how it paints.
void preparerPlateforme();
void preparerApplication(QApplication &application);

// Connects to the session bus on another core: the first control built
// would otherwise wait for it.
void preparerEnAvance();
