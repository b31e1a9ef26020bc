#pragma once

#include <QImage>
#include <QList>

// The kinds of control that the letter pages' layouts name, carried by this
// folder. Idempotent; the letter pages call it before their layout is built.
void preparerRessourcesEcriture();

// The six letter pictures of the main page's store, by item number: the
// capital D's model, practice sheet and finished letter, then the lower-case
// d's. A picture that cannot be read is a null image.
QList<QImage> imagesLettres();
