#pragma once

class QWidget;

// What the window manager is told about a window of the program, beyond what
// Qt says. Both take effect when the window is next shown; on a platform
// other than X11 (the tests' headless one) they do nothing.

// The program is one application with one task bar entry, its main page:
// every other window stays out of the task bar and the pager.
void retirerDeLaBarreDesTaches(QWidget *fenetre);

// An empty title bar. Qt writes the application's name into a title left
// empty; the dialogs of the lesson have none.
void viderTitreBarre(QWidget *fenetre);

// A title bar without buttons (no close, minimise or maximise box, no window
// menu): the window can be moved, nothing more.
void sansBoutonsDeTitre(QWidget *fenetre);
