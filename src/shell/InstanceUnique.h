#pragma once

#include <QObject>
#include <QStringList>

#include <optional>

class QLocalServer;

// Lets one copy of a program file run at a time. A second start of the same
// file (same canonical path, letters compared without regard to case) hands
// its arguments to the running copy, which raises itself, and then ends.
// A copy in another folder, or of another account, runs on its own.
//
// The running copy holds a lock on a file for its whole life; the lock, not
// the socket, decides who runs, so a socket that cannot be made never lets two
// copies run. Both live in a place of the account's own: its runtime folder,
// else (none, or neither the lock nor the socket can be made there) a folder
// in its home's cache folder. Every start looks for a running copy in each
// place before it takes the first one that serves, so all of them agree even
// when what serves changes between two starts. The system
// drops the lock when its process ends, however it ends: a lock file that no
// process holds (empty after a start killed at once, damaged, naming a process
// long gone) is stale and taken over, and whatever else sits at its name (a
// link, never followed, a pipe, an empty folder) is removed first. A copy that
// ends normally empties the file. One that the account may not open is given
// back its rights when it is the account's own, and removed when it is another
// account's and no copy listens. A copy that could take no lock (something
// there that cannot be removed) still listens, and a start hands over to any
// copy that listens, so one lesson runs even then.
class InstanceUnique : public QObject
{
    Q_OBJECT
public:
    explicit InstanceUnique(const QString &cheminProgramme, QObject *parent = nullptr);
    ~InstanceUnique() override;

    // True when a copy already runs: it was handed the arguments (or did not
    // answer, which is then said in a message box) and this start must end.
    // Otherwise this copy becomes the running one and listens for later starts;
    // when it can take no lock, or has no private folder, it runs all the same
    // and says so in the log.
    bool confierAInstanceExistante(const QStringList &arguments);

    // The places for the lock and the socket, in the order in which a start
    // tries them: the account's runtime folder, then a folder of its own in
    // its home's cache folder, made on the way. Only those that are the
    // account's alone, found from its user number and never from the
    // environment, so that every start of the account finds the same ones.
    static QStringList dossiersPrives();

    QString nomServeur() const { return m_nom; }
    // Full paths of the socket and of the lock (empty without a private
    // folder): in the first place before the guard runs, then in the place
    // that it took or handed over to.
    QString cheminServeur() const;
    QString cheminVerrou() const;

    // How long a second start waits for the running copy's answer once it
    // is connected (tests wait less than a slow machine needs).
    void definirAttenteReponse(int ms) { m_reponseMs = ms; }

signals:
    void argumentsRecus(const QStringList &arguments);

private:
    enum class Verrou { Pris, Occupe, Impossible };
    // In the current place.
    Verrou prendreVerrou();
    // Nothing when what sat at the lock's name was cleared (try again).
    std::optional<Verrou> degagerVerrou(int numero);
    bool verrouTenu() const;
    bool copieALEcoute() const;
    bool ecouter();
    void renoncer();
    bool envoyer(const QStringList &arguments);
    void direInjoignable();
    void accueillir();

    QString m_nom;
    QStringList m_dossiers;
    QString m_dossier; // the current place
    int m_verrou = -1; // the locked file, for the whole run
    int m_reponseMs;
    QLocalServer *m_serveur = nullptr;
};
