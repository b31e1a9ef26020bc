#include "core/Fichiers.h"

#include "core/ErreurExecution.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>

#include <array>
#include <cerrno>
#include <climits>
#include <ctime>

#include <acl/libacl.h>
#include <fcntl.h>
#include <sys/acl.h>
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

constexpr int k_liensMax = 40; // as the system follows them
// A file replaced by another save between its check and its opening is
// looked for again, a few times.
constexpr int k_essais = 5;

// A place in the file tree: a folder, a name in it, and what is there.
struct Destination
{
    QByteArray dossier;
    QByteArray nom;
    bool existe = false;
    struct stat etat {};          // of what is there, never through a link
    struct stat etatDossier {};

    QByteArray chemin() const { return dossier.endsWith('/') ? dossier + nom : dossier + '/' + nom; }
};

// Split as the system reads a path: ".." is left to it, since the folder
// before it may itself be a link.
Destination decouper(const QByteArray &chemin)
{
    Destination d;
    const qsizetype barre = chemin.lastIndexOf('/');
    d.dossier = barre < 0 ? QByteArray(".") : barre == 0 ? QByteArray("/") : chemin.left(barre);
    d.nom = barre < 0 ? chemin : chemin.mid(barre + 1);
    if (d.nom.isEmpty())
        d.nom = ".";
    return d;
}

// Where `chemin` leads once the links that `liens` lets be followed are
// followed, one by one. Each link is judged on what it is (its owner and its
// target read from the same opened link), in the folder that was opened, so
// that nothing put in its place meanwhile is taken for it. Throws
// ErreurExecution; a name with nothing there is returned as not existing.
Destination suivreLiens(const QString &chemin, Liens liens)
{
    if (chemin.isEmpty())
        throw ErreurExecution::fichierIntrouvable();
    QByteArray courant = QFile::encodeName(QFileInfo(chemin).absoluteFilePath());
    for (int suivis = 0;; ++suivis) {
        Destination d = decouper(courant);
        const Descripteur dossier(::open(d.dossier.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (dossier.fd() < 0 || ::fstat(dossier.fd(), &d.etatDossier) != 0)
            throw erreurDepuisErrno(errno);
        const Descripteur ici(::openat(dossier.fd(), d.nom.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (ici.fd() < 0) {
            if (errno == ENOENT)
                return d;
            throw erreurDepuisErrno(errno);
        }
        if (::fstat(ici.fd(), &d.etat) != 0)
            throw erreurDepuisErrno(errno);
        if (!S_ISLNK(d.etat.st_mode)) {
            d.existe = true;
            return d;
        }
        if (suivis == k_liensMax)
            throw erreurDepuisErrno(ELOOP);
        if (liens == Liens::DeCeCompteOuDuDossier && d.etat.st_uid != ::geteuid()
            && d.etat.st_uid != d.etatDossier.st_uid) {
            qCWarning(lcFichiers) << "link made by another account, not followed:" << QFile::decodeName(courant)
                                  << "owner" << d.etat.st_uid;
            throw erreurLienNonSuivi();
        }
        QByteArray cible(PATH_MAX, '\0');
        const ssize_t n = ::readlinkat(ici.fd(), "", cible.data(), size_t(cible.size()));
        if (n < 0)
            throw erreurDepuisErrno(errno);
        if (n >= cible.size())
            throw erreurDepuisErrno(ENAMETOOLONG);
        cible.truncate(n);
        courant = cible.startsWith('/') ? cible : d.dossier + '/' + cible;
    }
}

bool memeFichier(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The descriptor of the regular file that `chemin` leads to, opened for
// reading without waiting on it; `etat` is filled with what was opened.
int ouvrirEnLecture(const QString &chemin, Liens liens, struct stat &etat)
{
    constexpr int drapeaux = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    const auto refuserSiPasRegulier = [&](const struct stat &e) {
        if (!S_ISREG(e.st_mode)) {
            qCWarning(lcFichiers) << "not a regular file, not read:" << chemin;
            throw ErreurExecution::accesRefuse();
        }
    };
    if (liens == Liens::Tous) {
        const QByteArray nom = QFile::encodeName(chemin);
        if (nom.isEmpty())
            throw ErreurExecution::fichierIntrouvable();
        // The type is checked before opening, so that a device is not even
        // opened, and again on what was opened (non-blocking: a pipe without
        // a writer must not hold the interface), in case the name changed.
        if (::stat(nom.constData(), &etat) != 0)
            throw erreurDepuisErrno(errno);
        refuserSiPasRegulier(etat);
        const int fd = ::open(nom.constData(), drapeaux);
        if (fd < 0)
            throw erreurDepuisErrno(errno);
        if (::fstat(fd, &etat) != 0) {
            const int numero = errno;
            ::close(fd);
            throw erreurDepuisErrno(numero);
        }
        if (!S_ISREG(etat.st_mode)) {
            ::close(fd);
            refuserSiPasRegulier(etat);
        }
        return fd;
    }
    for (int essai = 1;; ++essai) {
        const Destination d = suivreLiens(chemin, liens);
        if (!d.existe)
            throw ErreurExecution::fichierIntrouvable();
        refuserSiPasRegulier(d.etat);
        // Never through a link put there since it was looked at, and only
        // the file that was found there.
        const int fd = ::open(d.chemin().constData(), drapeaux | O_NOFOLLOW);
        if (fd < 0 && errno != ELOOP)
            throw erreurDepuisErrno(errno);
        if (fd >= 0 && ::fstat(fd, &etat) == 0 && memeFichier(etat, d.etat))
            return fd;
        if (fd >= 0)
            ::close(fd);
        if (essai == k_essais)
            throw erreurDepuisErrno(EAGAIN);
    }
}

ContenuFichier lireBorne(const QString &chemin, qint64 limite, Liens liens)
{
    struct stat etat {};
    const Descripteur d(ouvrirEnLecture(chemin, liens, etat));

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

ErreurExecution erreurLienNonSuivi()
{
    return ErreurExecution(ErreurExecution::Nature::EntreeSortie,
                           QStringLiteral("Lien posé par un autre compte, non suivi"), CodeLienNonSuivi);
}

ContenuFichier lireFichierBorne(const QString &chemin, qint64 limite, Liens liens)
{
    try {
        return lireBorne(chemin, limite, liens);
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
                          "(%2 lignes de %3 caractères au plus).")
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
int creerTemporaire(const Destination &cible, mode_t mode, QByteArray &chemin)
{
    const QString base = QFile::decodeName(cible.nom);
    for (int essai = 0; essai < 100; ++essai) {
        QString signes;
        for (qsizetype i = 0; i < k_nombreSignes; ++i)
            signes += k_signesTemporaire[QRandomGenerator::global()->bounded(int(k_signesTemporaire.size()))];
        chemin = cible.dossier + '/' + QFile::encodeName(nomTemporaire(base, signes));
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

// How long an in-place save waits for another one to end: that takes a few
// writes, so a lock held longer than this is held by something stuck.
constexpr int k_attenteVerrouMs = 3000;

// Takes the advisory lock of the file, waiting for it until the deadline.
void verrouiller(int fd)
{
    const QDeadlineTimer limite(k_attenteVerrouMs);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            throw erreurDepuisErrno(errno);
        if (limite.hasExpired())
            throw erreurDepuisErrno(EAGAIN);
        const timespec pause{0, 5'000'000};
        ::nanosleep(&pause, nullptr);
    }
}

// The file rewritten through its own descriptor (opened for writing), for a
// folder that lets nothing be made in it, or a file whose owner, group, mode
// or access list a new one could not keep. Two such saves at once would mix
// their writes: each holds the file's lock while it writes. What grows it is
// line breaks alone, cut off again when they do not fit; then one write puts
// the new content over the old, padded with line breaks to the file's
// length, which needs no new room; the cut comes last. A size limit is
// checked before anything.
void ecrireEnPlace(int fd, const QString &cible, const QByteArray &contenu)
{
    verrouiller(fd);
    struct stat etat {};
    if (::fstat(fd, &etat) != 0)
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
        if (!ecrireTout(fd, sauts.constData(), sauts.size(), off_t(ancienne))) {
            const int numero = errno;
            if (::ftruncate(fd, off_t(ancienne)) != 0)
                qCWarning(lcFichiers) << "the file could not be given back its length:" << cible;
            throw erreurEcriture(numero);
        }
    }
    QByteArray complet = contenu;
    if (ancienne > taille)
        complet.append(qsizetype(ancienne - taille), '\n');
    if (!ecrireTout(fd, complet.constData(), complet.size(), 0)
        || (taille < ancienne && ::ftruncate(fd, off_t(taille)) != 0))
        throw erreurEcriture(errno);
    if (::fsync(fd) != 0 && errno != EINVAL)
        throw erreurEcriture(errno);
    qCInfo(lcFichiers) << "rewritten in place:" << cible;
}

// Gives the new file the old one's access list, mode, owner and group, in
// that order: the list and the mode can only be set while the file is still
// this account's. False when any of them could not be kept.
bool garderAttributs(int neuf, int ancien, const struct stat &etat)
{
    if (const acl_t liste = ::acl_get_fd(ancien)) {
        // A list that says no more than the mode is still set: one that the
        // folder's default list gave the new file must not stay.
        const bool gardee = ::acl_set_fd(neuf, liste) == 0
                            || (errno == EOPNOTSUPP && ::acl_equiv_mode(liste, nullptr) == 0);
        ::acl_free(liste);
        if (!gardee)
            return false;
    } else if (errno != EOPNOTSUPP) {
        return false;
    }
    struct stat ici {};
    if (::fchmod(neuf, etat.st_mode & 07777) != 0 || ::fstat(neuf, &ici) != 0)
        return false;
    // Compared with the new file itself: a setgid folder gives it its group.
    if ((ici.st_uid != etat.st_uid || ici.st_gid != etat.st_gid) && ::fchown(neuf, etat.st_uid, etat.st_gid) != 0)
        return false;
    // A change of owner may take the setuid and setgid bits away; the system
    // drops a setgid bit for a group the account is not in.
    return ::fstat(neuf, &ici) == 0 && ici.st_uid == etat.st_uid && ici.st_gid == etat.st_gid
           && (ici.st_mode & 07777) == (etat.st_mode & 07777);
}

void ecrireRemplace(const QString &chemin, const QByteArray &contenu)
{
    // Only where the settings are read: through the links that may be
    // followed, to a regular file (or to nothing yet). A pipe, a device or a
    // folder is never replaced.
    Destination cible;
    int ancien = -1; // the file found there, opened for writing; none when there is none or it is replaced anew
    for (int essai = 1;; ++essai) {
        cible = suivreLiens(chemin, Liens::DeCeCompteOuDuDossier);
        if (!cible.existe)
            break;
        if (!S_ISREG(cible.etat.st_mode)) {
            qCWarning(lcFichiers) << "not a regular file, not replaced:" << chemin;
            throw ErreurExecution::accesRefuse();
        }
        // Whether this account may write the file itself, with its effective
        // ids and rights (root's included), judged by opening it for writing
        // without changing a byte of it: the rename needs only the folder's
        // right. Never through a link put there since, and only the file
        // found there.
        ancien = ::open(cible.chemin().constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        const int numero = errno;
        struct stat ouvert {};
        if (ancien >= 0 && ::fstat(ancien, &ouvert) == 0 && memeFichier(ouvert, cible.etat))
            break;
        if (ancien < 0 && numero != ELOOP) {
            // Its owner could remove it from the folder anyway.
            if (cible.etat.st_uid != ::geteuid() && cible.etatDossier.st_uid == ::geteuid()
                && (numero == EACCES || numero == EPERM)) {
                qCInfo(lcFichiers) << "replacing a file that another account left in this account's folder:"
                                   << chemin;
                break;
            }
            // Nor is a file replaced that this account could not write
            // itself (the teacher's, in a pupil's session).
            qCWarning(lcFichiers) << "file this account may not write, not replaced:" << chemin;
            throw erreurDepuisErrno(numero);
        }
        if (ancien >= 0)
            ::close(ancien);
        ancien = -1;
        if (essai == k_essais)
            throw erreurDepuisErrno(EAGAIN);
    }
    const Descripteur gardeAncien(ancien);
    // A file that nobody may write is the teacher's way of keeping it, even
    // from root.
    if (ancien >= 0 && !(cible.etat.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH))) {
        qCWarning(lcFichiers) << "read-only file not replaced:" << chemin;
        throw ErreurExecution::accesRefuse();
    }

    const QString dossier = QFile::decodeName(cible.dossier);
    const QString nomCible = QFile::decodeName(cible.chemin());
    nettoyerTemporaires(dossier, QFile::decodeName(cible.nom));
    QByteArray temporaire;
    const int fd = creerTemporaire(cible, ancien >= 0 ? (cible.etat.st_mode & 07777) : 0666, temporaire);
    if (fd < 0) {
        const int numero = errno;
        // A folder closed to new files, around a file that is open to writing
        // (a classroom install): the file is rewritten where it is.
        if (ancien >= 0 && (numero == EACCES || numero == EPERM)) {
            ecrireEnPlace(ancien, nomCible, contenu);
            return;
        }
        throw erreurDepuisErrno(numero);
    }
    const Descripteur d(fd);
    const auto abandonner = [&](int numero) {
        ::unlink(temporaire.constData());
        return erreurEcriture(numero);
    };
    // The new file keeps what the old one was given, so a file opened up to
    // the pupils' accounts stays open, one closed to some stays closed, and
    // it stays the teacher's. Where that cannot be (a pupil saving the
    // teacher's file), the file is rewritten where it is instead.
    if (ancien >= 0 && !garderAttributs(fd, ancien, cible.etat)) {
        ::unlink(temporaire.constData());
        ecrireEnPlace(ancien, nomCible, contenu);
        return;
    }
    if (!ecrireTout(fd, contenu.constData(), contenu.size(), 0))
        throw abandonner(errno);
    if (::fsync(fd) != 0 && errno != EINVAL)
        throw abandonner(errno);
    // The target may have changed since it was checked.
    struct stat avant {};
    if (::lstat(cible.chemin().constData(), &avant) == 0 && !S_ISREG(avant.st_mode)) {
        ::unlink(temporaire.constData());
        throw ErreurExecution::accesRefuse();
    }
    if (::rename(temporaire.constData(), cible.chemin().constData()) != 0)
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
