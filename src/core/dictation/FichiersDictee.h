#pragma once

#include <QString>
#include <QStringList>

// The dictation's data files under the program directory. Failures raise
// ErreurExecution with the runtime's message.

// The first line of repertoire + relatif, read as 8-bit Windows text up to
// the line break and returned unchanged (not trimmed); an empty file gives "".
QString LirePremiereLigne(const QString &repertoireProgramme, const QString &relatif);

// The items of "textes/" + fichierMots, each trimmed, "$" kept; an empty
// file gives one empty item, so the list is never empty.
QStringList ChargerMotsDictee(const QString &repertoireProgramme, const QString &fichierMots);
