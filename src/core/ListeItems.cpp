/*
 * Reads and cleans the lesson's item files. Lines come from the bounded reader and are then
 * trimmed and stripped of "$" in one of two orders. A sound name becomes a path under "sons/"
 * unless it could leave that folder.
 */
#include "core/ListeItems.h"

#include "core/Fichiers.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcItems, "lecon.items")

QStringList lireLignes(const QString &chemin)
{
    return lireLignesBornees(chemin);
}

QString Rogner(const QString &texte)
{
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    // Code 32 is the space, and every control character below it counts as blank too, so a tab or
    // a stray carriage return is trimmed.
    while (debut < fin && texte[debut].unicode() <= 32)
        ++debut;
    while (fin > debut && texte[fin - 1].unicode() <= 32)
        --fin;
    return texte.mid(debut, fin - debut);
}

QString DeleteAllChars(const QString &texte, QChar caractere)
{
    QString resultat = texte;
    resultat.remove(caractere, Qt::CaseSensitive);
    return resultat;
}

QString ReplaceAllOccurrences(const QString &texte, const QString &cherche,
                              const QString &remplace)
{
    if (cherche.isEmpty())
        return texte;
    QString resultat = texte;
    resultat.replace(cherche, remplace, Qt::CaseSensitive);
    return resultat;
}

QString nettoyerRognerPuisDollars(const QString &ligne)
{
    // For "a $ ", trimming gives "a $" and removing "$" then leaves "a " with its blank, while the
    // other order gives "a".
    return DeleteAllChars(Rogner(ligne), u'$');
}

QString nettoyerDollarsPuisRogner(const QString &ligne)
{
    return Rogner(DeleteAllChars(ligne, u'$'));
}

QStringList ChargerListe(const QString &repertoireProgramme, const QString &fichier,
                         Nettoyage nettoyage)
{
    QStringList items = lireLignes(cheminDans(repertoireProgramme, QStringLiteral("textes/") + fichier));
    // The order is chosen per call: any value other than RognerPuisDollars takes the dollars-first
    // order.
    for (QString &item : items)
        item = nettoyage == Nettoyage::RognerPuisDollars ? nettoyerRognerPuisDollars(item)
                                                         : nettoyerDollarsPuisRogner(item);
    return items;
}

QString NomSonItem(const QString &texte)
{
    const QString nom = Rogner(texte);
    return nom == QLatin1String("nul") ? QStringLiteral("nula") : nom;
}

QString cheminSon(const QString &repertoireProgramme, const QString &nom)
{
    // A separator of either kind, a NUL, or a bare "." or ".." could point outside "sons/", so
    // such a name yields an empty path and a warning.
    const bool horsDeSons = nom.contains(u'/') || nom.contains(u'\\') || nom.contains(QChar(0))
                            || nom == QLatin1String(".") || nom == QLatin1String("..");
    if (horsDeSons) {
        qCWarning(lcItems) << "sound name refused, it could leave the sound folder:" << nom;
        return {};
    }
    return cheminDans(repertoireProgramme, QStringLiteral("sons/") + nom + QStringLiteral(".mp3"));
}
