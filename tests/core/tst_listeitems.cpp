/*
 * Tests the list-file helpers. lireLignes turns a file into lines, and Rogner, DeleteAllChars and
 * ReplaceAllOccurrences edit strings. The two nettoyer functions clean a line in opposite orders,
 * and ChargerListe reads a list under textes/ and cleans it. NomSonItem and cheminSon build a
 * sound name and its path. Files are written into a QTemporaryDir by ecrire, and failures are
 * checked through the ErreurExecution exception and its message.
 */
#include "core/ErreurExecution.h"
#include "core/ListeItems.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// True only when the file opens and every byte is written, so a short write fails the caller's
// QVERIFY.
bool ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size();
}

} // namespace

class TestListeItems : public QObject
{
    Q_OBJECT

private slots:
    void lireLignes_data();
    void lireLignes();
    void lireLignesEchoue_data();
    void lireLignesEchoue();
    void rogner_data();
    void rogner();
    void deleteAllChars_data();
    void deleteAllChars();
    void replaceAllOccurrences_data();
    void replaceAllOccurrences();
    void nettoyer_data();
    void nettoyer();
    void chargerListe();
    void nomSonItem_data();
    void nomSonItem();
    void cheminSon_data();
    void cheminSon();
};

void TestListeItems::lireLignes_data()
{
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<QStringList>("items");

    // Lines may end in CR LF, LF or CR alone. One final end adds no empty line, but an empty file
    // still gives one empty item, and a second final end gives an empty last item. Bytes are
    // decoded as Windows-1252, so 0x80 becomes the euro sign.
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\nc\r\n") << QStringList{"a", "b", "c"};
    QTest::newRow("sans fin finale") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("vide") << QByteArray() << QStringList{""};
    QTest::newRow("une fin de ligne seule") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("ligne vide au milieu") << QByteArray("chat\r\n\r\nrat\r\n")
                                          << QStringList{"chat", "", "rat"};
    QTest::newRow("deux fins finales") << QByteArray("chat\r\n\r\n") << QStringList{"chat", ""};
    QTest::newRow("LF seul") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("CR seul") << QByteArray("a\rb") << QStringList{"a", "b"};
    QTest::newRow("blancs et dollar gardes") << QByteArray(" a $\t\r\n")
                                             << QStringList{" a $\t"};
    QTest::newRow("Windows-1252") << QByteArray("\xE9t\xE9\r\n\x80\r\nmais\x85\r\n")
                                  << QStringList{QStringLiteral("été"), QStringLiteral("€"),
                                                 QStringLiteral("mais…")};
}

void TestListeItems::lireLignes()
{
    QFETCH(QByteArray, fichier);
    QFETCH(QStringList, items);

    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("16 mots N1.txt");
    QVERIFY(ecrire(chemin, fichier));
    QCOMPARE(::lireLignes(chemin), items);
}

void TestListeItems::lireLignesEchoue_data()
{
    QTest::addColumn<QString>("relatif");
    QTest::addColumn<QString>("message");

    // Each path is relative to a temporary folder holding only an empty textes folder, so the
    // first row names a missing file and the second a directory.
    QTest::newRow("absent") << "16 mots N1.txt" << "Fichier introuvable";
    QTest::newRow("un dossier") << "textes" << "Accès au fichier refusé";
}

void TestListeItems::lireLignesEchoue()
{
    QFETCH(QString, relatif);
    QFETCH(QString, message);

    QTemporaryDir dossier;
    QVERIFY(QDir(dossier.path()).mkdir("textes"));
    try {
        ::lireLignes(dossier.filePath(relatif));
        // Reached only when lireLignes returns normally, which fails the row.
        QFAIL("no error raised");
    } catch (const ErreurExecution &erreur) {
        QCOMPARE(erreur.message(), message);
    }
}

void TestListeItems::rogner_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("rogne");

    QTest::newRow("espaces") << "  bon  " << "bon";
    // Characters of code 32 and below are stripped at both ends, NUL included: tab, CR, LF, 0x01
    // and 0x1F before "a b" and 0x1F and NUL after are removed, while the inner space stays. Code
    // 33 and the no-break space 0xA0 are kept.
    QTest::newRow("controles") << QString::fromUtf16(u"\t\r\n\x01\x1F" u"a b\x1F\0", 10) << "a b";
    QTest::newRow("espace interieur garde") << " le chat " << "le chat";
    QTest::newRow("blancs seuls") << " \t " << "";
    QTest::newRow("vide") << "" << "";
    QTest::newRow("espace insecable garde") << QString(QChar(0xA0)) + "a" + QChar(0xA0)
                                            << QString(QChar(0xA0)) + "a" + QChar(0xA0);
    QTest::newRow("dollar garde") << " $a$ " << "$a$";
    QTest::newRow("code 33 garde") << "!a!" << "!a!";
}

void TestListeItems::rogner()
{
    QFETCH(QString, texte);
    QFETCH(QString, rogne);
    QCOMPARE(Rogner(texte), rogne);
}

void TestListeItems::deleteAllChars_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("resultat");

    QTest::newRow("partout") << "$le$ ch$at$" << "le chat";
    QTest::newRow("aucun") << "chat" << "chat";
    QTest::newRow("que des dollars") << "$$$" << "";
    QTest::newRow("vide") << "" << "";
}

void TestListeItems::deleteAllChars()
{
    QFETCH(QString, texte);
    QFETCH(QString, resultat);
    QCOMPARE(DeleteAllChars(texte, u'$'), resultat);
}

void TestListeItems::replaceAllOccurrences_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("cherche");
    QTest::addColumn<QString>("remplace");
    QTest::addColumn<QString>("resultat");

    QTest::newRow("deux points") << "a:b:c" << ":" << "@" << "a@b@c";
    // Matches are replaced left to right without overlap, and inserted text is not searched again.
    // So "aaa" with "aa" gives "b" plus the leftover "a", that is "ba", and "aa" with "a" to "aa"
    // gives "aaaa".
    QTest::newRow("sans recouvrement") << "aaa" << "aa" << "b" << "ba";
    QTest::newRow("remplacement non relu") << "aa" << "a" << "aa" << "aaaa";
    QTest::newRow("sensible a la casse") << "Ab" << "a" << "x" << "Ab";
    QTest::newRow("points de suspension") << QStringLiteral("mais…") << QStringLiteral("…") << "#"
                                          << "mais#";
    // An empty search string leaves the text unchanged instead of inserting between characters.
    QTest::newRow("recherche vide") << "abc" << "" << "x" << "abc";
    QTest::newRow("suppression") << "a?b?" << "?" << "" << "ab";
}

void TestListeItems::replaceAllOccurrences()
{
    QFETCH(QString, texte);
    QFETCH(QString, cherche);
    QFETCH(QString, remplace);
    QFETCH(QString, resultat);
    QCOMPARE(ReplaceAllOccurrences(texte, cherche, remplace), resultat);
}

void TestListeItems::nettoyer_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QString>("rognerPuisDollars");
    QTest::addColumn<QString>("dollarsPuisRogner");

    // The order matters when a dollar sits next to a blank. Trimming "a $" first removes nothing,
    // since "$" ends it, and dropping the dollar then leaves "a ". Dropping it first gives "a ",
    // and trimming then gives "a".
    QTest::newRow("lettre blanc dollar") << "a $" << "a " << "a";
    QTest::newRow("dollar blanc lettre") << "$ a" << " a" << "a";
    QTest::newRow("dollars dans la ligne") << "$le$ chat" << "le chat" << "le chat";
    QTest::newRow("blancs aux bouts") << "\t mot \r" << "mot" << "mot";
    QTest::newRow("dollar seul") << " $ " << "" << "";
    QTest::newRow("vide") << "" << "" << "";
}

void TestListeItems::nettoyer()
{
    QFETCH(QString, ligne);
    QFETCH(QString, rognerPuisDollars);
    QFETCH(QString, dollarsPuisRogner);
    QCOMPARE(nettoyerRognerPuisDollars(ligne), rognerPuisDollars);
    QCOMPARE(nettoyerDollarsPuisRogner(ligne), dollarsPuisRogner);
}

void TestListeItems::chargerListe()
{
    QTemporaryDir dossier;
    QVERIFY(QDir(dossier.path()).mkdir("textes"));
    QVERIFY(ecrire(dossier.filePath("textes/16 mots N1.txt"), "a $\r\n$ b\r\n\r\n$le$ chat\r\n"));

    // ChargerListe takes the program folder with its trailing slash and reads the named file
    // inside its textes folder. The empty third line stays as an empty item in both modes.
    const QString programme = dossier.path() + '/';
    QCOMPARE(ChargerListe(programme, "16 mots N1.txt", Nettoyage::RognerPuisDollars),
             (QStringList{"a ", " b", "", "le chat"}));
    QCOMPARE(ChargerListe(programme, "16 mots N1.txt", Nettoyage::DollarsPuisRogner),
             (QStringList{"a", "b", "", "le chat"}));
    QVERIFY_THROWS_EXCEPTION(ErreurExecution,
                             ChargerListe(programme, "absent.txt", Nettoyage::DollarsPuisRogner));
}

void TestListeItems::nomSonItem_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("nom");

    // Only the exact lowercase word "nul", after trimming, gets "a" appended. "Nul", "nuls" and
    // "nula" are only trimmed, and dollars are kept.
    QTest::newRow("nul") << "nul" << "nula";
    QTest::newRow("nul entoure de blancs") << " nul\t" << "nula";
    QTest::newRow("Nul majuscule") << "Nul" << "Nul";
    QTest::newRow("nuls") << "nuls" << "nuls";
    QTest::newRow("nula") << "nula" << "nula";
    QTest::newRow("bon") << " bon " << "bon";
    QTest::newRow("dollar garde") << "$le$ chat " << "$le$ chat";
    QTest::newRow("phrase") << "Le chat dort. " << "Le chat dort.";
}

void TestListeItems::nomSonItem()
{
    QFETCH(QString, texte);
    QFETCH(QString, nom);
    QCOMPARE(NomSonItem(texte), nom);
}

void TestListeItems::cheminSon_data()
{
    QTest::addColumn<QString>("repertoire");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("chemin");

    // The name is put in a sons folder under the directory, with ".mp3" added. A directory without
    // a final separator gets one.
    QTest::newRow("syllabe") << "/lecon/" << "la" << "/lecon/sons/la.mp3";
    QTest::newRow("repertoire sans separateur") << "/lecon" << "la" << "/lecon/sons/la.mp3";
    QTest::newRow("phrase et ponctuation") << "/lecon/" << "Le chat dort ?"
                                           << "/lecon/sons/Le chat dort ?.mp3";
    QTest::newRow("dollar et accents") << "/lecon/" << QStringLiteral("$été$")
                                       << QStringLiteral("/lecon/sons/$été$.mp3");
    // Dots inside a longer name, or making one up, are accepted. A name that is exactly "." or
    // "..", or that holds a slash, backslash or NUL, gives an empty string instead of a path.
    QTest::newRow("trois points") << "/lecon/" << "..." << "/lecon/sons/....mp3";
    QTest::newRow("deux points dans le nom") << "/lecon/" << "a..b" << "/lecon/sons/a..b.mp3";
    QTest::newRow("remonter") << "/lecon/" << "../x" << "";
    QTest::newRow("sous-dossier") << "/lecon/" << "a/b" << "";
    QTest::newRow("absolu") << "/lecon/" << "/etc/passwd" << "";
    QTest::newRow("antislash") << "/lecon/" << "..\\x" << "";
    QTest::newRow("antislash interieur") << "/lecon/" << "a\\b" << "";
    QTest::newRow("point") << "/lecon/" << "." << "";
    QTest::newRow("point point") << "/lecon/" << ".." << "";
    QTest::newRow("caractere nul") << "/lecon/" << QString::fromUtf16(u"a\0b", 3) << "";
}

void TestListeItems::cheminSon()
{
    QFETCH(QString, repertoire);
    QFETCH(QString, nom);
    QFETCH(QString, chemin);
    QCOMPARE(::cheminSon(repertoire, nom), chemin);
}

QTEST_GUILESS_MAIN(TestListeItems)
#include "tst_listeitems.moc"
