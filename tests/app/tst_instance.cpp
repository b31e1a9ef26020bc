#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>

#include "shell/InstanceUnique.h"

// Starts of the real program, as separate processes.
class TestInstance : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void secondeInstanceSeRetireEtLaPremiereReste();
    void copieDansUnAutreDossierTourneSeule();
    void socketAbandonneNeBloquePas();
    void casseIgnoree();
    void cleanup();

private:
    QString copierProgramme(const QString &sousDossier);
    QProcess *lancer(const QString &programme);
    bool attendreServeur(const QString &programme);

    QTemporaryDir m_dossier;
    std::vector<std::unique_ptr<QProcess>> m_processus;
};

void TestInstance::initTestCase()
{
    QVERIFY(QFile::exists(QStringLiteral(LECON_EXE)));
}

QString TestInstance::copierProgramme(const QString &sousDossier)
{
    const QString dossier = m_dossier.filePath(sousDossier);
    QDir().mkpath(dossier);
    const QString cible = dossier + QStringLiteral("/lecon");
    QFile::remove(cible);
    QFile::copy(QStringLiteral(LECON_EXE), cible);
    QFile(cible).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Lesson data beside it, so start-up shows no error box.
    const QDir source(qEnvironmentVariable("LECON_SOURCE_DIR") + QStringLiteral("/textes"));
    QDir().mkpath(dossier + QStringLiteral("/textes"));
    for (const QString &nom : source.entryList(QDir::Files))
        QFile::copy(source.filePath(nom), dossier + QStringLiteral("/textes/") + nom);
    return cible;
}

QProcess *TestInstance::lancer(const QString &programme)
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p->setProcessEnvironment(env);
    p->setProgram(programme);
    p->setArguments({QStringLiteral("un argument")});
    p->start();
    p->waitForStarted();
    m_processus.push_back(std::move(p));
    return m_processus.back().get();
}

bool TestInstance::attendreServeur(const QString &programme)
{
    const QString nom = InstanceUnique(programme).nomServeur();
    QDeadlineTimer limite(10000);
    while (!limite.hasExpired()) {
        QLocalSocket s;
        s.connectToServer(nom);
        if (s.waitForConnected(200)) {
            s.disconnectFromServer();
            return true;
        }
        QTest::qWait(100);
    }
    return false;
}

void TestInstance::secondeInstanceSeRetireEtLaPremiereReste()
{
    const QString programme = copierProgramme(QStringLiteral("a"));
    QProcess *premiere = lancer(programme);
    QVERIFY(attendreServeur(programme));
    QProcess *seconde = lancer(programme);
    QVERIFY(seconde->waitForFinished(10000));
    QCOMPARE(seconde->exitStatus(), QProcess::NormalExit);
    QCOMPARE(seconde->exitCode(), 0);
    QCOMPARE(premiere->state(), QProcess::Running);
}

void TestInstance::copieDansUnAutreDossierTourneSeule()
{
    const QString a = copierProgramme(QStringLiteral("a"));
    const QString b = copierProgramme(QStringLiteral("b"));
    lancer(a);
    QVERIFY(attendreServeur(a));
    QProcess *autre = lancer(b);
    QVERIFY(attendreServeur(b));
    QCOMPARE(autre->state(), QProcess::Running);
}

void TestInstance::socketAbandonneNeBloquePas()
{
    const QString programme = copierProgramme(QStringLiteral("c"));
    QProcess *plantee = lancer(programme);
    QVERIFY(attendreServeur(programme));
    ::kill(pid_t(plantee->processId()), SIGKILL); // leaves its socket and lock behind
    QVERIFY(plantee->waitForFinished(5000));
    QProcess *suivante = lancer(programme);
    QVERIFY2(attendreServeur(programme), "a start after a crash runs and listens");
    QCOMPARE(suivante->state(), QProcess::Running);
    QProcess *encore = lancer(programme);
    QVERIFY(encore->waitForFinished(10000));
    QCOMPARE(encore->exitCode(), 0);
}

void TestInstance::casseIgnoree()
{
    // The same program file named with other letter cases is the same program.
    QCOMPARE(InstanceUnique(QStringLiteral("/x/Lecon/LECON")).nomServeur(),
             InstanceUnique(QStringLiteral("/x/lecon/lecon")).nomServeur());
    QVERIFY(InstanceUnique(QStringLiteral("/x/a/lecon")).nomServeur()
            != InstanceUnique(QStringLiteral("/x/b/lecon")).nomServeur());
}

void TestInstance::cleanup()
{
    for (auto &p : m_processus) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
    m_processus.clear();
}

QTEST_GUILESS_MAIN(TestInstance)
#include "tst_instance.moc"
