/*
 * Checks the ErreurExecution error type and its helpers. Each factory must give a fixed message, a
 * nature and a numeric code, and what() must return the message in UTF-8. messageBoiteErreur adds
 * a final period depending on the message's last character, and erreurDepuisErrno turns system
 * error numbers into messages in words that contain no digit. concernant ties a path to an error,
 * and texte() shows it as the path's last two components; the first path given is the one kept.
 */
#include "core/ErreurExecution.h"

#include <QRegularExpression>
#include <QTest>

#include <cerrno>

using Nature = ErreurExecution::Nature;

// Registered so ErreurExecution values can fill a test column; QFETCH copies each one into a
// local.
Q_DECLARE_METATYPE(ErreurExecution)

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
    void texteNommeLeFichier_data();
    void texteNommeLeFichier();
};

void TestErreurExecution::fabriques_data()
{
    QTest::addColumn<ErreurExecution>("erreur");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("nature");
    QTest::addColumn<int>("code");

    // The three input/output factories share one nature and differ by code, while conversion
    // errors carry code 0.
    const int es = int(Nature::EntreeSortie);
    QTest::newRow("introuvable") << ErreurExecution::fichierIntrouvable() << "Fichier introuvable" << es << 2;
    QTest::newRow("refuse") << ErreurExecution::accesRefuse() << "Accès au fichier refusé" << es << 5;
    QTest::newRow("disque plein") << ErreurExecution::disquePlein() << "Disque plein" << es << 101;
    QTest::newRow("conversion") << ErreurExecution::conversionEntier("vert")
                                << "'vert' n'est pas une valeur entière correcte" << int(Nature::Conversion) << 0;
    // An empty text is still quoted, as two apostrophes with nothing between.
    QTest::newRow("conversion vide") << ErreurExecution::conversionEntier("")
                                     << "'' n'est pas une valeur entière correcte" << int(Nature::Conversion) << 0;
}

void TestErreurExecution::fabriques()
{
    QFETCH(ErreurExecution, erreur);
    QFETCH(QString, message);
    QFETCH(int, nature);
    QFETCH(int, code);

    QCOMPARE(erreur.message(), message);
    QCOMPARE(int(erreur.nature()), nature);
    QCOMPARE(erreur.code(), code);
    // fromUtf8 must give back the message unchanged, accented letters included, as "Accès au
    // fichier refusé" checks.
    QCOMPARE(QString::fromUtf8(erreur.what()), message);
}

void TestErreurExecution::messageBoiteErreur_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("affiche");

    // A period is added after a letter, a digit, an accented letter or a '/', but not after '.',
    // '!', '-', an apostrophe or a space.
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
    // An empty message stays empty rather than becoming a lone period.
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

    // These errno values map onto the three factory messages: EACCES, EPERM and EROFS give the
    // refusal message, and ENOSPC, EDQUOT and EFBIG give "Disque plein".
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
    // EXDEV has no words of its own and gets the same general message as an unknown number such as
    // 9999.
    QTest::newRow("EXDEV, sans mots a lui") << EXDEV << QStringLiteral("Erreur de lecture ou d'écriture du fichier");
    QTest::newRow("numero inconnu") << 9999 << QStringLiteral("Erreur de lecture ou d'écriture du fichier");
}

void TestErreurExecution::depuisErrno()
{
    QFETCH(int, numero);
    QFETCH(QString, message);
    // Whatever the number, the nature is EntreeSortie.
    const ErreurExecution erreur = erreurDepuisErrno(numero);
    QCOMPARE(erreur.message(), message);
    QCOMPARE(erreur.nature(), Nature::EntreeSortie);
    // Static, so the pattern is built once for all rows; the message may contain no digit at all.
    static const QRegularExpression chiffre(QStringLiteral("[0-9]"));
    QVERIFY2(!erreur.message().contains(chiffre), qPrintable(erreur.message()));
}

void TestErreurExecution::texteNommeLeFichier_data()
{
    QTest::addColumn<ErreurExecution>("erreur");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("texte");

    // These paths are only named, never opened.
    const QString texteLecon = QStringLiteral("/opt/lecon/textes/16 mots N1.txt");
    const QString param = QStringLiteral("/opt/lecon/param.ini");
    QTest::newRow("sans fichier") << ErreurExecution::fichierIntrouvable() << "Fichier introuvable"
                                  << "Fichier introuvable";
    // texte() adds " : " and the path's last two components in « », so "/opt/lecon/textes/16 mots
    // N1.txt" shows as "textes/16 mots N1.txt", while message() stays without the name.
    QTest::newRow("texte de la lecon") << ErreurExecution::fichierIntrouvable().concernant(texteLecon)
                                       << "Fichier introuvable"
                                       << QStringLiteral("Fichier introuvable : « textes/16 mots N1.txt »");
    QTest::newRow("en mots") << erreurDepuisErrno(ELOOP).concernant(param)
                             << QStringLiteral("Trop de liens symboliques en chaîne")
                             << QStringLiteral("Trop de liens symboliques en chaîne : « lecon/param.ini »");
    // For a conversion error the name is joined with " dans " instead of " : ".
    QTest::newRow("conversion") << ErreurExecution::conversionEntier("abc").concernant(param)
                                << QStringLiteral("'abc' n'est pas une valeur entière correcte")
                                << QStringLiteral("'abc' n'est pas une valeur entière correcte dans « lecon/param.ini »");
    // A "%1" inside the quoted text is not taken as a placeholder and comes out as written.
    QTest::newRow("pourcent dans la ligne lue")
        << ErreurExecution::conversionEntier("%1").concernant(param)
        << QStringLiteral("'%1' n'est pas une valeur entière correcte")
        << QStringLiteral("'%1' n'est pas une valeur entière correcte dans « lecon/param.ini »");
    // The routine nearest the file named it first; a caller does not rename it.
    QTest::newRow("le premier fichier reste")
        << ErreurExecution::accesRefuse().concernant(texteLecon).concernant(param)
        << QStringLiteral("Accès au fichier refusé")
        << QStringLiteral("Accès au fichier refusé : « textes/16 mots N1.txt »");
}

void TestErreurExecution::texteNommeLeFichier()
{
    QFETCH(ErreurExecution, erreur);
    QFETCH(QString, message);
    QFETCH(QString, texte);

    QCOMPARE(erreur.message(), message);
    // message() and texte() are compared separately, so naming a file never changes the bare
    // message.
    QCOMPARE(erreur.texte(), texte);
}

QTEST_GUILESS_MAIN(TestErreurExecution)
#include "tst_erreurexecution.moc"
