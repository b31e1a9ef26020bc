/*
 * Registers the help resources once, through a function-local static initialised on the first
 * call.
 */
#include "help/RessourcesAide.h"

#include <QtGlobal>

static void initialiser()
{
    Q_INIT_RESOURCE(aide);
}

void initialiserRessourcesAide()
{
    static const bool fait = [] {
        initialiser();
        return true;
    }();
    Q_UNUSED(fait);
}
