// The sound-name rules on any item text: the path is either refused (empty)
// or a file directly inside "sons/" named after the item.
#include "core/Fichiers.h"
#include "core/ListeItems.h"

#include <QDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    // The item as a line of a lesson file gives it.
    const QString texte = decoderWindows1252(octets);
    const QString nom = NomSonItem(texte);
    if (nom != Rogner(texte) && !(Rogner(texte) == QLatin1String("nul") && nom == QLatin1String("nula")))
        std::abort();

    const QString dossier = QStringLiteral("/programme/");
    const QString chemin = cheminSon(dossier, nom);
    if (chemin.isEmpty())
        return 0;
    const QString sons = dossier + QStringLiteral("sons/");
    if (chemin != sons + nom + QStringLiteral(".mp3"))
        std::abort();
    // Whatever the name, the file stays inside "sons/" (a separator-free name
    // cannot climb out, "." and ".." are refused).
    const QString propre = QDir::cleanPath(chemin);
    if (!propre.startsWith(sons) || propre.mid(sons.size()).contains(u'/'))
        std::abort();
    return 0;
}
