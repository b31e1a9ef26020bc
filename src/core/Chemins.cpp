/*
 * Gives the program directory: the imposed folder when one was set, the executable's folder
 * otherwise, with a trailing slash added when missing.
 */
#include "core/Chemins.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString &repertoireImpose()
{
    static QString r;
    return r;
}
} // namespace

QString repertoireProgramme()
{
    QString r = repertoireImpose().isEmpty() ? QCoreApplication::applicationDirPath()
                                             : repertoireImpose();
    if (!r.endsWith(u'/'))
        r += u'/';
    return r;
}

void definirRepertoireProgramme(const QString &repertoire)
{
    repertoireImpose() = repertoire;
}
