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
    if (taille < 2)
        return 0;
    // The first two bytes choose the bounds: the same rules as the lesson's
    // 999 lines of 500 characters, at a scale where every edge is reached.
    const qsizetype maxLignes = 1 + donnees[0] % 16;
    const qsizetype maxCaracteres = 1 + donnees[1] % 32;
    const qint64 maxOctets = maxLignes * (maxCaracteres + 2);
    const QByteArray octets(reinterpret_cast<const char *>(donnees) + 2, qsizetype(taille - 2));
    ContenuFichier contenu;
    contenu.octets = octets.left(maxOctets);
    contenu.tronque = octets.size() > maxOctets;

    bool tronque = false;
    const QStringList lignes = lignesBornees(contenu, &tronque, maxLignes, maxCaracteres);
    exiger(!lignes.isEmpty() && lignes.size() <= maxLignes);
    exiger(!contenu.tronque || tronque);
    for (const QString &ligne : lignes) {
        exiger(ligne.size() <= maxCaracteres);
        exiger(!ligne.contains(u'\r') && !ligne.contains(u'\n'));
    }
    // Without any break and within the bounds, the file is its one line.
    if (!octets.contains('\r') && !octets.contains('\n') && octets.size() <= maxCaracteres) {
        exiger(!tronque && lignes.size() == 1);
        exiger(lignes.first() == decoderWindows1252(octets));
    }
    // Nothing is cut when the whole text fits: the lines are those of the
    // plain reader.
    const QStringList toutes = decouperLignes(decoderWindows1252(octets));
    bool tient = octets.size() <= maxOctets && toutes.size() <= maxLignes;
    for (const QString &ligne : toutes)
        tient = tient && ligne.size() <= maxCaracteres;
    if (tient)
        exiger(!tronque && lignes == toutes);
    else
        exiger(tronque);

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
