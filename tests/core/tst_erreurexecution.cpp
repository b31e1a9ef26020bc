#include "core/ErreurExecution.h"

#include <QFile>
#include <QRegularExpression>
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
    void texteNommeLeFichier_data();
    void texteNommeLeFichier();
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
    // A number without a message of its own is said in words; its number stays in code().
    QTest::newRow("E/S 32") << 3 << QStringLiteral("Erreur de lecture ou d'écriture du fichier") << es << 32;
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
    // The others in words, never as a number.
    QTest::newRow("EIO") << EIO << QStringLiteral("Erreur matérielle de lecture ou d'écriture");
    QTest::newRow("ENOTDIR") << ENOTDIR << QStringLiteral("Un élément du chemin n'est pas un dossier");
    QTest::newRow("ELOOP") << ELOOP << QStringLiteral("Trop de liens symboliques en chaîne");
    QTest::newRow("EISDIR") << EISDIR << QStringLiteral("Un dossier se trouve à la place du fichier");
    QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << QStringLiteral("Nom de fichier trop long");
    QTest::newRow("EMFILE") << EMFILE << QStringLiteral("Trop de fichiers ouverts");
    QTest::newRow("ENFILE") << ENFILE << QStringLiteral("Trop de fichiers ouverts");
    QTest::newRow("EBUSY") << EBUSY << QStringLiteral("Fichier occupé");
    QTest::newRow("ETXTBSY") << ETXTBSY << QStringLiteral("Fichier occupé");
    QTest::newRow("EXDEV, sans mots a lui") << EXDEV << QStringLiteral("Erreur de lecture ou d'écriture du fichier");
    QTest::newRow("numero inconnu") << 9999 << QStringLiteral("Erreur de lecture ou d'écriture du fichier");
}

void TestErreurExecution::depuisErrno()
{
    QFETCH(int, numero);
    QFETCH(QString, message);
    const ErreurExecution erreur = erreurDepuisErrno(numero);
    QCOMPARE(erreur.message(), message);
    QCOMPARE(erreur.nature(), Nature::EntreeSortie);
    static const QRegularExpression chiffre(QStringLiteral("[0-9]"));
    QVERIFY2(!erreur.message().contains(chiffre), qPrintable(erreur.message()));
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

void TestErreurExecution::texteNommeLeFichier_data()
{
    QTest::addColumn<int>("quelle");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("texte");

    QTest::newRow("sans fichier") << 0 << "Fichier introuvable" << "Fichier introuvable";
    QTest::newRow("texte de la lecon") << 1 << "Fichier introuvable"
                                       << QStringLiteral("Fichier introuvable : « textes/16 mots N1.txt »");
    QTest::newRow("en mots") << 2 << QStringLiteral("Trop de liens symboliques en chaîne")
                             << QStringLiteral("Trop de liens symboliques en chaîne : « lecon/param.ini »");
    QTest::newRow("conversion") << 3 << QStringLiteral("'abc' n'est pas une valeur entière correcte")
                                << QStringLiteral("'abc' n'est pas une valeur entière correcte dans « lecon/param.ini »");
    QTest::newRow("pourcent dans la ligne lue")
        << 4 << QStringLiteral("'%1' n'est pas une valeur entière correcte")
        << QStringLiteral("'%1' n'est pas une valeur entière correcte dans « lecon/param.ini »");
    // The routine nearest the file named it first; a caller does not rename it.
    QTest::newRow("le premier fichier reste") << 5 << QStringLiteral("Accès au fichier refusé")
                                              << QStringLiteral("Accès au fichier refusé : « textes/16 mots N1.txt »");
}

void TestErreurExecution::texteNommeLeFichier()
{
    QFETCH(int, quelle);
    QFETCH(QString, message);
    QFETCH(QString, texte);

    const QString texteLecon = QStringLiteral("/opt/lecon/textes/16 mots N1.txt");
    const QString param = QStringLiteral("/opt/lecon/param.ini");
    const ErreurExecution erreurs[] = {
        ErreurExecution::fichierIntrouvable(),
        ErreurExecution::fichierIntrouvable().concernant(texteLecon),
        erreurDepuisErrno(ELOOP).concernant(param),
        ErreurExecution::conversionEntier("abc").concernant(param),
        ErreurExecution::conversionEntier("%1").concernant(param),
        ErreurExecution::accesRefuse().concernant(texteLecon).concernant(param),
    };
    const ErreurExecution &erreur = erreurs[quelle];
    QCOMPARE(erreur.message(), message);
    QCOMPARE(erreur.texte(), texte);
}

QTEST_GUILESS_MAIN(TestErreurExecution)
#include "tst_erreurexecution.moc"
