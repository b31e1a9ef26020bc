#pragma once

#include <QLockFile>
#include <QObject>
#include <QStringList>
#include <memory>

class QLocalServer;

// Lets one copy of a program file run at a time. A second start of the same
// file (same canonical path, letters compared without regard to case) hands
// its arguments to the running copy, which raises itself, and then ends.
// A copy in another folder, or of another user, runs on its own.
class InstanceUnique : public QObject
{
    Q_OBJECT
public:
    explicit InstanceUnique(const QString &cheminProgramme, QObject *parent = nullptr);
    ~InstanceUnique() override;

    // True when a running copy took the arguments: this start must end.
    // Otherwise this copy becomes the running one and listens for later starts.
    bool confierAInstanceExistante(const QStringList &arguments);
    QString nomServeur() const { return m_nom; }

signals:
    void argumentsRecus(const QStringList &arguments);

private:
    bool envoyer(const QStringList &arguments);
    void accueillir();

    QString m_nom;
    std::unique_ptr<QLockFile> m_verrou;
    QLocalServer *m_serveur = nullptr;
};
