#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// Reading and writing whole files in the tests of the file readers and
// writers, with a marker for a file that cannot be read.

inline QByteArray contenu(const QString &chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray("<illisible>");
}

inline bool ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size();
}

// An account that is not the test's: the teacher's, seen from a pupil's start.
inline constexpr uid_t k_autreCompte = 4242;

// The teacher's file in a shared install, as a pupil's account sees it: the
// file given to another account, with `mode` (root only).
inline bool donnerAUnAutreCompte(const QString &chemin, mode_t mode)
{
    const QByteArray nom = QFile::encodeName(chemin);
    return ::chown(nom.constData(), k_autreCompte, k_autreCompte) == 0 && ::chmod(nom.constData(), mode) == 0;
}

// What a save or a start must leave alone: content, owner and mode (of a
// link, the link itself and where it points).
struct EtatFichier
{
    QByteArray octets;
    uid_t proprietaire = 0;
    mode_t mode = 0;
    bool operator==(const EtatFichier &) const = default;
};

inline EtatFichier etatFichier(const QString &chemin)
{
    struct stat e {};
    if (::lstat(QFile::encodeName(chemin).constData(), &e) != 0)
        return {"<absent>", 0, 0};
    return {S_ISLNK(e.st_mode) ? QFile::encodeName(QFile::symLinkTarget(chemin)) : contenu(chemin), e.st_uid, e.st_mode};
}

inline char *toString(const EtatFichier &e)
{
    return QTest::toString(QStringLiteral("%1, owner %2, mode %3")
                               .arg(QString::fromLatin1(e.octets.toPercentEncoding()), QString::number(e.proprietaire),
                                    QString::number(e.mode, 8)));
}
