#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Reading and writing the small text files of the lesson. Every failure is
// raised as an ErreurExecution carrying the runtime's French message and the
// file it concerns.

// relatif inside repertoire; the separator is added only when missing.
QString cheminDans(const QString &repertoire, const QString &relatif);

// 8-bit text as written on Windows (code page 1252).
QString decoderWindows1252(const QByteArray &octets);

// What the lesson reads of a file it does not own: far beyond any lesson,
// small enough that start-up stays quick whatever a teacher puts there.
namespace Bornes {
// The counter panel of the readings holds three digits, and a word page of
// 999 labels is already hundreds of scroll clicks long.
inline constexpr qsizetype lignes = 999;
// The widest display (a sentence at its smallest size over four lines)
// shows about a hundred characters.
inline constexpr qsizetype caracteres = 500;
inline constexpr qint64 octets = lignes * (caracteres + 2);
} // namespace Bornes

// Lines as a text-file reader sees them: CR LF, LF and CR each end a line;
// an empty text is one empty line; a break after the last line adds nothing.
// At most maxLignes lines are returned; *reste is set when text was left.
QStringList decouperLignes(const QString &texte, qsizetype maxLignes = -1, bool *reste = nullptr);

struct ContenuFichier
{
    QByteArray octets;
    bool tronque = false; // the file holds more than the limit
};

// At most `limite` bytes of a regular file. Anything else (a folder, a named
// pipe, a device) is refused with "Accès au fichier refusé" without waiting
// for it: the lesson never blocks on a file. Throws ErreurExecution.
ContenuFichier lireFichierBorne(const QString &chemin, qint64 limite);

// The lines of what was read, bounded by Bornes; *tronque tells whether
// anything was left out (the read itself cut, more lines, longer lines).
// Other bounds are for the fuzz tests, which try every edge at a small scale.
QStringList lignesBornees(const ContenuFichier &contenu, bool *tronque, qsizetype maxLignes = Bornes::lignes,
                          qsizetype maxCaracteres = Bornes::caracteres);

// The lines of a lesson file, bounded by Bornes (lines and characters); a
// file cut to them is reported once through signalerTroncature.
QStringList lireLignesBornees(const QString &chemin);

// The one message for a file read only in part, naming it by its folder and name.
QString messageTroncature(const QString &chemin);
// Reports a file cut to the bounds: logged, then shown by whoever listens
// (the program shows it in its error box).
void signalerTroncature(const QString &chemin);
void definirAvertissementTroncature(std::function<void(const QString &chemin)> avertir);

// Replaces the file with contenu, or leaves it as it was when anything fails.
// Only where the reader reads: links are followed, and the file at their end
// must be a regular one (or none yet); anything else, a file without any
// write permission, or one that this account may not write (another
// account's, whatever the folder allows), is refused. Where its folder allows, a temporary file
// beside it is renamed over it once fully written (a save killed on the way
// leaves that file, which the next save removes; nothing else beside the
// file is ever removed); where the folder takes no new file but the file
// itself is writable, or where a new file could not keep the old one's owner,
// it is rewritten in place, so that it reads as the old content or the new
// one whenever the save is killed.
void ecrireFichierAtomique(const QString &chemin, const QByteArray &contenu);
