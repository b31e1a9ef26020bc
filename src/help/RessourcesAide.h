#pragma once

// Registers the pictures of the help pages and the credits screen: resources
// of a static library are only linked in when something names them.
void initialiserRessourcesAide();

#include <QString>

// The class name, once the pictures are registered: for the constructor of a
// page whose layout names them.
inline QString classeAvecRessources(const QString &classe)
{
    initialiserRessourcesAide();
    return classe;
}
