#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// A copy of the built program in `dossier`, with the lesson's texts beside it
// so that its start shows no error box of its own. Returns the copy's path.
inline QString copierProgramme(const QString &executable, const QString &dossier)
{
    QDir().mkpath(dossier);
    const QString cible = dossier + QStringLiteral("/lecon");
    QFile::remove(cible);
    QFile::copy(executable, cible);
    QFile(cible).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QDir source(qEnvironmentVariable("LECON_SOURCE_DIR") + QStringLiteral("/textes"));
    QDir().mkpath(dossier + QStringLiteral("/textes"));
    for (const QString &nom : source.entryList(QDir::Files))
        QFile::copy(source.filePath(nom), dossier + QStringLiteral("/textes/") + nom);
    return cible;
}
