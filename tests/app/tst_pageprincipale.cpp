// The main page's creation step: "param.ini" read or made, its values shared, its hover colour.
#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "CopieProgramme.h"
#include "DroitsOrdinaires.h"
#include "FichiersEssai.h"
#include "ProgrammeTest.h"
#include "app/TFPagePrincipale.h"
#include "app/TFPagePrincipale2.h"
#include "shell/BoutonImage.h"
#include "shell/Services.h"

// Each slot starts its own ProgrammeTest. It reads the pages through FPagePrincipale and
// FPagePrincipale2 once demarrer has run.
class TestPagePrincipale : public QObject
{
    Q_OBJECT
private slots:
    void parametresParDefautSansFichier();
    void ligneDeParametreInvalideGardeLesDefauts();
    void reglagesIllisiblesGardesEtDits_data();
    void reglagesIllisiblesGardesEtDits();
    void demarrageDUnAutreCompteGardeSesReglages();
    void colorerBoutonCouleurChaude();
};

void TestPagePrincipale::parametresParDefautSansFichier()
{
    ProgrammeTest programme;
    programme.demarrer();
    QFile f(programme.repertoire() + QStringLiteral("param.ini"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // With no file, the defaults are written one per line with CRLF endings, in this order: the
    // page's x and y, then the background, font and white colours.
    QCOMPARE(f.readAll(), QByteArray("0\r\n0\r\n32768\r\n255\r\n16777215\r\n"));
    QCOMPARE(FPagePrincipale->services().CouleurFond, 32768);
    QCOMPARE(FPagePrincipale->services().CouleurPolice, 255);
    QCOMPARE(FPagePrincipale->services().CouleurBlanc, 0xFFFFFF);
    QCOMPARE(FPagePrincipale->PanelPage->pos(), QPoint(0, 0));
    // 32768 is 0x008000, and the palette shows it as green 128, so the background colour reaches
    // the window.
    QCOMPARE(FPagePrincipale->palette().color(QPalette::Window), QColor(0, 128, 0));
    QCOMPARE(FPagePrincipale->services().CurseurSurligneur5, 8);
    QCOMPARE(FPagePrincipale2->labelTitre->text(), QStringLiteral(" Leçon 16 page 31 démonstration "));
}

void TestPagePrincipale::ligneDeParametreInvalideGardeLesDefauts()
{
    ProgrammeTest programme;
    programme.ecrireParam("40\r\n30\r\n255\r\nabc\r\n16777215\r\n");
    programme.demarrer();
    // The message is given once and names only the folder (through dirName), not its full path.
    QCOMPARE(programme.erreurs, QStringList{QStringLiteral("'abc' n'est pas une valeur entière correcte dans « %1/param.ini ».")
                                                .arg(QDir(programme.repertoire()).dirName())});
    // What was read stays; the rest takes the defaults, and the lesson goes on.
    QCOMPARE(FPagePrincipale->services().CouleurFond, 255);
    // The fourth line, 'abc', is rejected, so the font keeps its default 255. The third line's 255
    // has already become the background.
    QCOMPARE(FPagePrincipale->services().CouleurPolice, 255);
    QCOMPARE(FPagePrincipale->PanelPage->pos(), QPoint(40, 30));
    QCOMPARE(FPagePrincipale->services().NumLecon, QStringLiteral("16"));
    // The second page takes the same offset as the first.
    QCOMPARE(FPagePrincipale2->PanelPage->pos(), QPoint(40, 30));
    QFile f(programme.repertoire() + QStringLiteral("param.ini"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY2(f.readAll().contains("abc"), "the teacher's file is not rewritten");
}

void TestPagePrincipale::reglagesIllisiblesGardesEtDits_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("cause"); // none: not read at all
    // A shared install: the teacher's settings, that a pupil's start may not read.
    QTest::newRow("fichier d'un autre compte") << "autre" << QStringLiteral("accès au fichier refusé");
    // The link points to itself, so opening it fails on the chain of links. This is the only scene
    // that can run without root.
    QTest::newRow("boucle de liens") << "boucle" << QStringLiteral("trop de liens symboliques en chaîne");
    // A pupil's link to a file of the teacher's, in her folder open to all.
    QTest::newRow("lien d'un autre compte") << "lien" << QString();
}

void TestPagePrincipale::reglagesIllisiblesGardesEtDits()
{
    QFETCH(QString, scene);
    QFETCH(QString, cause);
    // Root is needed to give a file or a link to another account.
    if (::geteuid() != 0 && scene != "boucle")
        QSKIP("needs root: only root can give a file or a link to another account");
    ProgrammeTest programme;
    const QString chemin = programme.repertoire() + QStringLiteral("param.ini");
    // The folder is writable by all only in the link scene, where any account could have placed
    // the link. Otherwise it is only group-writable.
    QVERIFY(::chmod(QFile::encodeName(programme.repertoire()).constData(), scene == "lien" ? 0777 : 0775) == 0);
    if (scene == "boucle") {
        QVERIFY(QFile::link(QStringLiteral("param.ini"), chemin));
    } else if (scene == "lien") {
        const QString notes = programme.repertoire() + QStringLiteral("notes.txt");
        QVERIFY(ecrire(notes, "secret\r\n"));
        QVERIFY(::chmod(QFile::encodeName(notes).constData(), 0600) == 0);
        QVERIFY(QFile::link(QStringLiteral("notes.txt"), chemin));
        // lchown changes the link's owner, not that of notes.txt. The target stays with the
        // account that wrote it, in mode 0600.
        QVERIFY(::lchown(QFile::encodeName(chemin).constData(), k_autreCompte, k_autreCompte) == 0);
    } else {
        programme.ecrireParam("7\r\n9\r\n32768\r\n255\r\n16777215\r\n");
        // Non-default values, so reading them would show on the page's position. The file is then
        // given to the other account, readable by its owner only.
        QVERIFY(donnerAUnAutreCompte(chemin, 0600));
    }
    // Taken before the start, so the later comparison shows the file was neither rewritten nor
    // touched.
    const EtatFichier avant = etatFichier(chemin);
    {
        // The capabilities are dropped only around demarrer. Leaving the block restores them
        // before the file is inspected.
        DroitsOrdinaires droits;
        QVERIFY(droits.actifs());
        programme.demarrer();
    }
    // Said once, in words, naming the file.
    QCOMPARE(programme.erreurs,
             QStringList{(cause.isEmpty() ? messageReglagesNonLus(programme.repertoire())
                                          : messageReglagesIllisibles(programme.repertoire(), cause))
                         + u'.'});
    // The lesson runs on the default settings, and the file is left as it was.
    QCOMPARE(FPagePrincipale->PanelPage->pos(), QPoint(0, 0));
    QCOMPARE(FPagePrincipale->services().CouleurFond, 32768);
    QCOMPARE(FPagePrincipale->services().CouleurPolice, 255);
    QCOMPARE(FPagePrincipale->palette().color(QPalette::Window), QColor(0, 128, 0));
    QCOMPARE(FPagePrincipale2->PanelPage->pos(), QPoint(0, 0));
    QCOMPARE(etatFichier(chemin), avant);
    // No other file appears beside it, neither a copy nor a replacement. entryList sorts by name,
    // so notes.txt comes first.
    QStringList fichiers{QStringLiteral("param.ini")};
    if (scene == "lien")
        fichiers.prepend(QStringLiteral("notes.txt"));
    QCOMPARE(QDir(programme.repertoire()).entryList(QDir::Files | QDir::System | QDir::Hidden), fichiers);
}

void TestPagePrincipale::demarrageDUnAutreCompteGardeSesReglages()
{
    if (::geteuid() != 0)
        QSKIP("needs root: only root can give a file to another account");
    // Needs CAP_SETPCAP, so that the copy can run without the administrator's capabilities.
    if (!copiesAuxDroitsOrdinaires())
        QSKIP("root cannot start its copies without overriding the rights of files here");
    // The real program, started by a pupil's account in a shared install:
    // the folder is the administrator's, open to the pupils' group; the
    // settings are the teacher's, closed to everyone else.
    QTemporaryDir racine;
    const QString dossier = racine.filePath(QStringLiteral("lecon"));
    // LECON_EXE is the built program; the copy runs from a folder whose owner and rights the test
    // controls.
    const QString executable = copierProgramme(QStringLiteral(LECON_EXE), dossier);
    QVERIFY(::chmod(QFile::encodeName(dossier).constData(), 0775) == 0);
    const QString chemin = dossier + QStringLiteral("/param.ini");
    QVERIFY(ecrire(chemin, "7\r\n9\r\n32768\r\n255\r\n16777215\r\n"));
    QVERIFY(donnerAUnAutreCompte(chemin, 0600));
    const EtatFichier avant = etatFichier(chemin);

    QProcess copie;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Turns on the debug category, so that the first paint of the main page is written to stderr.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("lecon.demarrage.debug=true"));
    copie.setProcessEnvironment(env);
    // The modifier must be set before start, because it acts inside the child before exec.
    lancerAuxDroitsOrdinaires(copie);
    copie.start(executable, {});
    // Returns at once when nothing runs. That lets it be called at 165 and again by the guard on
    // any early return from a failed check.
    const auto arreter = [&] {
        if (copie.state() == QProcess::NotRunning)
            return;
        copie.kill();
        copie.waitForFinished(10000);
    };
    const auto garde = qScopeGuard(arreter);
    QVERIFY2(copie.waitForStarted(10000), qPrintable(copie.errorString()));
    // Its error box (which nobody answers here) or, without one, its main page.
    const QByteArray boite =
        (messageReglagesIllisibles(dossier, QStringLiteral("accès au fichier refusé")) + u'.').toUtf8();
    QByteArray journal;
    const QDeadlineTimer limite(30000);
    // Stops at the error box's text, at the main page's first paint, after 30 s, or when the copy
    // ends.
    while (!journal.contains(boite) && !journal.contains("first paint of TFPagePrincipale") && !limite.hasExpired()
           && copie.state() != QProcess::NotRunning) {
        // The short wait keeps the deadline and the process state checked often.
        copie.waitForReadyRead(100);
        journal += copie.readAllStandardError();
    }
    arreter();
    // Collects what stderr still held when the copy was stopped.
    journal += copie.readAllStandardError();
    QCOMPARE(etatFichier(chemin), avant);
    // Only the copied program, its texts and the untouched settings are there, so the start
    // created nothing in the folder.
    QCOMPARE(QDir(dossier).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("lecon"), QStringLiteral("param.ini"), QStringLiteral("textes")}));
    // On failure, the log itself is shown.
    QVERIFY2(journal.contains(boite), journal.constData());
}

void TestPagePrincipale::colorerBoutonCouleurChaude()
{
    ProgrammeTest programme;
    programme.demarrer();
    auto *b = FPagePrincipale->findChild<BoutonImage *>(QStringLiteral("btnMots"));
    QCOMPARE(b->couleurNormale(), 0xFFFFFF);
    QCOMPARE(b->couleurChaude(), 0xFFFFF0);
    // versQColor takes the low byte as red, so 0xFFFFF0 gives red 240 with green and blue 255.
    QCOMPARE(versQColor(b->couleurChaude()), QColor(240, 255, 255));
}

QTEST_MAIN(TestPagePrincipale)
#include "tst_pageprincipale.moc"
