#pragma once

class QApplication;

// Prepares the application object: fonts, the X11 platform choice.
void preparerPlateforme();
void preparerApplication(QApplication &application);
