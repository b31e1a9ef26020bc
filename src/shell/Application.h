#pragma once

class QApplication;

// Prepares the application object: fonts, Qt's French catalogue for its
// stock dialogs, the X11 platform and how it paints.
void preparerPlateforme();
void preparerApplication(QApplication &application);

// Reads the system's font list and connects to the session bus on other
// cores: the first text measured and the first control shown would otherwise
// wait for them.
void preparerEnAvance();
