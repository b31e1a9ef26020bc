#include "core/Fichiers.h"

#include "core/ErreurExecution.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::function<void(const QString &)> &avertissementTroncature()
{
    static std::function<void(const QString &)> avertir;
    return avertir;
}

// Closes the descriptor whatever way the read ends.
class Descripteur
{
public:
    explicit Descripteur(int fd) : m_fd(fd) {}
    ~Descripteur()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descripteur(const Descripteur &) = delete;
    Descripteur &operator=(const Descripteur &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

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

QStringList decouperLignes(const QString &texte, qsizetype maxLignes, bool *reste)
{
    QStringList lignes;
    const qsizetype fin = texte.size();
    qsizetype pos = 0;
    if (reste)
        *reste = false;
    // The end test comes after each line, so an empty text still gives one line.
    do {
        if (maxLignes >= 0 && lignes.size() >= maxLignes) {
            if (reste)
                *reste = true;
            break;
        }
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

ContenuFichier lireFichierBorne(const QString &chemin, qint64 limite)
{
    const QByteArray nom = QFile::encodeName(chemin);
    if (nom.isEmpty())
        throw ErreurExecution::fichierIntrouvable();
    // The type is checked before opening, so that a device is not even opened,
    // and again on what was opened (non-blocking: a pipe without a writer must
    // not hold the interface), in case the name changed in between.
    struct stat etat {};
    if (::stat(nom.constData(), &etat) != 0)
        throw erreurDepuisErrno(errno);
    if (!S_ISREG(etat.st_mode)) {
        qCWarning(lcFichiers) << "not a regular file, not read:" << chemin;
        throw ErreurExecution::accesRefuse();
    }
    const Descripteur d(::open(nom.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (d.fd() < 0)
        throw erreurDepuisErrno(errno);
    if (::fstat(d.fd(), &etat) != 0)
        throw erreurDepuisErrno(errno);
    if (!S_ISREG(etat.st_mode)) {
        qCWarning(lcFichiers) << "not a regular file, not read:" << chemin;
        throw ErreurExecution::accesRefuse();
    }

    ContenuFichier contenu;
    // One byte past the limit tells a file cut short from one that just fits.
    const qint64 voulu = qMax<qint64>(0, limite) + 1;
    contenu.octets.resize(qsizetype(qMin<qint64>(voulu, qMax<qint64>(etat.st_size, 0) + 1)));
    qint64 lus = 0;
    while (lus < voulu) {
        if (lus == contenu.octets.size())
            contenu.octets.resize(qsizetype(qMin<qint64>(voulu, lus * 2 + 4096)));
        const ssize_t n = ::read(d.fd(), contenu.octets.data() + lus, size_t(contenu.octets.size() - lus));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw erreurDepuisErrno(errno);
        }
        if (n == 0)
            break;
        lus += n;
    }
    contenu.tronque = lus > limite;
    contenu.octets.resize(qsizetype(qMin(lus, qMax<qint64>(0, limite))));
    return contenu;
}

QStringList lignesBornees(const ContenuFichier &contenu, bool *tronque, qsizetype maxLignes,
                          qsizetype maxCaracteres)
{
    bool coupe = contenu.tronque;
    bool reste = false;
    QStringList lignes = decouperLignes(decoderWindows1252(contenu.octets), maxLignes, &reste);
    coupe = coupe || reste;
    for (QString &ligne : lignes) {
        if (ligne.size() > maxCaracteres) {
            // Never leave half of a surrogate pair (there are none in code
            // page 1252, but the rule costs nothing).
            qsizetype fin = maxCaracteres;
            if (fin > 0 && ligne.at(fin - 1).isHighSurrogate())
                --fin;
            ligne.truncate(fin);
            coupe = true;
        }
    }
    if (tronque)
        *tronque = coupe;
    return lignes;
}

QStringList lireLignesBornees(const QString &chemin)
{
    bool tronque = false;
    QStringList lignes = lignesBornees(lireFichierBorne(chemin, Bornes::octets), &tronque);
    if (tronque)
        signalerTroncature(chemin);
    return lignes;
}

QString messageTroncature(const QString &chemin)
{
    const QFileInfo info(chemin);
    const QString nom = info.dir().dirName() + u'/' + info.fileName();
    return QStringLiteral("Le fichier « %1 » est trop long pour la leçon : seul son début est lu "
                          "(%2 lignes de %3 caractères au plus)")
        .arg(nom)
        .arg(Bornes::lignes)
        .arg(Bornes::caracteres);
}

void signalerTroncature(const QString &chemin)
{
    qCWarning(lcFichiers) << "file cut to the lesson's bounds:" << chemin;
    if (const auto &avertir = avertissementTroncature())
        avertir(chemin);
}

void definirAvertissementTroncature(std::function<void(const QString &chemin)> avertir)
{
    avertissementTroncature() = std::move(avertir);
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
