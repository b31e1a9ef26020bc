/*
 * Registers the library's two resource sets once, on first call, through a function-local static
 * initializer.
 */
#include "dictation/RessourcesDictees.h"

static void initialiserRessourcesDictees()
{
    Q_INIT_RESOURCE(dictation);
    Q_INIT_RESOURCE(dictation_layouts);
}

QString avecRessourcesDictees(const QString &classe)
{
    static const bool faites = [] {
        initialiserRessourcesDictees();
        return true;
    }();
    Q_UNUSED(faites);
    return classe;
}
