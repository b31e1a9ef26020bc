#pragma once

class QWidget;
class Fenetre;

// The dimmed modal show: every other visible window of the program is covered
// by a darkened picture of itself while `fenetre` is shown.
int ShowModalDisabled(Fenetre *fenetre, int pourcentage);
// Covers a window with its darkened snapshot, the frame "DisableFrame"; a
// window already covered is left as it is.
void DisableForm(QWidget *fenetre, int pourcentage);
void EnableForm(QWidget *fenetre);
