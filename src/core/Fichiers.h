#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class ErreurExecution;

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

// Which links lead to a file. The system follows them all. The settings
// follow only the links that this account made, or that the owner of the
// folder holding them made (the rule of the system's link protection in
// shared folders, here in every folder): another account's link could lead
// the teacher's lesson to read out, or replace, any file of hers.
enum class Liens { Tous, DeCeCompteOuDuDossier };

// The error for a link that is not followed: nothing was read or written
// through it. Its code is none of the system's numbers.
inline constexpr int CodeLienNonSuivi = 1000;
ErreurExecution erreurLienNonSuivi();

struct ContenuFichier
{
    QByteArray octets;
    bool tronque = false; // the file holds more than the limit
};

// At most `limite` bytes of a regular file. Anything else (a folder, a named
// pipe, a device) is refused with "Accès au fichier refusé" without waiting
// for it: the lesson never blocks on a file. With DeCeCompteOuDuDossier, what
// is read is the very file found at the end of the links that the rule lets
// be followed. Throws ErreurExecution.
ContenuFichier lireFichierBorne(const QString &chemin, qint64 limite, Liens liens = Liens::Tous);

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
// Only where the settings are read: through the links that
// Liens::DeCeCompteOuDuDossier follows (another account's link is refused
// with erreurLienNonSuivi), to a regular file, or to none yet, which is made
// at the links' end. Anything else, a file without any write permission, or
// one that this account may not write (another account's, whatever the
// folder allows), is refused; except that in a folder of this account's, a
// file that another account left there and that this one may not write is
// replaced by a new one of its own, as it could remove that file anyway.
// Where its folder allows, a temporary file beside it is renamed over it
// once fully written (a save killed on the way leaves that file, which the
// next save removes; nothing else beside the file is ever removed); the new
// file keeps the old one's owner, group, mode and access list. Where the
// folder takes no new file but the file itself is writable, or where a new
// file could not keep all of these, the file is rewritten in place, under an
// advisory lock that keeps two such saves apart: it grows by line breaks
// alone, then takes the new content in one write, padded with line breaks
// to the old length, then is cut back.
void ecrireFichierAtomique(const QString &chemin, const QByteArray &contenu);
