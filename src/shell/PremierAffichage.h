#pragma once

class QWidget;

// The first page's first paint, made ready on other cores while the main
// thread builds the other windows: the pictures it shows are decoded, and the
// memory its picture of the screen is painted into is mapped (a full screen's
// worth, which the system otherwise hands over page by page during the
// paint).
namespace PremierAffichage {

// Once the window is built at its final size, before the other windows.
void preparer(QWidget *fenetre);
// Before the window is shown: what a worker has begun is finished, what none
// has begun is left to the paint.
void attendre(QWidget *fenetre);

} // namespace PremierAffichage
