#include "core/Fichiers.h"

#include "core/ErreurExecution.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>

#include <array>
#include <cerrno>

Q_LOGGING_CATEGORY(lcFichiers, "lecon.fichiers")

namespace {

// Code page 1252 differs from Latin-1 only in 0x80-0x9F; the five unassigned
// bytes keep their C1 code, as Windows converts them.
constexpr std::array<char16_t, 32> k_plage80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool sansDroitEcriture(const QFileInfo &info)
{
    // The mode bits only: the "User" bits reflect what the current user may
    // do, and root may write anything.
    constexpr QFileDevice::Permissions ecriture =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !(info.permissions() & ecriture);
}

} // namespace

QString cheminDans(const QString &repertoire, const QString &relatif)
{
    if (repertoire.isEmpty() || repertoire.endsWith(u'/') || repertoire.endsWith(u'\\'))
        return repertoire + relatif;
    return repertoire + u'/' + relatif;
}

QString decoderWindows1252(const QByteArray &octets)
{
    QString texte(octets.size(), Qt::Uninitialized);
    QChar *sortie = texte.data();
    for (const char c : octets) {
        const auto octet = static_cast<unsigned char>(c);
        *sortie++ = (octet >= 0x80 && octet < 0xA0) ? QChar(k_plage80[octet - 0x80]) : QChar(octet);
    }
    return texte;
}

QStringList decouperLignes(const QString &texte)
{
    QStringList lignes;
    const qsizetype fin = texte.size();
    qsizetype pos = 0;
    // The end test comes after each line, so an empty text still gives one line.
    do {
        qsizetype finLigne = pos;
        while (finLigne < fin && texte[finLigne] != u'\r' && texte[finLigne] != u'\n')
            ++finLigne;
        lignes.append(texte.mid(pos, finLigne - pos));
        pos = finLigne;
        if (pos < fin && texte[pos] == u'\r')
            ++pos;
        if (pos < fin && texte[pos] == u'\n' && (pos == finLigne || texte[pos - 1] == u'\r'))
            ++pos;
    } while (pos < fin);
    return lignes;
}

QByteArray lireFichier(const QString &chemin)
{
    QFile fichier(chemin);
    errno = 0;
    if (!fichier.open(QIODevice::ReadOnly)) {
        const int numero = errno;
        throw erreurDepuisFichier(fichier, numero);
    }
    errno = 0;
    QByteArray octets = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError) {
        const int numero = errno;
        throw erreurDepuisFichier(fichier, numero);
    }
    return octets;
}

void ecrireFichierAtomique(const QString &chemin, const QByteArray &contenu)
{
    const QFileInfo info(chemin);
    if (info.isDir()) // a folder in the file's place cannot be opened as a file
        throw ErreurExecution::accesRefuse();
    if (info.exists() && info.isFile() && sansDroitEcriture(info)) {
        qCWarning(lcFichiers) << "read-only file not replaced:" << chemin;
        throw ErreurExecution::accesRefuse();
    }

    QSaveFile fichier(chemin);
    errno = 0;
    // Unbuffered, so that a short write is seen here and not lost in a flush.
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int numero = errno;
        throw erreurDepuisFichier(fichier, numero);
    }
    errno = 0;
    const qint64 ecrits = fichier.write(contenu);
    if (ecrits != contenu.size()) {
        const int numero = errno;
        fichier.cancelWriting();
        // A write cut short with no system error means no room left.
        throw numero != 0 ? erreurDepuisErrno(numero) : ErreurExecution::disquePlein();
    }
    errno = 0;
    if (!fichier.commit()) {
        const int numero = errno;
        throw erreurDepuisFichier(fichier, numero);
    }
}
