#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reading and writing the small text files of the lesson. Every failure is
// raised as an ErreurExecution carrying the runtime's French message.

// relatif inside repertoire; the separator is added only when missing.
QString cheminDans(const QString &repertoire, const QString &relatif);

// 8-bit text as written on Windows (code page 1252).
QString decoderWindows1252(const QByteArray &octets);

// Lines as a text-file reader sees them: CR LF, LF and CR each end a line;
// an empty text is one empty line; a break after the last line adds nothing.
QStringList decouperLignes(const QString &texte);

// The whole content of a file.
QByteArray lireFichier(const QString &chemin);

// Replaces the file with contenu, or leaves it as it was when anything fails
// (temporary file renamed over it once fully written). A file without any
// write permission counts as read-only and is refused.
void ecrireFichierAtomique(const QString &chemin, const QByteArray &contenu);
