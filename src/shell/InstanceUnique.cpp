#include "shell/InstanceUnique.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThread>

#include "shell/BoiteErreur.h"

#include <cerrno>
#include <fcntl.h>
#include <list>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcInstance, "lecon.instance")

namespace {
constexpr int attenteMs = 2000;
// How long a second start tries to reach a running copy that is still
// starting (it holds the lock but may not listen yet).
constexpr int patienceMs = 5000;
// How long a copy that took the connection may take to answer: it reads the
// arguments once its windows are made, which a slow machine may take a while
// to do. Only then is a copy that gave no answer said not to answer.
constexpr int reponseMs = 30000;
constexpr qint64 k_octetsArgumentsMax = 1 << 20;

// A folder that only this account can reach: a real folder (not a link),
// owned by it, closed to everyone else.
bool dossierSur(const QByteArray &chemin)
{
    struct stat etat {};
    if (chemin.isEmpty() || ::lstat(chemin.constData(), &etat) != 0)
        return false;
    return S_ISDIR(etat.st_mode) && etat.st_uid == ::geteuid() && (etat.st_mode & 077) == 0;
}

// A folder that no other account may change: one that could would let it
// put its own folder, or a link, in place of ours.
bool dossierFerme(const QByteArray &chemin, bool lien, bool administrateur)
{
    struct stat etat {};
    if ((lien ? ::stat(chemin.constData(), &etat) : ::lstat(chemin.constData(), &etat)) != 0)
        return false;
    const bool proprietaire = etat.st_uid == ::geteuid() || (administrateur && etat.st_uid == 0);
    return S_ISDIR(etat.st_mode) && proprietaire && (etat.st_mode & 022) == 0;
}

// The account's own folder for the guard in its home's cache folder, made
// when missing; empty when its home or cache folder is not closed to others.
// The home comes from the account's number: HOME may name another one.
QByteArray dossierDuCompte()
{
    QByteArray accueil;
    {
        struct passwd compte {};
        struct passwd *trouve = nullptr;
        QByteArray tampon(16384, '\0');
        if (::getpwuid_r(::geteuid(), &compte, tampon.data(), size_t(tampon.size()), &trouve) == 0 && trouve
            && compte.pw_dir)
            accueil = compte.pw_dir;
    }
    // The home may be reached through a link, and be the administrator's
    // with a cache folder made in it for the account; the folders in it are
    // taken only as they are, never through a link.
    if (!accueil.startsWith('/') || !dossierFerme(accueil, true, true))
        return {};
    const QByteArray cache = accueil + "/.cache";
    if (::mkdir(cache.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    if (!dossierFerme(cache, false, false))
        return {};
    const QByteArray prive = cache + "/lecon";
    if (::mkdir(prive.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    if (!dossierSur(prive)) {
        qCWarning(lcInstance) << "the folder" << prive << "is not private to this account";
        return {};
    }
    return prive;
}

// Starts of this account look at the lock's and the socket's names, clear
// what is stale there and set up their own one at a time, under a lock on
// the place's folder. Another start holds it only while it does the same,
// a few seconds at most; a start waits for its turn, never going on without
// it, or two could take two places.
class TourDuDossier
{
public:
    explicit TourDuDossier(const QString &dossier)
        : m_fd(::open(QFile::encodeName(dossier).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC))
    {
        if (m_fd < 0 || ::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
            return;
        qCInfo(lcInstance) << "another start is setting up at" << dossier << ": this one waits for its turn";
        while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~TourDuDossier() { rendre(); }
    TourDuDossier(const TourDuDossier &) = delete;
    TourDuDossier &operator=(const TourDuDossier &) = delete;

    void rendre()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};
} // namespace

QStringList InstanceUnique::dossiersPrives()
{
    QStringList dossiers;
    // The runtime folder, which the system makes at login, private.
    const QByteArray execution = QByteArray("/run/user/") + QByteArray::number(::geteuid());
    if (dossierSur(execution))
        dossiers.append(QFile::decodeName(execution));
    if (const QByteArray prive = dossierDuCompte(); !prive.isEmpty())
        dossiers.append(QFile::decodeName(prive));
    return dossiers;
}

InstanceUnique::InstanceUnique(const QString &cheminProgramme, QObject *parent)
    : QObject(parent), m_reponseMs(reponseMs)
{
    QFileInfo info(cheminProgramme);
    const QString chemin = (info.exists() ? info.canonicalFilePath() : info.absoluteFilePath()).toLower();
    // The account by its real number: a variable such as USER may be empty
    // or differ between two starts of the same account. The machine too: a
    // home, and so its cache folder, may be shared between machines, where
    // a copy on one cannot be reached from another.
    char machine[256] = {};
    ::gethostname(machine, sizeof machine - 1);
    const QByteArray empreinte =
        QCryptographicHash::hash(QByteArray::number(::geteuid()) + '\n' + chemin.toUtf8() + '\n' + machine,
                                 QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    m_nom = QStringLiteral("lecon-") + QString::fromLatin1(empreinte);
    // A place whose socket's path does not fit in a socket's address could
    // hold the lock but never be reached.
    for (const QString &dossier : dossiersPrives()) {
        if (QFile::encodeName(dossier + u'/' + m_nom).size() < qsizetype(sizeof(sockaddr_un::sun_path)))
            m_dossiers.append(dossier);
        else
            qCWarning(lcInstance) << "the path of" << dossier << "is too long for the single-instance socket";
    }
    m_dossier = m_dossiers.value(0);
}

InstanceUnique::~InstanceUnique()
{
    renoncer();
}

QString InstanceUnique::cheminServeur() const
{
    return m_dossier.isEmpty() ? QString() : m_dossier + u'/' + m_nom;
}

QString InstanceUnique::cheminVerrou() const
{
    return m_dossier.isEmpty() ? QString() : cheminServeur() + QStringLiteral(".lock");
}

bool InstanceUnique::confierAInstanceExistante(const QStringList &arguments)
{
    if (m_dossiers.isEmpty()) {
        qCWarning(lcInstance) << "no private folder for the single-instance guard: this copy runs unguarded";
        return false;
    }
    // Each place is looked at under its folder's lock, taken in the same
    // order by every start and held until this start listens or hands over:
    // of two starts, the later one finds the earlier wherever it runs.
    std::list<TourDuDossier> tours;
    QString prise;
    bool trouvee = false;
    for (const QString &dossier : std::as_const(m_dossiers)) {
        tours.emplace_back(dossier);
        m_dossier = dossier;
        if (!prise.isEmpty()) {
            // A copy may run here, started while the places before could
            // not serve: it is only looked for, nothing here is changed.
            if ((trouvee = verrouTenu() || copieALEcoute()))
                break;
            continue;
        }
        const Verrou verrou = prendreVerrou();
        // A copy may listen without holding the lock: it could take none, or
        // its file was replaced under it. A start hands over to it all the
        // same, and looks before listening itself, so that of two such starts
        // the later one finds the earlier.
        if ((trouvee = verrou == Verrou::Occupe || copieALEcoute()))
            break;
        if (ecouter()) {
            if (verrou == Verrou::Impossible)
                qCWarning(lcInstance) << "no instance lock at" << cheminVerrou() << ": this copy runs unguarded";
            prise = dossier;
        } else if (verrou == Verrou::Pris) {
            qCWarning(lcInstance) << "cannot listen at" << cheminServeur() << ":" << m_serveur->errorString()
                                  << "- later starts will end without raising this copy";
            prise = dossier;
        } else {
            qCWarning(lcInstance) << "neither the instance lock nor the socket can be made in" << dossier
                                  << "- trying the next place";
        }
    }
    if (!trouvee) {
        if (prise.isEmpty())
            qCWarning(lcInstance) << "no place for the single-instance guard: this copy runs unguarded";
        m_dossier = prise.isEmpty() ? m_dossiers.first() : prise;
        return false;
    }
    renoncer();
    tours.clear();
    if (!envoyer(arguments))
        direInjoignable();
    return true;
}

InstanceUnique::Verrou InstanceUnique::prendreVerrou()
{
    const QByteArray chemin = QFile::encodeName(cheminVerrou());
    for (int essai = 0; essai < 3; ++essai) {
        // Never through a link, and never waiting on a pipe.
        int fd = ::open(chemin.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
        const int numero = fd < 0 ? errno : 0;
        struct stat etat {};
        if (fd >= 0 && (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode))) {
            ::close(fd);
            fd = -1;
        }
        if (fd < 0) {
            if (const std::optional<Verrou> issue = degagerVerrou(numero))
                return *issue;
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int erreur = errno;
            ::close(fd);
            if (erreur == EWOULDBLOCK)
                return Verrou::Occupe;
            qCWarning(lcInstance) << "cannot lock" << chemin << ":" << qt_error_string(erreur);
            return Verrou::Impossible;
        }
        // Ours now: whatever the file held is stale. A copy that ends normally
        // leaves it empty, so a process number still there is a copy's that
        // was killed or crashed. It is rewritten with this process's number
        // for whoever looks; the lock holds without it.
        struct stat pris {};
        if (::fstat(fd, &pris) == 0 && pris.st_size > 0)
            qCInfo(lcInstance) << "took over a stale instance lock:" << chemin;
        const QByteArray processus = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
        if (::ftruncate(fd, 0) != 0
            || ::pwrite(fd, processus.constData(), size_t(processus.size()), 0) != processus.size())
            qCInfo(lcInstance) << "the process number could not be written into" << chemin << ":"
                               << qt_error_string(errno);
        m_verrou = fd;
        return Verrou::Pris;
    }
    return Verrou::Impossible;
}

std::optional<InstanceUnique::Verrou> InstanceUnique::degagerVerrou(int numero)
{
    // What sits at the lock's name cannot be locked: the open failed with
    // `numero`, or (0) it opened something other than a regular file.
    const QByteArray chemin = QFile::encodeName(cheminVerrou());
    if (numero == 0) {
        if (::unlink(chemin.constData()) != 0)
            return Verrou::Impossible;
        qCWarning(lcInstance) << "removed a special file in place of the instance lock:" << chemin;
        return std::nullopt;
    }
    if (numero == ELOOP && ::unlink(chemin.constData()) == 0) {
        qCWarning(lcInstance) << "removed a link in place of the instance lock:" << chemin;
        return std::nullopt;
    }
    if (numero == EISDIR && ::rmdir(chemin.constData()) == 0) {
        qCWarning(lcInstance) << "removed a folder in place of the instance lock:" << chemin;
        return std::nullopt;
    }
    struct stat etat {};
    if ((numero == EACCES || numero == EPERM) && ::lstat(chemin.constData(), &etat) == 0 && S_ISREG(etat.st_mode)) {
        // A file this account may not open, in its own private folder. Its
        // own, left without rights, gets them back and is not removed: a copy
        // running on it keeps its lock there, which the next try finds.
        if (etat.st_uid == ::geteuid()) {
            if (::chmod(chemin.constData(), 0600) == 0) {
                qCWarning(lcInstance) << "gave the instance lock back its rights:" << chemin;
                return std::nullopt;
            }
        } else {
            // Another account's cannot be looked at. A copy of ours could lock
            // it only while it still could open it, and has listened since:
            // without one listening, it is stale.
            if (copieALEcoute())
                return Verrou::Occupe;
            if (::unlink(chemin.constData()) == 0) {
                qCWarning(lcInstance) << "removed another account's file in place of the instance lock:" << chemin;
                return std::nullopt;
            }
        }
    }
    qCWarning(lcInstance) << "cannot open the instance lock" << chemin << ":" << qt_error_string(numero);
    return Verrou::Impossible;
}

bool InstanceUnique::verrouTenu() const
{
    // Opened only to try the lock: nothing is made, cleared or written.
    const int fd = ::open(QFile::encodeName(cheminVerrou()).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat etat {};
    const bool tenu = ::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) != 0
                      && errno == EWOULDBLOCK;
    ::close(fd);
    return tenu;
}

bool InstanceUnique::copieALEcoute() const
{
    QLocalSocket socket;
    socket.connectToServer(cheminServeur());
    return socket.waitForConnected(attenteMs);
}

bool InstanceUnique::ecouter()
{
    // No copy listens (just looked, under the folder's lock): whatever sits
    // at the socket's place is left over from a copy that crashed.
    QLocalServer::removeServer(cheminServeur());
    delete m_serveur;
    m_serveur = new QLocalServer(this);
    m_serveur->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_serveur, &QLocalServer::newConnection, this, &InstanceUnique::accueillir);
    return m_serveur->listen(cheminServeur());
}

void InstanceUnique::renoncer()
{
    // At the end, or when a running copy was found in a later place than the
    // one taken. The lock file stays: removing it could let a start that has
    // just opened it and a later one each lock a file of its own. Emptied
    // while still locked, it tells the next start that this copy ended
    // normally.
    if (m_serveur)
        m_serveur->close();
    if (m_verrou >= 0) {
        if (::ftruncate(m_verrou, 0) != 0)
            qCInfo(lcInstance) << "the instance lock could not be emptied:" << qt_error_string(errno);
        ::close(m_verrou);
        m_verrou = -1;
    }
}

bool InstanceUnique::envoyer(const QStringList &arguments)
{
    QLocalSocket socket;
    const QDeadlineTimer limite(patienceMs);
    for (;;) {
        socket.connectToServer(cheminServeur());
        if (socket.waitForConnected(attenteMs))
            break;
        if (limite.hasExpired())
            return false;
        QThread::msleep(100);
    }
    QByteArray donnees;
    QDataStream flux(&donnees, QIODevice::WriteOnly);
    flux << arguments;
    socket.write(donnees);
    socket.flush();
    // The running copy answers once it has taken the list and raised itself.
    bool reponse = false;
    const QDeadlineTimer limiteReponse(m_reponseMs);
    while (!reponse && socket.state() == QLocalSocket::ConnectedState && !limiteReponse.hasExpired()) {
        socket.waitForReadyRead(int(qMin<qint64>(attenteMs, limiteReponse.remainingTime())));
        reponse = socket.bytesAvailable() > 0;
    }
    socket.disconnectFromServer();
    return reponse;
}

void InstanceUnique::direInjoignable()
{
    // A folder at the socket's name keeps every copy from listening there,
    // however often the lesson is closed and opened again: it is named
    // instead. Anything else there, a running copy's start clears.
    struct stat etat {};
    const bool dossier = ::lstat(QFile::encodeName(cheminServeur()).constData(), &etat) == 0 && S_ISDIR(etat.st_mode);
    const QString message =
        dossier ? QStringLiteral("La leçon est déjà ouverte, mais elle ne peut pas être ramenée à l'écran : "
                                 "le dossier « %1 » occupe la place par laquelle on l'appelle")
                      .arg(cheminServeur())
                : QStringLiteral("La leçon est déjà ouverte, mais elle ne répond pas. "
                                 "Fermez-la, puis ouvrez-la de nouveau");
    qCWarning(lcInstance).noquote() << (dossier ? "a folder keeps the running copy from being reached;"
                                                : "the running copy did not answer;")
                                    << "this start says so and ends:" << message;
    afficherErreur(message);
}

void InstanceUnique::accueillir()
{
    while (QLocalSocket *socket = m_serveur->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // An argument list is small: anything bigger is not a start of ours.
            if (socket->bytesAvailable() > k_octetsArgumentsMax) {
                socket->abort();
                return;
            }
            QDataStream flux(socket);
            flux.startTransaction();
            QStringList arguments;
            flux >> arguments;
            if (!flux.commitTransaction())
                return;
            qCInfo(lcInstance) << "a later start handed over its arguments:" << arguments;
            emit argumentsRecus(arguments);
            socket->write("ok");
            socket->flush();
        });
    }
}
