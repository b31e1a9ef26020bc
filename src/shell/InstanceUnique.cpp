#include "shell/InstanceUnique.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcInstance, "lecon.instance")

namespace {
constexpr int attenteMs = 2000;

QString utilisateur()
{
    QString u = qEnvironmentVariable("USER");
    if (u.isEmpty())
        u = qEnvironmentVariable("USERNAME");
    return u;
}
} // namespace

InstanceUnique::InstanceUnique(const QString &cheminProgramme, QObject *parent) : QObject(parent)
{
    QFileInfo info(cheminProgramme);
    const QString chemin = (info.exists() ? info.canonicalFilePath() : info.absoluteFilePath()).toLower();
    const QByteArray empreinte =
        QCryptographicHash::hash((utilisateur() + u'\n' + chemin).toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    m_nom = QStringLiteral("lecon-") + QString::fromLatin1(empreinte);
}

InstanceUnique::~InstanceUnique()
{
    if (m_serveur)
        m_serveur->close();
}

bool InstanceUnique::confierAInstanceExistante(const QStringList &arguments)
{
    if (envoyer(arguments))
        return true;
    // Only one start at a time decides who runs; a lock left by a crashed
    // copy is stale (its process is gone) and is taken over.
    m_verrou = std::make_unique<QLockFile>(QDir::temp().filePath(m_nom + QStringLiteral(".lock")));
    m_verrou->setStaleLockTime(0);
    if (!m_verrou->tryLock(attenteMs)) {
        qCWarning(lcInstance) << "instance lock busy; starting anyway";
        return envoyer(arguments);
    }
    if (envoyer(arguments)) {
        m_verrou->unlock();
        return true;
    }
    // Nothing answers: a socket file left by a crashed copy must not block us.
    QLocalServer::removeServer(m_nom);
    m_serveur = new QLocalServer(this);
    m_serveur->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_serveur, &QLocalServer::newConnection, this, &InstanceUnique::accueillir);
    if (!m_serveur->listen(m_nom))
        qCWarning(lcInstance) << "cannot listen:" << m_serveur->errorString();
    return false;
}

bool InstanceUnique::envoyer(const QStringList &arguments)
{
    QLocalSocket socket;
    socket.connectToServer(m_nom);
    if (!socket.waitForConnected(attenteMs))
        return false;
    QByteArray donnees;
    QDataStream flux(&donnees, QIODevice::WriteOnly);
    flux << arguments;
    socket.write(donnees);
    socket.flush();
    // The running copy answers once it has taken the list and raised itself.
    while (socket.bytesAvailable() == 0) {
        if (!socket.waitForReadyRead(attenteMs))
            break;
    }
    socket.disconnectFromServer();
    return true;
}

void InstanceUnique::accueillir()
{
    while (QLocalSocket *socket = m_serveur->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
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
