#include "core/dictation/FichiersDictee.h"

#include "core/Fichiers.h"
#include "core/ListeItems.h"

QString LirePremiereLigne(const QString &repertoireProgramme, const QString &relatif)
{
    // Bounded like every lesson file: a first line longer than any page
    // shows is cut, and said once.
    return lireLignesBornees(cheminDans(repertoireProgramme, relatif)).value(0);
}

QStringList ChargerMotsDictee(const QString &repertoireProgramme, const QString &fichierMots)
{
    QStringList items =
        lireLignes(cheminDans(repertoireProgramme, QStringLiteral("textes/") + fichierMots));
    for (QString &item : items)
        item = Rogner(item);
    if (items.isEmpty())
        items << QString();
    return items;
}
