/*
 * Reads the dictation's data files under the program directory: the first line of a file decoded
 * as Windows-1252, and the trimmed items of a "textes/" word file.
 */
#include "core/FichiersDictee.h"

#include "core/Fichiers.h"
#include "core/ListeItems.h"

QString LirePremiereLigne(const QString &repertoireProgramme, const QString &relatif)
{
    const QStringList lignes =
        decouperLignes(decoderWindows1252(lireFichier(cheminDans(repertoireProgramme, relatif))));
    return lignes.value(0);
}

QStringList ChargerMotsDictee(const QString &repertoireProgramme, const QString &fichierMots)
{
    QStringList items =
        lireLignes(cheminDans(repertoireProgramme, QStringLiteral("textes/") + fichierMots));
    for (QString &item : items)
        item = Rogner(item);
    // A file with no lines still gives one empty item, so callers can take the first.
    if (items.isEmpty())
        items << QString();
    return items;
}
