#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <pwd.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <memory>
#include <optional>

#include "CopieProgramme.h"
#include "DroitsOrdinaires.h"
#include "FichiersEssai.h"
#include "shell/BoiteErreur.h"
#include "shell/InstanceUnique.h"

namespace {
// Every wait of this test ends by then, well before ctest's own limit: a
// guard that breaks fails the checks with what the copies said, instead of
// the whole test being stopped with nothing said.
constexpr int k_tempsDuTestMs = 180000;

// What the running copy logs when a later start hands it its arguments.
constexpr const char *k_relaye = "a later start handed over";

// A wait that fails says what the copy said, read once the wait is over.
#define VERIFIER_ATTENTE(attente, copie)                                                                              \
    do {                                                                                                               \
        const bool atteint_ = (attente);                                                                               \
        QVERIFY2(atteint_, journal(copie));                                                                            \
    } while (false)

// Why the tests that play with the places of the guard skip.
constexpr const char *k_sansIsolement =
    "only root can give this test its own /tmp, /run/user and cache folder, which it must empty or spoil";

// The account's cache folder, from its number as the guard finds it.
QString dossierCache()
{
    const passwd *compte = ::getpwuid(::geteuid());
    return compte ? QFile::decodeName(compte->pw_dir) + QStringLiteral("/.cache") : QString();
}

// Where the guard goes when the runtime folder cannot serve.
QString dossierDuCompte()
{
    return dossierCache() + QStringLiteral("/lecon");
}

QString dossierExecution()
{
    return QStringLiteral("/run/user/%1").arg(::geteuid());
}

// The test and the copies it starts get a /tmp, a /run/user and a cache
// folder of their own, empty (root only): what they put there stays out of
// the machine's, and the runtime folder is there or not as each test wants.
bool isoler()
{
    if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0
        || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    const std::pair<QString, const char *> points[] = {
        {QStringLiteral("/tmp"), "mode=1777"}, {QStringLiteral("/run/user"), "mode=755"}, {dossierCache(), "mode=700"}};
    // The program and the lesson's sources stay in view wherever they were
    // built (a checkout under /tmp): each is bound again over the empty folder.
    QStringList gardes{QFileInfo(QStringLiteral(LECON_EXE)).absolutePath()};
    if (const QString sources = qEnvironmentVariable("LECON_SOURCE_DIR"); !sources.isEmpty())
        gardes.prepend(QDir(sources).absolutePath());
    for (const auto &[point, options] : points) {
        if (point.isEmpty() || !QDir().mkpath(point))
            return false;
        std::vector<std::pair<QString, int>> dessous;
        for (const QString &garde : std::as_const(gardes)) {
            const bool couvert = std::any_of(dessous.begin(), dessous.end(), [&](const auto &d) {
                return garde.startsWith(d.first + u'/');
            });
            if (garde.startsWith(point + u'/') && !couvert)
                dessous.emplace_back(garde, ::open(QFile::encodeName(garde).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        }
        const auto fermer = qScopeGuard([&] {
            for (const auto &d : dessous)
                if (d.second >= 0)
                    ::close(d.second);
        });
        if (::mount("tmpfs", QFile::encodeName(point).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options) != 0)
            return false;
        for (const auto &[garde, fd] : dessous) {
            const QByteArray source = "/proc/self/fd/" + QByteArray::number(fd);
            if (fd < 0 || !QDir().mkpath(garde)
                || ::mount(source.constData(), QFile::encodeName(garde).constData(), nullptr, MS_BIND | MS_REC, nullptr)
                       != 0)
                return false;
        }
    }
    return true;
}

QStringList g_journalInstance;
void retenirJournal(QtMsgType, const QMessageLogContext &contexte, const QString &message)
{
    if (contexte.category && QByteArray(contexte.category) == "lecon.instance")
        g_journalInstance.append(message);
}
} // namespace

// Starts of the real program, as separate processes, and of the guard alone
// in this process where a test plays the running copy itself.
class TestInstance : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void secondeInstanceSeRetireEtLaPremiereReste();
    void copieDansUnAutreDossierTourneSeule();
    void socketAbandonneNeBloquePas();
    void casseIgnoree();
    void environnementSansEffet_data();
    void environnementSansEffet();
    void socketPrisParUnDossier();
    void demarragesSimultanes_data();
    void demarragesSimultanes();
    void attendSonTourSansEcouter_data();
    void attendSonTourSansEcouter();
    void sansDossierPriveTourneEtLeDit();
    void verrouPerimeRepris_data();
    void verrouPerimeRepris();
    void dossierPleinALaPlaceDuVerrou();
    void copieQuiNeRepondPasLeDitALEcran();
    void copieQuiPrendSansRepondreLeDitALEcran();
    void verrouSansDroits_data();
    void verrouSansDroits();
    void repriseDansLeJournal_data();
    void repriseDansLeJournal();
    void cleanup();

private:
    QString copierProgramme(const QString &sousDossier);
    QProcess *lancer(const QString &programme, const QHash<QString, QString> &variables = {});
    bool attendreServeur(const QString &programme);
    bool attendreVerrou(const QString &programme);
    // Waits until the copy's log holds `texte` (its log so far stays in m_journaux).
    bool attendreJournal(QProcess *p, const char *texte, int delaiMs = 15000);
    // The copy has passed the guard and shown its main page: it runs until told to quit.
    bool attendrePremierePage(QProcess *p) { return attendreJournal(p, "first paint of TFPagePrincipale"); }
    bool attendreFin(QProcess *p, int delaiMs = 15000) { return p->waitForFinished(delai(delaiMs)); }
    // A later start while `premiere` runs: it hands over and ends with code 0,
    // and the running copy goes on. The start that ended is left in *suivante.
    void verifierRelais(const QString &programme, QProcess *premiere, const QHash<QString, QString> &variables = {},
                        QProcess **suivante = nullptr);
    // A wait's own deadline, cut to what is left of the test's time.
    int delai(int ms) const { return int(qBound(qint64(0), m_fin.remainingTime(), qint64(ms))); }
    // What the copy said, for a failed check.
    const char *journal(QProcess *p);

    QDeadlineTimer m_fin;
    bool m_droitsOrdinaires = false;
    bool m_isole = false;
    // Made once the test has its own /tmp.
    std::optional<QTemporaryDir> m_dossier;
    std::vector<std::unique_ptr<QProcess>> m_processus;
    QHash<QProcess *, QByteArray> m_journaux;
};

void TestInstance::initTestCase()
{
    QVERIFY(QFile::exists(QStringLiteral(LECON_EXE)));
    m_fin.setRemainingTime(k_tempsDuTestMs);
    m_droitsOrdinaires = copiesAuxDroitsOrdinaires();
    m_isole = isoler();
    m_dossier.emplace();
    QVERIFY(m_dossier->isValid());
}

const char *TestInstance::journal(QProcess *p)
{
    QByteArray &texte = m_journaux[p];
    texte += p->readAllStandardError();
    if (m_fin.hasExpired() && !texte.startsWith("(no time"))
        texte.prepend("(no time was left for this check)\n");
    return texte.constData();
}

QString TestInstance::copierProgramme(const QString &sousDossier)
{
    return ::copierProgramme(QStringLiteral(LECON_EXE), m_dossier->filePath(sousDossier));
}

QProcess *TestInstance::lancer(const QString &programme, const QHash<QString, QString> &variables)
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // What the copy did: its guard, and its first paint once past it.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("lecon.demarrage.debug=true"));
    // A null value takes the variable away.
    for (auto it = variables.begin(); it != variables.end(); ++it) {
        if (it.value().isNull())
            env.remove(it.key());
        else
            env.insert(it.key(), it.value());
    }
    p->setProcessEnvironment(env);
    p->setProgram(programme);
    p->setArguments({QStringLiteral("un argument")});
    // As a teacher's account: root's copies lose what lets them ignore the
    // rights of files, for good, in what they execute.
    lancerAuxDroitsOrdinaires(*p);
    p->start();
    p->waitForStarted(delai(10000));
    m_processus.push_back(std::move(p));
    return m_processus.back().get();
}

bool TestInstance::attendreServeur(const QString &programme)
{
    const QString nom = InstanceUnique(programme).cheminServeur();
    return QTest::qWaitFor([&] {
        QLocalSocket s;
        s.connectToServer(nom);
        if (!s.waitForConnected(200))
            return false;
        s.disconnectFromServer();
        return true;
    }, delai(10000));
}

void TestInstance::verifierRelais(const QString &programme, QProcess *premiere,
                                  const QHash<QString, QString> &variables, QProcess **suivante)
{
    QProcess *p = lancer(programme, variables);
    if (suivante)
        *suivante = p;
    VERIFIER_ATTENTE(attendreFin(p), p);
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 0);
    QCOMPARE(premiere->state(), QProcess::Running);
}

bool TestInstance::attendreJournal(QProcess *p, const char *texte, int delaiMs)
{
    QByteArray &journal = m_journaux[p];
    const QDeadlineTimer limite(delai(delaiMs));
    for (;;) {
        journal += p->readAllStandardError();
        if (journal.contains(texte))
            return true;
        if (limite.hasExpired() || (p->state() == QProcess::NotRunning && !p->bytesAvailable()))
            return journal.contains(texte);
        p->waitForReadyRead(100);
    }
}

bool TestInstance::attendreVerrou(const QString &programme)
{
    const QString verrou = InstanceUnique(programme).cheminVerrou();
    return QTest::qWaitFor([&] { return QFile::exists(verrou); }, delai(10000));
}

void TestInstance::secondeInstanceSeRetireEtLaPremiereReste()
{
    const QString programme = copierProgramme(QStringLiteral("a"));
    QProcess *premiere = lancer(programme);
    VERIFIER_ATTENTE(attendreServeur(programme), premiere);
    verifierRelais(programme, premiere);
}

void TestInstance::copieDansUnAutreDossierTourneSeule()
{
    const QString a = copierProgramme(QStringLiteral("a"));
    const QString b = copierProgramme(QStringLiteral("b"));
    QProcess *premiere = lancer(a);
    VERIFIER_ATTENTE(attendreServeur(a), premiere);
    QProcess *autre = lancer(b);
    VERIFIER_ATTENTE(attendreServeur(b), autre);
    QCOMPARE(autre->state(), QProcess::Running);
}

void TestInstance::socketAbandonneNeBloquePas()
{
    const QString programme = copierProgramme(QStringLiteral("c"));
    QProcess *plantee = lancer(programme);
    VERIFIER_ATTENTE(attendreServeur(programme), plantee);
    ::kill(pid_t(plantee->processId()), SIGKILL); // leaves its socket and lock behind
    VERIFIER_ATTENTE(attendreFin(plantee, 5000), plantee);
    QProcess *suivante = lancer(programme);
    // A start after a crash runs and listens.
    VERIFIER_ATTENTE(attendreServeur(programme), suivante);
    verifierRelais(programme, suivante);
}

void TestInstance::casseIgnoree()
{
    // The same program file named with other letter cases is the same program.
    QCOMPARE(InstanceUnique(QStringLiteral("/x/Lecon/LECON")).nomServeur(),
             InstanceUnique(QStringLiteral("/x/lecon/lecon")).nomServeur());
    QVERIFY(InstanceUnique(QStringLiteral("/x/a/lecon")).nomServeur()
            != InstanceUnique(QStringLiteral("/x/b/lecon")).nomServeur());
}

void TestInstance::environnementSansEffet_data()
{
    // What differs between the first and the second start of the same account.
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("premiere");
    QTest::addColumn<QString>("seconde");
    QTest::newRow("USER vide puis rempli") << "USER" << "" << "quelquun";
    QTest::newRow("USER autre") << "USER" << "a" << "b";
    QTest::newRow("TMPDIR manquant") << "TMPDIR" << "/nulle/part" << "/nulle/part";
    QTest::newRow("TMPDIR manquant puis absent") << "TMPDIR" << "/nulle/part" << "";
    // A runtime folder of its own named to the first start only.
    QTest::newRow("XDG_RUNTIME_DIR prive puis absent") << "XDG_RUNTIME_DIR" << "<prive>" << QString();
}

void TestInstance::environnementSansEffet()
{
    QFETCH(QString, variable);
    QFETCH(QString, premiere);
    QFETCH(QString, seconde);
    QTemporaryDir prive;
    if (premiere == "<prive>") {
        premiere = prive.path();
        QVERIFY(QFile::setPermissions(premiere, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    const QString programme = copierProgramme(QStringLiteral("env"));
    QProcess *p1 = lancer(programme, {{variable, premiere}});
    VERIFIER_ATTENTE(attendreServeur(programme), p1);
    verifierRelais(programme, p1, {{variable, seconde}});
}

void TestInstance::socketPrisParUnDossier()
{
    // A folder with something in it at the socket's place: the copy that runs
    // cannot be reached, and closing it would not help while the folder stays.
    // A later start names what is in the way instead.
    const QString programme = copierProgramme(QStringLiteral("dossier"));
    const QString socket = InstanceUnique(programme).cheminServeur();
    QVERIFY(!socket.isEmpty());
    QVERIFY(QDir().mkpath(socket + QStringLiteral("/dedans")));
    const auto nettoyer = qScopeGuard([&] { QDir(socket).removeRecursively(); });
    QProcess *p1 = lancer(programme);
    VERIFIER_ATTENTE(attendreVerrou(programme), p1);
    QProcess *p2 = lancer(programme);
    // It says so on screen and waits there; its log carries the box's text.
    VERIFIER_ATTENTE(attendreJournal(p2, "this start says so", 30000), p2);
    const QString dit = QString::fromUtf8(journal(p2));
    QVERIFY2(dit.contains(QStringLiteral("le dossier « %1 »").arg(socket)), qPrintable(dit));
    QVERIFY2(!dit.contains(QStringLiteral("Fermez-la")), qPrintable(dit));
    QVERIFY(!m_journaux[p2].contains("first paint"));
    QCOMPARE(p1->state(), QProcess::Running);
    // Nothing of the folder was taken away.
    QVERIFY(QFileInfo::exists(socket + QStringLiteral("/dedans")));
}

void TestInstance::demarragesSimultanes_data()
{
    // With the lock, or with a folder that keeps every start from taking it:
    // then the socket alone decides, and still lets one copy run. Or with a
    // runtime folder that cannot serve at all, or none: then the guard
    // moves to a place of the account's own, the same for every start.
    QTest::addColumn<QString>("scene");
    QTest::newRow("verrou libre") << "libre";
    QTest::newRow("dossier plein a la place du verrou") << "verrou bloque";
    QTest::newRow("dossiers pleins aux places du verrou et du socket") << "tout bloque";
    QTest::newRow("XDG_RUNTIME_DIR du compte en 0500, sans /run/user") << "execution 0500";
    QTest::newRow("sans dossier d'execution, lecon-<uid> pris par un autre compte") << "temporaire pris";
}

void TestInstance::demarragesSimultanes()
{
    QFETCH(QString, scene);
    const bool sceneIsolee = scene != "libre" && scene != "verrou bloque";
    if (sceneIsolee && !m_isole)
        QSKIP(k_sansIsolement);
    if (sceneIsolee && !m_droitsOrdinaires)
        QSKIP("root cannot start its copies without overriding the rights of files here");
    // No runtime folder unless the scene makes one, whatever the session has.
    QHash<QString, QString> variables{{QStringLiteral("XDG_RUNTIME_DIR"), QString()}};
    QTemporaryDir execution;
    const QString programme = copierProgramme(QStringLiteral("foule"));
    if (scene == "tout bloque")
        QVERIFY(::mkdir(QFile::encodeName(dossierExecution()).constData(), 0700) == 0);
    const QString verrou = InstanceUnique(programme).cheminVerrou();
    const QString socket = InstanceUnique(programme).cheminServeur();
    if (scene == "verrou bloque" || scene == "tout bloque")
        QVERIFY(QDir().mkpath(verrou + QStringLiteral("/dedans")));
    if (scene == "tout bloque") {
        QVERIFY2(verrou.startsWith(dossierExecution() + u'/'), qPrintable(verrou));
        QVERIFY(QDir().mkpath(socket + QStringLiteral("/dedans")));
    } else if (scene == "execution 0500") {
        QVERIFY(QFile::setPermissions(execution.path(), QFile::ReadOwner | QFile::ExeOwner));
        variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), execution.path());
    } else if (scene == "temporaire pris") {
        const QString pris = QStringLiteral("/tmp/lecon-%1").arg(::geteuid());
        QDir(pris).removeRecursively();
        QVERIFY(QDir().mkdir(pris));
        QVERIFY(donnerAUnAutreCompte(pris, 0700));
        variables.insert(QStringLiteral("TMPDIR"), QString());
    }
    const auto nettoyer = qScopeGuard([&] {
        QDir(verrou).removeRecursively();
        QDir(socket).removeRecursively();
    });
    QList<QProcess *> copies;
    for (int i = 0; i < 6; ++i)
        copies.append(lancer(programme, variables));
    const auto finies = [&] {
        return std::count_if(copies.begin(), copies.end(),
                             [](QProcess *p) { return p->state() == QProcess::NotRunning; });
    };
    QTRY_COMPARE_WITH_TIMEOUT(finies(), 5, delai(30000));
    // The last one has shown its main page: it runs until told to quit.
    QProcess *reste = *std::find_if(copies.begin(), copies.end(),
                                    [](QProcess *p) { return p->state() != QProcess::NotRunning; });
    VERIFIER_ATTENTE(attendrePremierePage(reste), reste);
    for (QProcess *p : copies) {
        if (p == reste)
            QCOMPARE(p->state(), QProcess::Running);
        else
            QCOMPARE(p->exitCode(), 0);
    }
    QCOMPARE(finies(), 5);
    // Where the runtime folder could not serve, or there is none, it runs
    // in the account's own folder.
    if (sceneIsolee)
        QVERIFY(QFileInfo::exists(dossierDuCompte() + u'/' + InstanceUnique(programme).nomServeur()));
}

void TestInstance::attendSonTourSansEcouter_data()
{
    // The place the copy waits for: its first, or the one in the cache
    // folder once the runtime folder could not serve, whose turn it keeps.
    QTest::addColumn<bool>("executionBloquee");
    QTest::newRow("premier dossier") << false;
    QTest::newRow("apres le dossier d'execution bloque") << true;
}

void TestInstance::attendSonTourSansEcouter()
{
    QFETCH(bool, executionBloquee);
    if (executionBloquee && !m_isole)
        QSKIP(k_sansIsolement);
    // Starts set up their place one at a time, under a lock on its folder.
    // Here the test holds it, as another start would: the copy waits, and
    // neither takes the instance lock nor listens until it is given back.
    const QString programme = copierProgramme(QStringLiteral("tour"));
    const auto ouvrirTour = [](const QString &dossier) {
        return ::open(QFile::encodeName(dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    };
    int execution = -1;
    const auto rendreExecution = qScopeGuard([&] {
        if (execution >= 0)
            ::close(execution);
    });
    if (executionBloquee) {
        QVERIFY(::mkdir(QFile::encodeName(dossierExecution()).constData(), 0700) == 0);
        const InstanceUnique premiere(programme);
        QVERIFY(QDir().mkpath(premiere.cheminVerrou() + QStringLiteral("/dedans")));
        QVERIFY(QDir().mkpath(premiere.cheminServeur() + QStringLiteral("/dedans")));
        execution = ouvrirTour(dossierExecution());
        QVERIFY(execution >= 0);
    }
    const QString dossier =
        executionBloquee ? dossierDuCompte() : QFileInfo(InstanceUnique(programme).cheminVerrou()).path();
    const QString nom = dossier + u'/' + InstanceUnique(programme).nomServeur();
    const QByteArray verrou = QFile::encodeName(nom + QStringLiteral(".lock"));
    int tour = ouvrirTour(dossier);
    QVERIFY(tour >= 0);
    const auto rendre = qScopeGuard([&] {
        if (tour >= 0)
            ::close(tour);
    });
    QVERIFY(::flock(tour, LOCK_EX | LOCK_NB) == 0);
    QProcess *p = lancer(programme, {{QStringLiteral("XDG_RUNTIME_DIR"), QString()}});
    VERIFIER_ATTENTE(attendreJournal(p, "waits for its turn"), p);
    // Waiting, it keeps the turn of the place it could not take, or a start
    // after it could take that one once it has become free.
    if (executionBloquee)
        QVERIFY2(::flock(execution, LOCK_EX | LOCK_NB) != 0, journal(p));
    const auto ecoute = [&] {
        QLocalSocket s;
        s.connectToServer(nom);
        return s.waitForConnected(100);
    };
    // A good while, in which a copy that went on without its turn would act.
    QVERIFY2(!QTest::qWaitFor([&] { return ecoute() || QFile::exists(QFile::decodeName(verrou)); }, delai(3000)),
             journal(p));
    // The test plays a copy that got there first, then gives the turn back:
    // the waiting copy finds it and hands over.
    const int pris = ::open(verrou.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(pris >= 0);
    const auto fermer = qScopeGuard([pris] { ::close(pris); });
    QVERIFY2(::flock(pris, LOCK_EX | LOCK_NB) == 0, journal(p));
    QLocalServer::removeServer(nom);
    QLocalServer copie;
    QVERIFY(copie.listen(nom));
    ::close(tour);
    tour = -1;
    QVERIFY2(copie.waitForNewConnection(delai(15000)), journal(p));
    QLocalSocket *connexion = copie.nextPendingConnection();
    QVERIFY(connexion->bytesAvailable() > 0 || connexion->waitForReadyRead(delai(5000)));
    QDataStream flux(connexion);
    QStringList recus;
    flux >> recus;
    QCOMPARE(recus, QStringList{QStringLiteral("un argument")});
    connexion->write("ok");
    QVERIFY(connexion->waitForBytesWritten(delai(5000)));
    VERIFIER_ATTENTE(attendreFin(p), p);
    QCOMPARE(p->exitCode(), 0);
    QVERIFY2(!m_journaux[p].contains("first paint"), journal(p));
}

void TestInstance::sansDossierPriveTourneEtLeDit()
{
    if (!m_isole)
        QSKIP(k_sansIsolement);
    // No runtime folder, and the place of the guard's folder in the cache
    // folder taken by a file.
    const QString cache = dossierDuCompte();
    QDir(cache).removeRecursively();
    QFile bouchon(cache);
    QVERIFY(bouchon.open(QIODevice::WriteOnly));
    bouchon.close();
    const auto nettoyer = qScopeGuard([&] { QFile::remove(cache); });
    const QString programme = copierProgramme(QStringLiteral("sansgarde"));
    QProcess *p = lancer(programme, {{QStringLiteral("XDG_RUNTIME_DIR"), QString()}});
    VERIFIER_ATTENTE(attendreJournal(p, "runs unguarded"), p);
    // It goes on running unguarded: past the guard, its main page is shown.
    VERIFIER_ATTENTE(attendrePremierePage(p), p);
    QCOMPARE(p->state(), QProcess::Running);
}

void TestInstance::verrouPerimeRepris_data()
{
    // What a start may find at the lock's name when no copy runs.
    QTest::addColumn<QString>("quoi");
    QTest::newRow("vide, d'un demarrage tue aussitot") << "vide";
    QTest::newRow("illisible") << "illisible";
    QTest::newRow("processus disparu") << "disparu";
    QTest::newRow("lien pendant") << "lien-pendant";
    QTest::newRow("lien vers un fichier") << "lien-fichier";
    QTest::newRow("tube") << "tube";
    QTest::newRow("dossier vide") << "dossier";
}

void TestInstance::verrouPerimeRepris()
{
    QFETCH(QString, quoi);
    const QString programme = copierProgramme(QStringLiteral("perime"));
    const QString verrou = InstanceUnique(programme).cheminVerrou();
    QVERIFY(!verrou.isEmpty());
    const QString ailleurs = m_dossier->filePath(QStringLiteral("ailleurs"));
    QFile::remove(ailleurs);
    const auto ecrire = [](const QString &chemin, const QByteArray &octets) {
        QFile f(chemin);
        return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
    };
    if (quoi == "vide")
        QVERIFY(ecrire(verrou, {}));
    else if (quoi == "illisible")
        QVERIFY(ecrire(verrou, QByteArray("\xff\xfe\x00garbage\n\n\x7f", 14)));
    else if (quoi == "disparu")
        QVERIFY(ecrire(verrou, "2147483646\nlecon\nhost\n"));
    else if (quoi == "lien-pendant")
        QVERIFY(QFile::link(ailleurs, verrou));
    else if (quoi == "lien-fichier") {
        QVERIFY(ecrire(ailleurs, "a file of the teacher's\n"));
        QVERIFY(QFile::link(ailleurs, verrou));
    } else if (quoi == "tube")
        QVERIFY(::mkfifo(QFile::encodeName(verrou).constData(), 0600) == 0);
    else
        QVERIFY(QDir().mkdir(verrou));

    QProcess *premiere = lancer(programme);
    VERIFIER_ATTENTE(attendrePremierePage(premiere), premiere);
    VERIFIER_ATTENTE(attendreServeur(programme), premiere);
    verifierRelais(programme, premiere);
    if (QTest::currentTestFailed())
        return;
    // A link is never followed: what it led to is as it was.
    if (quoi == "lien-pendant")
        QVERIFY(!QFileInfo::exists(ailleurs));
    if (quoi == "lien-fichier") {
        QFile f(ailleurs);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("a file of the teacher's\n"));
    }
    QVERIFY(QFileInfo(verrou).isFile() && !QFileInfo(verrou).isSymLink());
}

void TestInstance::dossierPleinALaPlaceDuVerrou()
{
    // Something the program cannot take away: the first start runs unguarded
    // and says so, but still listens, so the next ones hand over to it.
    const QString programme = copierProgramme(QStringLiteral("plein"));
    const QString verrou = InstanceUnique(programme).cheminVerrou();
    QVERIFY(QDir().mkpath(verrou + QStringLiteral("/dedans")));
    const auto nettoyer = qScopeGuard([&] { QDir(verrou).removeRecursively(); });
    QProcess *p = lancer(programme);
    VERIFIER_ATTENTE(attendreJournal(p, "runs unguarded"), p);
    VERIFIER_ATTENTE(attendrePremierePage(p), p);
    // Two starts while the folder stays, and one once it has been taken
    // away: that one finds the lock free, and hands over all the same.
    for (int suivantes = 1; suivantes <= 3; ++suivantes) {
        if (suivantes == 3) {
            QVERIFY(QFileInfo::exists(verrou + QStringLiteral("/dedans")));
            QVERIFY(QDir(verrou).removeRecursively());
        }
        QProcess *suivante = nullptr;
        verifierRelais(programme, p, {}, &suivante);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!m_journaux[suivante].contains("first paint"), journal(suivante));
        // The running copy took each start's arguments and came to the front.
        VERIFIER_ATTENTE(QTest::qWaitFor([&] { return QByteArray(journal(p)).count(k_relaye) == suivantes; },
                                         delai(5000)),
                         p);
    }
    QCOMPARE(p->state(), QProcess::Running);
}

void TestInstance::copieQuiNeRepondPasLeDitALEcran()
{
    // A copy that holds the lock and never answers (hung, or stopped).
    const QString programme = copierProgramme(QStringLiteral("muette"));
    const QString verrou = InstanceUnique(programme).cheminVerrou();
    const int fd = ::open(QFile::encodeName(verrou).constData(), O_RDWR | O_CREAT, 0600);
    QVERIFY(fd >= 0);
    const auto fermer = qScopeGuard([fd] { ::close(fd); });
    QVERIFY(::flock(fd, LOCK_EX | LOCK_NB) == 0);
    QProcess *p = lancer(programme);
    VERIFIER_ATTENTE(attendreJournal(p, "did not answer; this start says so", 30000), p);
    // The message box waits for the teacher: the start has not ended, and
    // has shown nothing of the lesson.
    QCOMPARE(p->state(), QProcess::Running);
    QVERIFY(!m_journaux[p].contains("first paint"));
}

void TestInstance::copieQuiPrendSansRepondreLeDitALEcran()
{
    // A copy that holds the lock and takes the connection, but never answers
    // (hung once its windows were made). Played here by the test itself.
    const QString programme = m_dossier->filePath(QStringLiteral("prend/lecon"));
    InstanceUnique seconde(programme);
    const QByteArray verrou = QFile::encodeName(seconde.cheminVerrou());
    const auto nettoyer = qScopeGuard([&] { QFile::remove(seconde.cheminVerrou()); });
    const int fd = ::open(verrou.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    const auto fermer = qScopeGuard([fd] { ::close(fd); });
    QVERIFY(::flock(fd, LOCK_EX | LOCK_NB) == 0);
    QLocalServer::removeServer(seconde.cheminServeur());
    QLocalServer copie;
    QVERIFY(copie.listen(seconde.cheminServeur()));

    QStringList boites;
    definirObservateurErreurs([&](const QString &texte) { boites.append(texte); });
    const auto oublier = qScopeGuard([] { definirObservateurErreurs({}); });
    seconde.definirAttenteReponse(300);
    QVERIFY(seconde.confierAInstanceExistante({QStringLiteral("un argument")}));
    // The copy had the arguments; the start that got no answer says so.
    QVERIFY(copie.waitForNewConnection(delai(5000)));
    QLocalSocket *connexion = copie.nextPendingConnection();
    QVERIFY(connexion->bytesAvailable() > 0 || connexion->waitForReadyRead(delai(5000)));
    QDataStream flux(connexion);
    QStringList recus;
    flux >> recus;
    QCOMPARE(recus, QStringList{QStringLiteral("un argument")});
    QCOMPARE(boites.size(), 1);
    QVERIFY2(boites.first().contains(QStringLiteral("ne répond pas")), qPrintable(boites.first()));
}

void TestInstance::verrouSansDroits_data()
{
    // A lock file in the account's own folder that its copies may not open:
    // left without rights, or put there by another account; with or without
    // a copy that runs on it (its rights taken away while it ran).
    QTest::addColumn<bool>("autreCompte");
    QTest::addColumn<bool>("copieEnMarche");
    QTest::newRow("sans droits") << false << false;
    QTest::newRow("d'un autre compte") << true << false;
    QTest::newRow("sans droits, une copie en marche") << false << true;
    QTest::newRow("d'un autre compte, une copie en marche") << true << true;
}

void TestInstance::verrouSansDroits()
{
    QFETCH(bool, autreCompte);
    QFETCH(bool, copieEnMarche);
    if (autreCompte && ::geteuid() != 0)
        QSKIP("only root can give a file to another account");
    if (!m_droitsOrdinaires)
        QSKIP("root cannot start its copies without overriding the rights of files here");
    const QString programme = copierProgramme(QStringLiteral("sansdroits"));
    const QByteArray verrou = QFile::encodeName(InstanceUnique(programme).cheminVerrou());
    QVERIFY(!verrou.isEmpty());
    const auto retirerDroits = [&] {
        if (autreCompte)
            return ::chown(verrou.constData(), 65534, 65534) == 0 && ::chmod(verrou.constData(), 0600) == 0;
        return ::chmod(verrou.constData(), 0) == 0;
    };
    QProcess *premiere = nullptr;
    if (copieEnMarche) {
        premiere = lancer(programme);
        VERIFIER_ATTENTE(attendreServeur(programme), premiere);
        QVERIFY(retirerDroits());
    } else {
        // What a copy killed long ago left: its process number.
        QFile f(QFile::decodeName(verrou));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("2147483646\n") > 0);
        f.close();
        QVERIFY(retirerDroits());
        premiere = lancer(programme);
        VERIFIER_ATTENTE(attendrePremierePage(premiere), premiere);
        VERIFIER_ATTENTE(attendreServeur(programme), premiere);
    }
    // One lesson at a time: the next start hands over and ends.
    verifierRelais(programme, premiere);
    if (QTest::currentTestFailed())
        return;
    const QByteArray dit = journal(premiere);
    QVERIFY2(!dit.contains("unguarded"), dit.constData());
}

void TestInstance::repriseDansLeJournal_data()
{
    // What came before a start that finds the lock free: only a copy that
    // did not end normally left a lock to take over.
    QTest::addColumn<QString>("avant");
    QTest::addColumn<bool>("repriseDite");
    QTest::newRow("premier demarrage") << "rien" << false;
    QTest::newRow("apres une fin normale") << "fin normale" << false;
    QTest::newRow("apres une copie tuee") << "copie tuee" << true;
    QTest::newRow("apres un demarrage tue aussitot") << "demarrage tue" << false;
}

void TestInstance::repriseDansLeJournal()
{
    QFETCH(QString, avant);
    QFETCH(bool, repriseDite);
    const QString programme = m_dossier->filePath(QStringLiteral("journal/lecon"));
    const QString verrou = InstanceUnique(programme).cheminVerrou();
    QFile::remove(verrou);
    const auto nettoyer = qScopeGuard([&] { QFile::remove(verrou); });
    if (avant == "fin normale") {
        InstanceUnique precedente(programme);
        QVERIFY(!precedente.confierAInstanceExistante({}));
    } else if (avant != "rien") {
        // A killed copy's process number, or nothing from a start killed
        // before it wrote it.
        const QByteArray contenu = avant == "copie tuee" ? "2147483646\n" : "";
        QFile f(verrou);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(contenu), contenu.size());
    }
    QLoggingCategory::setFilterRules(QStringLiteral("lecon.instance.info=true"));
    g_journalInstance.clear();
    const QtMessageHandler avantNous = qInstallMessageHandler(retenirJournal);
    const auto rendre = qScopeGuard([avantNous] { qInstallMessageHandler(avantNous); });
    InstanceUnique garde(programme);
    QVERIFY(!garde.confierAInstanceExistante({}));
    const bool dite = !g_journalInstance.filter(QStringLiteral("took over")).isEmpty();
    QVERIFY2(dite == repriseDite, qPrintable(g_journalInstance.join(u'\n')));
}

void TestInstance::cleanup()
{
    for (auto &p : m_processus) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
        // A killed copy leaves its socket and lock where it ran.
        const InstanceUnique garde(p->program());
        for (const QString &dossier : {QFileInfo(garde.cheminVerrou()).path(), dossierDuCompte()}) {
            QFile::remove(dossier + u'/' + garde.nomServeur());
            QFile::remove(dossier + u'/' + garde.nomServeur() + QStringLiteral(".lock"));
        }
    }
    m_processus.clear();
    m_journaux.clear();
    if (m_isole) {
        QDir(dossierExecution()).removeRecursively();
        QDir(QStringLiteral("/tmp/lecon-%1").arg(::geteuid())).removeRecursively();
    }
}

QTEST_GUILESS_MAIN(TestInstance)
#include "tst_instance.moc"
