#include "core/Fichiers.h"

#include "core/ErreurExecution.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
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

namespace {

ContenuFichier lireBorne(const QString &chemin, qint64 limite)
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

} // namespace

ContenuFichier lireFichierBorne(const QString &chemin, qint64 limite)
{
    try {
        return lireBorne(chemin, limite);
    } catch (const ErreurExecution &erreur) {
        throw erreur.concernant(chemin);
    }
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
    return QStringLiteral("Le fichier « %1 » est trop long pour la leçon : seul son début est lu "
                          "(%2 lignes de %3 caractères au plus)")
        .arg(nomDansMessage(chemin))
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

namespace {

constexpr int k_liensMax = 40; // as the system follows them

// The path that `chemin` leads to once its links are followed: what the
// reader opens, and so what the writer may replace. It may not exist yet.
QString cibleFinale(const QString &chemin)
{
    QString courant = QFileInfo(chemin).absoluteFilePath();
    for (int i = 0; i < k_liensMax; ++i) {
        const QFileInfo info(courant);
        if (!info.isSymLink())
            return courant;
        courant = info.symLinkTarget();
    }
    throw erreurDepuisErrno(ELOOP);
}

// All of `octets` at `position`, or false with errno set (0: no room left).
bool ecrireTout(int fd, const char *octets, qint64 taille, off_t position)
{
    qint64 ecrits = 0;
    while (ecrits < taille) {
        const ssize_t n = ::pwrite(fd, octets + ecrits, size_t(taille - ecrits), position + off_t(ecrits));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = 0;
            return false;
        }
        ecrits += n;
    }
    return true;
}

ErreurExecution erreurEcriture(int numero)
{
    // A write cut short with no system error means no room left.
    return numero != 0 ? erreurDepuisErrno(numero) : ErreurExecution::disquePlein();
}

// The temporary file of a save: the target's name, then a mark that nobody
// types by hand, six letters or digits (the save's own) and ".tmp". Made and
// recognised by these alone, so that the clean-up never takes a teacher's
// copy beside the file ("param.ini.sauve1", "param.ini.backup").
constexpr QLatin1String k_marqueTemporaire(".~lecon-");
constexpr QLatin1String k_finTemporaire(".tmp");
// A view knows its own size: no terminating NUL can be drawn into a name.
constexpr QLatin1String k_signesTemporaire("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
constexpr qsizetype k_nombreSignes = 6;

QString nomTemporaire(const QString &base, const QString &signes)
{
    return base + k_marqueTemporaire + signes + k_finTemporaire;
}

bool estNomTemporaire(const QString &nom, const QString &base)
{
    const qsizetype debut = base.size() + k_marqueTemporaire.size();
    if (nom.size() != debut + k_nombreSignes + k_finTemporaire.size())
        return false;
    const QString signes = nom.mid(debut, k_nombreSignes);
    for (const QChar c : signes)
        if (!k_signesTemporaire.contains(c))
            return false;
    return nom == nomTemporaire(base, signes);
}

// A save holds a lock on its temporary file until the rename: one that
// nobody holds was left by a save that was killed, and is removed. Files of
// older versions ("param.ini." and six letters or digits) are left: they
// cannot be told from a teacher's.
void nettoyerTemporaires(const QString &dossier, const QString &base)
{
    const QStringList noms = QDir(dossier).entryList(QDir::Files | QDir::System | QDir::Hidden);
    for (const QString &nom : noms) {
        if (!estNomTemporaire(nom, base))
            continue;
        const QByteArray chemin = QFile::encodeName(dossier + u'/' + nom);
        const Descripteur d(::open(chemin.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        struct stat etat {}, ici {};
        if (d.fd() < 0 || ::fstat(d.fd(), &etat) != 0 || !S_ISREG(etat.st_mode))
            continue;
        if (::flock(d.fd(), LOCK_EX | LOCK_NB) != 0)
            continue; // a save in progress
        // Still the file that was locked (not one made since under that name).
        if (::lstat(chemin.constData(), &ici) == 0 && ici.st_dev == etat.st_dev && ici.st_ino == etat.st_ino
            && ::unlink(chemin.constData()) == 0)
            qCInfo(lcFichiers) << "removed a temporary file left by an interrupted save:" << nom;
    }
}

// A new temporary file beside the target, locked while the save lasts.
// Returns -1 with errno set when the folder does not let it be made.
int creerTemporaire(const QString &cible, mode_t mode, QByteArray &chemin)
{
    const QFileInfo info(cible);
    for (int essai = 0; essai < 100; ++essai) {
        QString signes;
        for (qsizetype i = 0; i < k_nombreSignes; ++i)
            signes += k_signesTemporaire[QRandomGenerator::global()->bounded(int(k_signesTemporaire.size()))];
        chemin = QFile::encodeName(info.absolutePath() + u'/' + nomTemporaire(info.fileName(), signes));
        const int fd = ::open(chemin.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        struct stat etat {}, ici {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &etat) == 0
            && ::lstat(chemin.constData(), &ici) == 0 && ici.st_dev == etat.st_dev && ici.st_ino == etat.st_ino)
            return fd;
        ::close(fd); // taken away by another save's cleaning: make another
    }
    errno = EEXIST;
    return -1;
}

// The file rewritten through its own descriptor, for a folder that lets
// nothing be made in it, or a file whose owner a new one could not keep.
// Killed at any instant, it reads as the old settings
// or the new ones: what grows it is line breaks alone (the reader takes them
// as empty lines after the old ones, a last line without its break just gets
// one), cut off again when they do not fit; then one write puts the new
// content over the old, padded with line breaks to the file's length, which
// needs no new room; the cut comes last. A size limit is checked before anything.
void ecrireEnPlace(const QString &cible, const QByteArray &contenu)
{
    const QByteArray nom = QFile::encodeName(cible);
    const Descripteur d(::open(nom.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat etat {};
    if (d.fd() < 0 || ::fstat(d.fd(), &etat) != 0)
        throw erreurDepuisErrno(errno);
    if (!S_ISREG(etat.st_mode))
        throw ErreurExecution::accesRefuse();
    const qint64 taille = contenu.size();
    rlimit limite {};
    if (::getrlimit(RLIMIT_FSIZE, &limite) == 0 && limite.rlim_cur != RLIM_INFINITY
        && rlim_t(taille) > limite.rlim_cur)
        throw ErreurExecution::disquePlein();
    const qint64 ancienne = etat.st_size;
    if (taille > ancienne) {
        const QByteArray sauts(qsizetype(taille - ancienne), '\n');
        if (!ecrireTout(d.fd(), sauts.constData(), sauts.size(), off_t(ancienne))) {
            const int numero = errno;
            if (::ftruncate(d.fd(), off_t(ancienne)) != 0)
                qCWarning(lcFichiers) << "the file could not be given back its length:" << cible;
            throw erreurEcriture(numero);
        }
    }
    QByteArray complet = contenu;
    if (ancienne > taille)
        complet.append(qsizetype(ancienne - taille), '\n');
    if (!ecrireTout(d.fd(), complet.constData(), complet.size(), 0)
        || (taille < ancienne && ::ftruncate(d.fd(), off_t(taille)) != 0))
        throw erreurEcriture(errno);
    ::fsync(d.fd());
    qCInfo(lcFichiers) << "rewritten in place:" << cible;
}

// Whether this account may write the file itself, with its effective ids
// and rights (root's included), without changing a byte of it.
bool peutEcrire(const QByteArray &nom)
{
    const Descripteur d(::open(nom.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    return d.fd() >= 0;
}

void ecrireRemplace(const QString &chemin, const QByteArray &contenu)
{
    // Only where the reader would read: through the links, to a regular file
    // (or to nothing yet). A pipe, a device or a folder is never replaced.
    const QString cible = cibleFinale(chemin);
    const QByteArray nom = QFile::encodeName(cible);
    struct stat etat {};
    const bool existe = ::stat(nom.constData(), &etat) == 0;
    if (!existe && errno != ENOENT)
        throw erreurDepuisErrno(errno);
    if (existe && !S_ISREG(etat.st_mode)) {
        qCWarning(lcFichiers) << "not a regular file, not replaced:" << chemin;
        throw ErreurExecution::accesRefuse();
    }
    // A file that nobody may write is the teacher's way of keeping it, even
    // from root.
    if (existe && !(etat.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH))) {
        qCWarning(lcFichiers) << "read-only file not replaced:" << chemin;
        throw ErreurExecution::accesRefuse();
    }
    // Nor is a file replaced that this account could not write itself (the
    // teacher's, in a pupil's session): the rename needs only the folder's
    // right. Judged as a write to it would be, by opening it for writing.
    if (existe && !peutEcrire(nom)) {
        const int numero = errno;
        qCWarning(lcFichiers) << "file this account may not write, not replaced:" << chemin;
        throw erreurDepuisErrno(numero);
    }

    const QFileInfo info(cible);
    nettoyerTemporaires(info.absolutePath(), info.fileName());
    QByteArray temporaire;
    const int fd = creerTemporaire(cible, existe ? (etat.st_mode & 07777) : 0666, temporaire);
    if (fd < 0) {
        const int numero = errno;
        // A folder closed to new files, around a file that is open to writing
        // (a classroom install): the file is rewritten where it is.
        if (existe && (numero == EACCES || numero == EPERM)) {
            ecrireEnPlace(cible, contenu);
            return;
        }
        throw erreurDepuisErrno(numero);
    }
    const Descripteur d(fd);
    const auto abandonner = [&](int numero) {
        ::unlink(temporaire.constData());
        return erreurEcriture(numero);
    };
    // The new file keeps the old one's owner and permissions, so a file
    // opened up to the pupils' accounts stays open, and stays the teacher's.
    // Where the owner cannot be given back (a pupil saving the teacher's
    // file), the file is rewritten where it is instead of becoming the pupil's.
    if (existe) {
        if ((etat.st_uid != ::geteuid() || etat.st_gid != ::getegid())
            && ::fchown(fd, etat.st_uid, etat.st_gid) != 0) {
            ::unlink(temporaire.constData());
            ecrireEnPlace(cible, contenu);
            return;
        }
        ::fchmod(fd, etat.st_mode & 07777);
    }
    if (!ecrireTout(fd, contenu.constData(), contenu.size(), 0))
        throw abandonner(errno);
    if (::fsync(fd) != 0 && errno != EINVAL)
        throw abandonner(errno);
    // The target may have changed since it was checked.
    struct stat avant {};
    if (::lstat(nom.constData(), &avant) == 0 && !S_ISREG(avant.st_mode)) {
        ::unlink(temporaire.constData());
        throw ErreurExecution::accesRefuse();
    }
    if (::rename(temporaire.constData(), nom.constData()) != 0)
        throw abandonner(errno);
}

} // namespace

void ecrireFichierAtomique(const QString &chemin, const QByteArray &contenu)
{
    try {
        ecrireRemplace(chemin, contenu);
    } catch (const ErreurExecution &erreur) {
        throw erreur.concernant(chemin);
    }
}
