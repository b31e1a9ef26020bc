#pragma once

#include <QByteArray>
#include <QDir>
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

// The administrator's account, when the test plays a pupil or the teacher.
inline constexpr uid_t k_compteAdministrateur = 4243;

// The program folder of a shared install, as a pupil's account finds it: the
// administrator's, open to the pupils' group (the test's own group; root only).
inline bool dossierDeLAdministrateur(const QString &dossier)
{
    const QByteArray nom = QFile::encodeName(dossier);
    return ::chown(nom.constData(), k_compteAdministrateur, ::getegid()) == 0 && ::chmod(nom.constData(), 0775) == 0;
}

// The settings the lesson may not read, as its error box says them (before
// the box's full stop): the file named by its folder, the cause in words.
inline QString messageReglagesIllisibles(const QString &repertoire, const QString &cause)
{
    return QStringLiteral("Le fichier des réglages « %1/param.ini » ne peut pas être lu (%2) : "
                          "la leçon utilise ses réglages par défaut")
        .arg(QDir(repertoire).dirName(), cause);
}

// The settings behind a link that another account made, left unread.
inline QString messageReglagesNonLus(const QString &repertoire)
{
    return QStringLiteral("Le fichier des réglages « %1/param.ini » n'a pas été lu (lien posé par un autre "
                          "compte, non suivi) : la leçon utilise ses réglages par défaut")
        .arg(QDir(repertoire).dirName());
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
