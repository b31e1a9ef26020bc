// The 8-bit line reader of the lesson files and the cleaning of items, on any
// bytes: the bounds hold, no line keeps a line break, and each cleaning gives
// what its rule says.
#include "core/Fichiers.h"
#include "core/ListeItems.h"

#include <cstdint>
#include <cstdlib>

namespace {

void exiger(bool condition)
{
    if (!condition)
        std::abort();
}

bool bordPropre(const QString &texte)
{
    return texte.isEmpty() || (texte.front().unicode() > 32 && texte.back().unicode() > 32);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    QByteArray octets(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    // A first byte 0xFF repeats the rest past the bounds, so that small
    // inputs reach the cuts (more lines, a longer file) too.
    if (!octets.isEmpty() && uchar(octets.front()) == 0xFF && octets.size() > 1)
        octets = octets.mid(1).repeated(qsizetype(Bornes::octets / (octets.size() - 1) + 2));
    ContenuFichier contenu;
    contenu.octets = octets.left(Bornes::octets);
    contenu.tronque = octets.size() > Bornes::octets;

    bool tronque = false;
    const QStringList lignes = lignesBornees(contenu, &tronque);
    exiger(!lignes.isEmpty() && lignes.size() <= Bornes::lignes);
    exiger(!contenu.tronque || tronque);
    for (const QString &ligne : lignes) {
        exiger(ligne.size() <= Bornes::caracteres);
        exiger(!ligne.contains(u'\r') && !ligne.contains(u'\n'));
    }
    // Without any break and within the bounds, the file is its one line.
    if (!octets.contains('\r') && !octets.contains('\n') && octets.size() <= Bornes::caracteres) {
        exiger(!tronque && lignes.size() == 1);
        exiger(lignes.first() == decoderWindows1252(octets));
    }

    for (const QString &ligne : lignes) {
        const QString rogne = Rogner(ligne);
        exiger(bordPropre(rogne) && Rogner(rogne) == rogne && ligne.contains(rogne));
        const QString a = nettoyerRognerPuisDollars(ligne);
        const QString b = nettoyerDollarsPuisRogner(ligne);
        exiger(!a.contains(u'$') && !b.contains(u'$'));
        exiger(bordPropre(b));
        // Both keep the same characters once the ends are trimmed again.
        exiger(Rogner(a) == b);
        exiger(ReplaceAllOccurrences(ligne, QStringLiteral("$"), QString()) == DeleteAllChars(ligne, u'$'));
    }
    return 0;
}
