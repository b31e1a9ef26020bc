#pragma once

#include <QLockFile>
#include <QObject>
#include <QStringList>
#include <memory>

class QLocalServer;

// Lets one copy of a program file run at a time. A second start of the same
// file (same canonical path, letters compared without regard to case) hands
// its arguments to the running copy, which raises itself, and then ends.
// A copy in another folder, or of another account, runs on its own.
//
// The running copy holds a lock file for its whole life; the lock, not the
// socket, decides who runs, so a socket that cannot be made never lets two
// copies run. Both live in the account's private runtime folder.
class InstanceUnique : public QObject
{
    Q_OBJECT
public:
    explicit InstanceUnique(const QString &cheminProgramme, QObject *parent = nullptr);
    ~InstanceUnique() override;

    // True when a copy already runs: it was handed the arguments (or could
    // not take them) and this start must end.
    // Otherwise this copy becomes the running one and listens for later starts;
    // when no guard can be set up at all, it runs and says so in the log.
    bool confierAInstanceExistante(const QStringList &arguments);

    // The account's private folder for the lock and the socket: its runtime
    // folder, else a folder of its own under the system's temporary folder.
    // Empty when neither exists nor can be made safely.
    static QString dossierPrive();

    QString nomServeur() const { return m_nom; }
    // Full paths of the socket and of the lock (empty without a private folder).
    QString cheminServeur() const;
    QString cheminVerrou() const;

signals:
    void argumentsRecus(const QStringList &arguments);

private:
    bool envoyer(const QStringList &arguments);
    void ecouter();
    void accueillir();

    QString m_nom;
    QString m_dossier;
    std::unique_ptr<QLockFile> m_verrou;
    QLocalServer *m_serveur = nullptr;
};
