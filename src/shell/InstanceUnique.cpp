#include "shell/InstanceUnique.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QThread>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcInstance, "lecon.instance")

namespace {
constexpr int attenteMs = 2000;
// How long a second start tries to reach a running copy that is still
// starting (it holds the lock but may not listen yet).
constexpr int patienceMs = 5000;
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
} // namespace

QString InstanceUnique::dossierPrive()
{
    const uint compte = ::geteuid();
    // The account's runtime folder, found from its identity first, so that a
    // start with another environment still meets the running copy.
    for (const QByteArray &candidat :
         {QByteArray("/run/user/") + QByteArray::number(compte), qgetenv("XDG_RUNTIME_DIR")}) {
        if (dossierSur(candidat))
            return QFile::decodeName(candidat);
    }
    // Else a folder of its own under the temporary folder, made private.
    const QByteArray racine = QFileInfo(QDir::tempPath()).isDir() ? QFile::encodeName(QDir::tempPath())
                                                                  : QByteArray("/tmp");
    const QByteArray prive = racine + "/lecon-" + QByteArray::number(compte);
    if (::mkdir(prive.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    if (!dossierSur(prive)) {
        qCWarning(lcInstance) << "the folder" << prive << "is not private to this account";
        return {};
    }
    return QFile::decodeName(prive);
}

InstanceUnique::InstanceUnique(const QString &cheminProgramme, QObject *parent)
    : QObject(parent), m_dossier(dossierPrive())
{
    QFileInfo info(cheminProgramme);
    const QString chemin = (info.exists() ? info.canonicalFilePath() : info.absoluteFilePath()).toLower();
    // The account by its real number: a variable such as USER may be empty
    // or differ between two starts of the same account.
    const QByteArray empreinte =
        QCryptographicHash::hash(QByteArray::number(::geteuid()) + '\n' + chemin.toUtf8(),
                                 QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    m_nom = QStringLiteral("lecon-") + QString::fromLatin1(empreinte);
}

InstanceUnique::~InstanceUnique()
{
    if (m_serveur)
        m_serveur->close();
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
    if (m_dossier.isEmpty()) {
        qCWarning(lcInstance) << "no private folder for the single-instance guard: this copy runs unguarded";
        return false;
    }
    // A lock left by a crashed copy is stale (its process is gone) and is
    // taken over; a live one means a copy runs.
    m_verrou = std::make_unique<QLockFile>(cheminVerrou());
    m_verrou->setStaleLockTime(0);
    if (m_verrou->tryLock(0)) {
        ecouter();
        return false;
    }
    if (m_verrou->error() != QLockFile::LockFailedError) {
        qCWarning(lcInstance) << "cannot take the instance lock" << cheminVerrou()
                              << "(error" << int(m_verrou->error()) << "): this copy runs unguarded";
        m_verrou.reset();
        return false;
    }
    m_verrou.reset();
    if (!envoyer(arguments))
        qCWarning(lcInstance) << "the running copy did not answer; this start ends all the same";
    return true;
}

void InstanceUnique::ecouter()
{
    // Nothing runs (the lock is ours): whatever sits at the socket's place is
    // left over from a crashed copy.
    QLocalServer::removeServer(cheminServeur());
    m_serveur = new QLocalServer(this);
    m_serveur->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_serveur, &QLocalServer::newConnection, this, &InstanceUnique::accueillir);
    if (!m_serveur->listen(cheminServeur()))
        qCWarning(lcInstance) << "cannot listen at" << cheminServeur() << ":" << m_serveur->errorString()
                              << "- later starts will end without raising this copy";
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
    while (!reponse && socket.waitForReadyRead(attenteMs))
        reponse = socket.bytesAvailable() > 0;
    socket.disconnectFromServer();
    return reponse;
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
            emit argumentsRecus(arguments);
            socket->write("ok");
            socket->flush();
        });
    }
}
