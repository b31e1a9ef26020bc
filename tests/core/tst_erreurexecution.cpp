#include "core/ErreurExecution.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using Nature = ErreurExecution::Nature;

class TestErreurExecution : public QObject
{
    Q_OBJECT

private slots:
    void fabriques_data();
    void fabriques();
    void messageBoiteErreur_data();
    void messageBoiteErreur();
    void depuisErrno_data();
    void depuisErrno();
    void depuisFichierSansNumero();
};

void TestErreurExecution::fabriques_data()
{
    QTest::addColumn<int>("quelle");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("nature");
    QTest::addColumn<int>("code");

    const int es = int(Nature::EntreeSortie);
    QTest::newRow("introuvable") << 0 << "Fichier introuvable" << es << 2;
    QTest::newRow("refuse") << 1 << "Accès au fichier refusé" << es << 5;
    QTest::newRow("disque plein") << 2 << "Disque plein" << es << 101;
    QTest::newRow("E/S 32") << 3 << "Erreur E/S 32" << es << 32;
    QTest::newRow("conversion") << 4 << "'vert' n'est pas une valeur entière correcte"
                                << int(Nature::Conversion) << 0;
    QTest::newRow("conversion vide") << 5 << "'' n'est pas une valeur entière correcte"
                                     << int(Nature::Conversion) << 0;
    QTest::newRow("E/S numero connu") << 6 << "Fichier introuvable" << es << 2;
}

void TestErreurExecution::fabriques()
{
    QFETCH(int, quelle);
    QFETCH(QString, message);
    QFETCH(int, nature);
    QFETCH(int, code);

    const ErreurExecution erreurs[] = {
        ErreurExecution::fichierIntrouvable(),     ErreurExecution::accesRefuse(),
        ErreurExecution::disquePlein(),            ErreurExecution::entreeSortie(32),
        ErreurExecution::conversionEntier("vert"), ErreurExecution::conversionEntier(""),
        ErreurExecution::entreeSortie(2),
    };
    const ErreurExecution &erreur = erreurs[quelle];
    QCOMPARE(erreur.message(), message);
    QCOMPARE(int(erreur.nature()), nature);
    QCOMPARE(erreur.code(), code);
    QCOMPARE(QString::fromUtf8(erreur.what()), message);
}

void TestErreurExecution::messageBoiteErreur_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("affiche");

    QTest::newRow("lettre") << "Fichier introuvable" << "Fichier introuvable.";
    QTest::newRow("chiffre") << "Erreur E/S 32" << "Erreur E/S 32.";
    QTest::newRow("conversion") << "'x' n'est pas une valeur entière correcte"
                                << "'x' n'est pas une valeur entière correcte.";
    QTest::newRow("accent final") << "Accès au fichier refusé" << "Accès au fichier refusé.";
    QTest::newRow("point") << "Fini." << "Fini.";
    QTest::newRow("exclamation") << "Fini !" << "Fini !";
    QTest::newRow("tiret avant le point") << "a-" << "a-";
    QTest::newRow("barre apres le point") << "a/" << "a/.";
    QTest::newRow("apostrophe") << "'40 '" << "'40 '";
    QTest::newRow("espace") << "a " << "a ";
    QTest::newRow("vide") << "" << "";
}

void TestErreurExecution::messageBoiteErreur()
{
    QFETCH(QString, message);
    QFETCH(QString, affiche);
    QCOMPARE(::messageBoiteErreur(message), affiche);
}

void TestErreurExecution::depuisErrno_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("message");

    QTest::newRow("ENOENT") << ENOENT << "Fichier introuvable";
    QTest::newRow("EACCES") << EACCES << "Accès au fichier refusé";
    QTest::newRow("EPERM") << EPERM << "Accès au fichier refusé";
    QTest::newRow("EROFS") << EROFS << "Accès au fichier refusé";
    QTest::newRow("ENOSPC") << ENOSPC << "Disque plein";
    QTest::newRow("EDQUOT") << EDQUOT << "Disque plein";
    QTest::newRow("EFBIG") << EFBIG << "Disque plein";
    QTest::newRow("EIO") << EIO << QStringLiteral("Erreur E/S %1").arg(EIO);
    QTest::newRow("ENOTDIR") << ENOTDIR << QStringLiteral("Erreur E/S %1").arg(ENOTDIR);
}

void TestErreurExecution::depuisErrno()
{
    QFETCH(int, numero);
    QFETCH(QString, message);
    const ErreurExecution erreur = erreurDepuisErrno(numero);
    QCOMPARE(erreur.message(), message);
    QCOMPARE(erreur.nature(), Nature::EntreeSortie);
}

void TestErreurExecution::depuisFichierSansNumero()
{
    // Without errno, the device's state decides: missing, or present but not
    // openable as a file (a folder).
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());

    QFile absent(dossier.filePath("absent.txt"));
    QVERIFY(!absent.open(QIODevice::ReadOnly));
    QCOMPARE(erreurDepuisFichier(absent, 0).message(), QStringLiteral("Fichier introuvable"));

    QFile leDossier(dossier.path());
    QVERIFY(!leDossier.open(QIODevice::ReadOnly));
    QCOMPARE(erreurDepuisFichier(leDossier, 0).message(), QStringLiteral("Accès au fichier refusé"));

    // A system number, when known, takes precedence.
    QCOMPARE(erreurDepuisFichier(leDossier, ENOSPC).message(), QStringLiteral("Disque plein"));
}

QTEST_GUILESS_MAIN(TestErreurExecution)
#include "tst_erreurexecution.moc"
