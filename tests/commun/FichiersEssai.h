#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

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
