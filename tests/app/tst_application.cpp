#include <QLocalServer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "shell/Application.h"

namespace {
// What the environment held each time a thread was started, while watched.
struct Environnement
{
    QByteArray fastMove;
    QByteArray fastScroll;
    QByteArray plateforme;
};
bool g_surveille = false;
QList<Environnement> g_auDemarrage;
// Threads started while watched that have ended: the environment is changed
// again only then.
std::atomic<int> g_finis{0};

struct Lancement
{
    void *(*travail)(void *);
    void *argument;
};

void *suivre(void *p)
{
    const Lancement lancement = *static_cast<Lancement *>(p);
    delete static_cast<Lancement *>(p);
    void *resultat = lancement.travail(lancement.argument);
    ++g_finis;
    return resultat;
}

// Variables set (an empty value: unset) for one case, then put back.
class EnvironnementDonne
{
public:
    EnvironnementDonne(std::initializer_list<std::pair<const char *, QByteArray>> valeurs)
    {
        for (const auto &[nom, valeur] : valeurs) {
            m_avant.append({nom, qgetenv(nom)});
            donner(nom, valeur);
        }
    }
    ~EnvironnementDonne()
    {
        for (const auto &[nom, valeur] : std::as_const(m_avant))
            donner(nom, valeur);
    }
    Q_DISABLE_COPY_MOVE(EnvironnementDonne)

private:
    static void donner(const char *nom, const QByteArray &valeur)
    {
        if (valeur.isEmpty())
            qunsetenv(nom);
        else
            qputenv(nom, valeur);
    }
    QList<std::pair<const char *, QByteArray>> m_avant;
};
} // namespace

// Every thread of this test starts here first. Another thread reads the
// environment as it likes, while a change to it may free what it reads: the
// environment must be complete before any other thread starts.
extern "C" int pthread_create(pthread_t *fil, const pthread_attr_t *attributs, void *(*travail)(void *),
                              void *argument) noexcept
{
    using Creer = int (*)(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *);
    static const auto creer = reinterpret_cast<Creer>(::dlsym(RTLD_NEXT, "pthread_create"));
    if (!g_surveille)
        return creer(fil, attributs, travail, argument);
    const auto valeur = [](const char *nom) { return QByteArray(std::getenv(nom)); };
    g_auDemarrage.append({valeur("QT_NO_FAST_MOVE"), valeur("QT_NO_FAST_SCROLL"), valeur("QT_QPA_PLATFORM")});
    auto *lancement = new Lancement{travail, argument};
    const int code = creer(fil, attributs, suivre, lancement);
    if (code != 0)
        delete lancement;
    return code;
}

class TestApplication : public QObject
{
    Q_OBJECT
private slots:
    void environnementAvantLesFils_data();
    void environnementAvantLesFils();
    void affichageInjoignable_data();
    void affichageInjoignable();
    void waylandAvecSonModule_data();
    void waylandAvecSonModule();
    void serveurXQuiNeRepondPas_data();
    void serveurXQuiNeRepondPas();
};

void TestApplication::environnementAvantLesFils_data()
{
    // The environment as the user gives it (an empty value: unset), and the
    // platform Qt must be asked for.
    QTest::addColumn<QByteArray>("plateformeDonnee");
    QTest::addColumn<QByteArray>("affichage");
    QTest::addColumn<QByteArray>("plateformeAttendue");
    // X11 where a display is named: there a second start can raise the
    // running copy.
    QTest::newRow("display named") << QByteArray() << QByteArray(":7") << QByteArray("xcb");
    QTest::newRow("the user's platform") << QByteArray("offscreen") << QByteArray(":7") << QByteArray("offscreen");
    QTest::newRow("no display: Qt's choice") << QByteArray() << QByteArray() << QByteArray();
}

void TestApplication::environnementAvantLesFils()
{
    QFETCH(QByteArray, plateformeDonnee);
    QFETCH(QByteArray, affichage);
    QFETCH(QByteArray, plateformeAttendue);
    const EnvironnementDonne environnement{{"QT_QPA_PLATFORM", plateformeDonnee},
                                           {"DISPLAY", affichage},
                                           {"QT_NO_FAST_MOVE", {}},
                                           {"QT_NO_FAST_SCROLL", {}}};
    g_auDemarrage.clear();
    g_finis = 0;
    g_surveille = true;
    preparerPlateforme();
    g_surveille = false;
    // The font thread reads the environment, which the next row changes.
    QTRY_COMPARE_WITH_TIMEOUT(int(g_finis), int(g_auDemarrage.size()), 30000);
    // The font configuration is read on a thread of its own...
    QVERIFY(!g_auDemarrage.isEmpty());
    // ... started once the environment is set.
    for (const Environnement &vu : std::as_const(g_auDemarrage)) {
        QCOMPARE(vu.fastMove, QByteArray("1"));
        QCOMPARE(vu.fastScroll, QByteArray("1"));
        QCOMPARE(vu.plateforme, plateformeAttendue);
    }
}

namespace {
// A display number where no X server listens: far above those that servers
// started with -displayfd take (the first free ones).
QByteArray affichageLibre()
{
    int numero = 4321;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(numero))
           || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(numero)))
        ++numero;
    return ':' + QByteArray::number(numero);
}
} // namespace

namespace {
// The variables that choose and reach the platform, set for one case over a
// baseline where none is set; XDG_RUNTIME_DIR is an empty folder, so no
// Wayland compositor is found there.
class PlateformeDonnee
{
public:
    // Only the baseline's variables, which it puts back.
    explicit PlateformeDonnee(const QByteArrayList &variables)
        : m_environnement{{"QT_QPA_PLATFORM", {}},
                          {"DISPLAY", {}},
                          {"WAYLAND_DISPLAY", {}},
                          {"WAYLAND_SOCKET", {}},
                          {"XDG_SESSION_TYPE", {}},
                          {"XDG_RUNTIME_DIR", m_execution.path().toUtf8()},
                          {"QT_PLUGIN_PATH", {}},
                          {"QT_QPA_PLATFORM_PLUGIN_PATH", {}}}
    {
        for (const QByteArray &variable : variables) {
            const qsizetype egal = variable.indexOf('=');
            qputenv(variable.left(egal).constData(), variable.mid(egal + 1));
        }
    }
    Q_DISABLE_COPY_MOVE(PlateformeDonnee)
    QString dossierExecution() const { return m_execution.path(); }

private:
    QTemporaryDir m_execution;
    EnvironnementDonne m_environnement;
};

QByteArray ligneSansAffichage(QByteArrayList arguments)
{
    arguments.prepend("lecon");
    std::vector<char *> argv;
    for (QByteArray &a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    return ::affichageInjoignable(int(arguments.size()), argv.data());
}
} // namespace

void TestApplication::affichageInjoignable_data()
{
    // The environment ("NAME=value") and Qt's options given, and what the
    // one line must name; nothing when Qt does not use X11 or Wayland alone,
    // or may reach something else.
    QTest::addColumn<QByteArrayList>("environnement");
    QTest::addColumn<QByteArrayList>("options");
    QTest::addColumn<QByteArrayList>("nomme");
    const QByteArray libre = affichageLibre();
    const QByteArray display = "DISPLAY=" + libre;
    QTest::newRow("nothing named") << QByteArrayList() << QByteArrayList() << QByteArrayList{"DISPLAY"};
    QTest::newRow("X11 asked, nothing named")
        << QByteArrayList{"QT_QPA_PLATFORM=xcb"} << QByteArrayList() << QByteArrayList{"DISPLAY"};
    QTest::newRow("X11 with its arguments")
        << QByteArrayList{"QT_QPA_PLATFORM=xcb:x=1"} << QByteArrayList() << QByteArrayList{"DISPLAY"};
    // Qt takes a platform's name in any case.
    QTest::newRow("XCB in capitals, nothing named")
        << QByteArrayList{"QT_QPA_PLATFORM=XCB"} << QByteArrayList() << QByteArrayList{"DISPLAY"};
    QTest::newRow("-platform Xcb") << QByteArrayList() << QByteArrayList{"-platform", "Xcb"}
                                   << QByteArrayList{"DISPLAY"};
    QTest::newRow("no server there") << QByteArrayList{display} << QByteArrayList() << QByteArrayList{libre};
    QTest::newRow("no server there, Wayland too")
        << QByteArrayList{display, "WAYLAND_DISPLAY=wayland-0"} << QByteArrayList() << QByteArrayList{libre};
    QTest::newRow("-display") << QByteArrayList() << QByteArrayList{"-display", libre} << QByteArrayList{libre};
    QTest::newRow("--display over DISPLAY")
        << QByteArrayList{"DISPLAY=:0"} << QByteArrayList{"--display", libre} << QByteArrayList{libre};
    // Qt tries Wayland first in a Wayland session, then X11: neither is there.
    QTest::newRow("WAYLAND_DISPLAY without X11")
        << QByteArrayList{"WAYLAND_DISPLAY=wayland-0"} << QByteArrayList() << QByteArrayList{"Wayland", "DISPLAY"};
    QTest::newRow("XDG_SESSION_TYPE=wayland without X11")
        << QByteArrayList{"XDG_SESSION_TYPE=wayland"} << QByteArrayList() << QByteArrayList{"Wayland", "DISPLAY"};
    QTest::newRow("a Wayland session, -display")
        << QByteArrayList{"XDG_SESSION_TYPE=wayland"} << QByteArrayList{"-display", libre}
        << QByteArrayList{"Wayland", libre};
    QTest::newRow("Wayland then X11 asked")
        << QByteArrayList{"QT_QPA_PLATFORM=wayland;xcb"} << QByteArrayList() << QByteArrayList{"Wayland", "DISPLAY"};
    // Not X11 or Wayland alone: Qt's business.
    QTest::newRow("offscreen") << QByteArrayList{"QT_QPA_PLATFORM=offscreen", display} << QByteArrayList()
                               << QByteArrayList();
    QTest::newRow("-platform offscreen") << QByteArrayList{display} << QByteArrayList{"-platform", "offscreen"}
                                         << QByteArrayList();
    QTest::newRow("--platform over the environment")
        << QByteArrayList{"QT_QPA_PLATFORM=xcb"} << QByteArrayList{"--platform", "offscreen"} << QByteArrayList();
    QTest::newRow("a list of platforms")
        << QByteArrayList{"QT_QPA_PLATFORM=xcb;offscreen", display} << QByteArrayList() << QByteArrayList();
}

void TestApplication::affichageInjoignable()
{
    QFETCH(QByteArrayList, environnement);
    QFETCH(QByteArrayList, options);
    QFETCH(QByteArrayList, nomme);
    const PlateformeDonnee plateforme(environnement);
    const QByteArray ligne = ligneSansAffichage(options);
    if (nomme.isEmpty()) {
        QCOMPARE(ligne, QByteArray());
        return;
    }
    QVERIFY2(ligne.startsWith("lecon : "), ligne.constData());
    for (const QByteArray &nom : std::as_const(nomme))
        QVERIFY2(ligne.contains(' ' + nom + ' '), ligne.constData());
    QVERIFY2(!ligne.contains('\n'), ligne.constData());
}

void TestApplication::waylandAvecSonModule_data()
{
    // Where Qt has its Wayland module, the compositor decides: the
    // environment given, whether one listens at wayland-lecon in
    // XDG_RUNTIME_DIR, and what the line must name (nothing: Qt goes on).
    QTest::addColumn<QByteArrayList>("environnement");
    QTest::addColumn<bool>("compositeur");
    QTest::addColumn<QByteArrayList>("nomme");
    QTest::newRow("no compositor") << QByteArrayList{"WAYLAND_DISPLAY=wayland-lecon"} << false
                                   << QByteArrayList{"wayland-lecon", "DISPLAY"};
    QTest::newRow("no compositor at wayland-0")
        << QByteArrayList{"XDG_SESSION_TYPE=wayland"} << false << QByteArrayList{"wayland-0", "DISPLAY"};
    QTest::newRow("a compositor") << QByteArrayList{"WAYLAND_DISPLAY=wayland-lecon"} << true << QByteArrayList();
    QTest::newRow("a connection handed over")
        << QByteArrayList{"XDG_SESSION_TYPE=wayland", "WAYLAND_SOCKET=3"} << false << QByteArrayList();
}

void TestApplication::waylandAvecSonModule()
{
    QFETCH(QByteArrayList, environnement);
    QFETCH(bool, compositeur);
    QFETCH(QByteArrayList, nomme);
    QTemporaryDir modules;
    QVERIFY(QDir(modules.path()).mkpath(QStringLiteral("platforms")));
    QFile module(modules.filePath(QStringLiteral("platforms/libqwayland-generic.so")));
    QVERIFY(module.open(QIODevice::WriteOnly));
    module.close();
    environnement.append("QT_PLUGIN_PATH=" + modules.path().toUtf8());
    const PlateformeDonnee plateforme(environnement);
    QLocalServer serveur;
    if (compositeur)
        QVERIFY(serveur.listen(plateforme.dossierExecution() + QStringLiteral("/wayland-lecon")));
    const QByteArray ligne = ligneSansAffichage({});
    if (nomme.isEmpty()) {
        QCOMPARE(ligne, QByteArray());
        return;
    }
    for (const QByteArray &nom : std::as_const(nomme))
        QVERIFY2(ligne.contains(' ' + nom + ' '), ligne.constData());
}

namespace {
// A local X display of its own, at a free number, whose server only does what
// a case needs: it closes its first connections without a word (as a server
// busy with a burst of starts may), then turns the next ones away with a
// reason, or, without one, keeps them and never answers.
class ServeurXEssai
{
public:
    ServeurXEssai(int fermeesSansMot, const QByteArray &raison, int retardMs)
        : m_fermeesSansMot(fermeesSansMot)
        , m_raison(raison)
        , m_retardMs(retardMs)
    {
        ::mkdir("/tmp/.X11-unix", 01777);
        // The lock file reserves the number, as an X server's does.
        for (int numero = 5600; numero < 5700 && m_ecoute < 0; ++numero) {
            const QByteArray verrou = "/tmp/.X" + QByteArray::number(numero) + "-lock";
            const int fd = ::open(verrou.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
            if (fd < 0)
                continue;
            const QByteArray pid = QByteArray::number(::getpid()).rightJustified(10) + '\n';
            const bool ecrit = ::write(fd, pid.constData(), size_t(pid.size())) == pid.size();
            ::close(fd);
            const QByteArray chemin = "/tmp/.X11-unix/X" + QByteArray::number(numero);
            sockaddr_un adresse{};
            adresse.sun_family = AF_UNIX;
            qstrncpy(adresse.sun_path, chemin.constData(), sizeof adresse.sun_path);
            const int ecoute = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (ecrit && ecoute >= 0 && ::bind(ecoute, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse) == 0
                && ::listen(ecoute, 16) == 0) {
                m_ecoute = ecoute;
                m_verrou = verrou;
                m_chemin = chemin;
                m_affichage = ':' + QByteArray::number(numero);
            } else {
                if (ecoute >= 0)
                    ::close(ecoute);
                ::unlink(verrou.constData());
            }
        }
        if (m_ecoute >= 0)
            m_fil = std::thread([this] { servir(); });
    }
    ~ServeurXEssai()
    {
        m_fin = true;
        if (m_fil.joinable())
            m_fil.join();
        if (m_ecoute >= 0) {
            ::close(m_ecoute);
            ::unlink(m_chemin.constData());
            ::unlink(m_verrou.constData());
        }
    }
    Q_DISABLE_COPY_MOVE(ServeurXEssai)

    // Empty when no number was free.
    QByteArray affichage() const { return m_affichage; }
    int connexions() const { return m_connexions; }

private:
    void servir()
    {
        using namespace std::chrono;
        // Kept unanswered this long at most: a client that waits on them
        // for ever still ends, late, and the case says so.
        const auto finSilence = steady_clock::now() + seconds(10);
        std::vector<int> gardees;
        while (!m_fin && steady_clock::now() < finSilence) {
            pollfd attente{m_ecoute, POLLIN, 0};
            if (::poll(&attente, 1, 20) <= 0)
                continue;
            const int client = ::accept4(m_ecoute, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            if (++m_connexions <= m_fermeesSansMot)
                ::close(client);
            else if (m_raison.isEmpty())
                gardees.push_back(client);
            else
                refuser(client);
        }
        for (int client : gardees)
            ::close(client);
    }

    // The reply of a server that turns the client away: status 0, the
    // reason's length, protocol 11.0, then the reason padded to 4 bytes, in
    // the byte order the client chose.
    void refuser(int client)
    {
        char demande[512];
        pollfd attente{client, POLLIN, 0};
        if (::poll(&attente, 1, 5000) <= 0 || ::read(client, demande, sizeof demande) < 12) {
            ::close(client);
            return;
        }
        // A server slow to answer, as on a loaded machine.
        std::this_thread::sleep_for(std::chrono::milliseconds(m_retardMs));
        const bool grandBoutiste = demande[0] == 'B';
        QByteArray reponse(8, '\0');
        const auto mot = [&](int position, int valeur) {
            reponse[position + (grandBoutiste ? 1 : 0)] = char(valeur & 0xff);
            reponse[position + (grandBoutiste ? 0 : 1)] = char(valeur >> 8);
        };
        const qsizetype longueur = (m_raison.size() + 3) / 4 * 4;
        reponse[1] = char(m_raison.size());
        mot(2, 11);
        mot(4, 0);
        mot(6, int(longueur / 4));
        reponse += m_raison.leftJustified(longueur, '\0');
        // A client that has gone must not end the test.
        [[maybe_unused]] const auto ecrit = ::send(client, reponse.constData(), size_t(reponse.size()), MSG_NOSIGNAL);
        ::close(client);
    }

    const int m_fermeesSansMot;
    const QByteArray m_raison;
    const int m_retardMs;
    int m_ecoute = -1;
    QByteArray m_verrou;
    QByteArray m_chemin;
    QByteArray m_affichage;
    std::atomic<int> m_connexions{0};
    std::atomic<bool> m_fin{false};
    std::thread m_fil;
};
} // namespace

void TestApplication::serveurXQuiNeRepondPas_data()
{
    // What the test server does (connections it closes without a word first,
    // then a reason to turn the next away, given after a delay, or none: it
    // keeps them and never answers), the line expected, where "@" stands for
    // the display, and the connections it must have seen at least.
    QTest::addColumn<int>("fermeesSansMot");
    QTest::addColumn<QByteArray>("raison");
    QTest::addColumn<int>("retardMs");
    QTest::addColumn<QByteArray>("attendue");
    QTest::addColumn<int>("connexionsMin");
    const QByteArray refusee = "lecon : l'affichage @ refuse la connexion ; la leçon ne peut pas s'ouvrir. "
                               "Raison donnée par le serveur : « No protocol specified ».";
    const QByteArray muette = "lecon : l'affichage @ ne répond pas ; la leçon ne peut pas s'ouvrir.";
    QTest::newRow("turned away") << 0 << QByteArray("No protocol specified") << 0 << refusee << 1;
    QTest::newRow("busy a moment, then turns it away")
        << 2 << QByteArray("No protocol specified") << 0 << refusee << 3;
    // Its answer comes after the second of tries: still heard.
    QTest::newRow("answers after 2 s") << 0 << QByteArray("No protocol specified") << 2000 << refusee << 1;
    QTest::newRow("closes every connection") << INT_MAX << QByteArray() << 0 << muette << 2;
    QTest::newRow("never answers") << 0 << QByteArray() << 0 << muette << 1;
}

void TestApplication::serveurXQuiNeRepondPas()
{
    QFETCH(int, fermeesSansMot);
    QFETCH(QByteArray, raison);
    QFETCH(int, retardMs);
    QFETCH(QByteArray, attendue);
    QFETCH(int, connexionsMin);
    const ServeurXEssai serveur(fermeesSansMot, raison, retardMs);
    QVERIFY2(!serveur.affichage().isEmpty(), "no free display number from :5600 to :5699");
    const PlateformeDonnee plateforme({"DISPLAY=" + serveur.affichage()});
    QElapsedTimer chrono;
    chrono.start();
    const QByteArray ligne = ligneSansAffichage({});
    // About a second of tries, the last one given 4 s for its answer, and
    // never a wait without end.
    QVERIFY2(chrono.elapsed() < 8000, qPrintable(QStringLiteral("%1 ms").arg(chrono.elapsed())));
    QCOMPARE(ligne, attendue.replace('@', serveur.affichage()));
    QVERIFY2(serveur.connexions() >= connexionsMin, qPrintable(QString::number(serveur.connexions())));
}

QTEST_GUILESS_MAIN(TestApplication)
#include "tst_application.moc"
