/*
 * Turns a dictation text into its sound name. Items are trimmed and "nul" is mapped to "nula",
 * then ":" and "?" are replaced, and the keyboard rule also maps the ellipsis.
 */
#include "core/dictation/SonsDictee.h"

#include "core/ListeItems.h"

namespace {

// Windows-1252 byte 133 once decoded.
constexpr char16_t kPointsSuspension = u'\u2026';

} // namespace

QString NomSonDictee(const QString &texte, RegleSonDictee regle)
{
    QString nom = texte;
    if (regle != RegleSonDictee::TexteEntier) {
        nom = Rogner(nom);
        if (nom == QLatin1String("nul"))
            nom = QStringLiteral("nula");
    }
    // These replacements come after the exact "nul" check, so "nul?" is left as is by that check
    // and gives "nul#".
    nom = ReplaceAllOccurrences(nom, QStringLiteral(":"), QStringLiteral("@"));
    nom = ReplaceAllOccurrences(nom, QStringLiteral("?"), QStringLiteral("#"));
    if (regle == RegleSonDictee::ItemClavier)
        nom = ReplaceAllOccurrences(nom, QString(QChar(kPointsSuspension)), QStringLiteral("#"));
    return nom;
}
