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

// What a dialog's title bar offers besides its title.
enum class BoutonsDeTitre {
    Aucun, // moved, nothing more: no box, no window menu
    Fermer, // the close box alone
    FermerEtMenu, // the close box and the window menu
};

// A dialog of the program as the window manager should frame it: the page it
// belongs to (it stays above that page and is never minimised alone), and, in
// the Motif hints that window managers read for it, the title bar's buttons
// and what the user may do with it: move it, close it where it has a close
// box, never resize, maximise or minimise it. Some window managers draw
// their buttons whatever the hints say (README, "What the program does not
// do on Linux").
void decrireDialogue(QWidget *fenetre, BoutonsDeTitre boutons, QWidget *page);
