// The sound-name rules on any item text (the item pages' rule and the three
// of the dictations, chosen by the first byte): each replaces what it says,
// and the path is either refused (empty) or a file directly inside "sons/".
#include "core/Fichiers.h"
#include "core/ListeItems.h"
#include "core/dictation/SonsDictee.h"

#include <QDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    if (taille < 1)
        return 0;
    const QByteArray octets(reinterpret_cast<const char *>(donnees) + 1, qsizetype(taille - 1));
    // The item as a line of a lesson file gives it.
    const QString texte = decoderWindows1252(octets);
    const bool nul = Rogner(texte) == QLatin1String("nul");
    QString nom;
    switch (donnees[0] % 4) {
    case 0: // syllables and sentences of the item pages
        nom = NomSonItem(texte);
        if (nom != (nul ? QStringLiteral("nula") : Rogner(texte)))
            std::abort();
        break;
    case 1:
        nom = NomSonDictee(texte, RegleSonDictee::ItemClavier);
        if (nom.contains(u':') || nom.contains(u'?') || nom.contains(QChar(0x2026)) || (nul && nom != QLatin1String("nula")))
            std::abort();
        break;
    case 2:
        nom = NomSonDictee(texte, RegleSonDictee::ItemManuscrit);
        if (nom.contains(u':') || nom.contains(u'?') || nom.count(QChar(0x2026)) != texte.count(QChar(0x2026)))
            std::abort();
        break;
    default:
        nom = NomSonDictee(texte, RegleSonDictee::TexteEntier);
        // Taken as read: only ":" and "?" change, one character for one.
        if (nom.size() != texte.size() || nom.contains(u':') || nom.contains(u'?'))
            std::abort();
        break;
    }
    // "$" always stays.
    if (nom.count(u'$') != Rogner(texte).count(u'$') && donnees[0] % 4 != 3)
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
