/*
 * Tests the dictation rules that need no page. They cover sound names under each rule, the
 * comparison of a typed answer with the expected text, which special-character buttons show,
 * inserting a character at the cursor, reading the first line and the item list of a lesson file,
 * the progress of a word dictation, and the next and previous item when listening. Most tests are
 * data driven, one row per case fed to a single free function. Files are written under "textes/"
 * in a temporary folder. The last test checks the real lesson's sounds only when LECON_SOURCE_DIR
 * is set.
 */
#include "core/dictation/CaracteresDictee.h"
#include "core/dictation/DicteeMots.h"
#include "core/dictation/EcouteDictee.h"
#include "core/ErreurExecution.h"
#include "core/Fichiers.h"
#include "core/dictation/FichiersDictee.h"
#include "core/dictation/ReponseDictee.h"
#include "core/dictation/SonsDictee.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns false when the file cannot be opened or when fewer bytes are written than given; callers
// wrap it in QVERIFY so that a failed setup fails the test.
bool ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size();
}

// Text as the data files hold it, so that expected characters are named by
// their Windows-1252 codes and not through the code under test.
QString cp1252(const QByteArray &octets)
{
    return decoderWindows1252(octets);
}

} // namespace

class TestReglesDictee : public QObject
{
    Q_OBJECT

private slots:
    void nomSon_data();
    void nomSon();
    void reponse_data();
    void reponse();
    void boutonsVisibles_data();
    void boutonsVisibles();
    void insertion_data();
    void insertion();
    void premiereLigne_data();
    void premiereLigne();
    void premiereLigneAbsente();
    void chargerMots();
    void dicteeMotsTroisItems();
    void dicteeMotsFauxEtDollar();
    void dicteeMotsFichierVide();
    void ecoute_data();
    void ecoute();
    void sonsDeLaLeconPresents();
};

void TestReglesDictee::nomSon_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("regle");
    QTest::addColumn<QString>("nom");

    // The rule is stored in the data column as an int and cast back to RegleSonDictee in nomSon.
    const int clavier = int(RegleSonDictee::ItemClavier);
    const int manuscrit = int(RegleSonDictee::ItemManuscrit);
    const int entier = int(RegleSonDictee::TexteEntier);
    const QString ellipse = cp1252("\x85");

    // The rows show that "nul" becomes "nula" only as a whole lowercase item and never in the
    // whole-text rule; ":" becomes "@" and "?" becomes "#" under every rule; the ellipse becomes
    // "#" only for keyboard items; items are trimmed and the whole text is not; "$" is kept.
    QTest::newRow("clavier nul") << "nul" << clavier << "nula";
    QTest::newRow("manuscrit nul") << "nul" << manuscrit << "nula";
    QTest::newRow("entier nul garde") << "nul" << entier << "nul";
    QTest::newRow("nul dans un groupe garde") << "un nul" << clavier << "un nul";
    QTest::newRow("Nul majuscule garde") << "Nul" << clavier << "Nul";
    QTest::newRow("clavier deux points") << "Il dit : oui" << clavier << "Il dit @ oui";
    QTest::newRow("clavier question") << "Qui ?" << clavier << "Qui #";
    QTest::newRow("clavier ellipse") << "mais" + ellipse << clavier << "mais#";
    QTest::newRow("manuscrit ellipse gardee") << "mais" + ellipse << manuscrit << "mais" + ellipse;
    QTest::newRow("manuscrit question") << "a:b?" << manuscrit << "a@b#";
    QTest::newRow("entier deux points question") << "Dis : qui ?" << entier << "Dis @ qui #";
    QTest::newRow("entier ellipse gardee") << "Oh" + ellipse << entier << "Oh" + ellipse;
    QTest::newRow("dollar garde") << "le $chat" << clavier << "le $chat";
    QTest::newRow("item rogne") << " Qui ? " << clavier << "Qui #";
    QTest::newRow("entier non rogne") << " Qui ? " << entier << " Qui # ";
    QTest::newRow("vide") << "" << clavier << "";
}

void TestReglesDictee::nomSon()
{
    QFETCH(QString, texte);
    QFETCH(int, regle);
    QFETCH(QString, nom);
    QCOMPARE(NomSonDictee(texte, RegleSonDictee(regle)), nom);
}

void TestReglesDictee::reponse_data()
{
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("juste");

    const QString ecarte = QStringLiteral("e\u0301"); // e + combining acute, as a dead key may give

    // Typed blanks at the ends, including a tab and a final newline, are ignored. Case, accents,
    // inner blanks and punctuation all count. "$" is removed from the expected text, so typing it
    // is wrong. A dead-key accent matches the composed letter.
    QTest::newRow("exacte") << "le chat Minus" << "le chat Minus" << true;
    QTest::newRow("blancs tapes aux bouts") << "  le chat \t" << "le chat" << true;
    QTest::newRow("retour a la ligne final") << "le chat\n" << "le chat" << true;
    QTest::newRow("majuscule") << "Le chat" << "le chat" << false;
    QTest::newRow("accent manquant") << "a tatons" << cp1252("\xE0 t\xE2tons") << false;
    QTest::newRow("blanc interieur en trop") << "le  chat" << "le chat" << false;
    QTest::newRow("ponctuation manquante") << "ronronne" << "ronronne." << false;
    QTest::newRow("dollar retire") << "le chat" << "le $chat" << true;
    QTest::newRow("dollar tape") << "le $chat" << "le $chat" << false;
    QTest::newRow("touche morte") << "t" + ecarte + "l" + ecarte << cp1252("t\xE9l\xE9") << true;
    QTest::newRow("fin blanche apres dollar") << "chat" << "chat $" << true;
    QTest::newRow("texte entier a blancs") << "Nous invitons nos amis."
                                           << " Nous invitons nos amis. " << true;
    // Blanks alone trim to nothing and so match an empty expected text, while an empty answer
    // never matches a word.
    QTest::newRow("vide attendu vide") << " " << "" << true;
    QTest::newRow("vide attendu mot") << "" << "chat" << false;
}

void TestReglesDictee::reponse()
{
    QFETCH(QString, saisie);
    QFETCH(QString, texte);
    QFETCH(bool, juste);
    QCOMPARE(reponseJuste(saisie, reponseAttendue(texte)), juste);
}

void TestReglesDictee::boutonsVisibles_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("boutons");

    // The result follows the fixed button order btnE1, btnE2, btnE4, btnA1, btnG1, btnG2 and not
    // the order of the text: in "les six" the two guillemet bytes of the "guillemets" row come
    // first, yet btnG1 and btnG2 come last.
    QTest::newRow("A grave seul") << cp1252("\xC0 t\xE2tons") << QStringList{"btnA1"};
    QTest::newRow("a grave minuscule") << cp1252("\xE0 t\xE2tons") << QStringList{};
    QTest::newRow("minuscules accentuees") << cp1252("\xE9\xE8\xE7\xE0") << QStringList{};
    QTest::newRow("les six") << cp1252("\xBB\xAB\xC0\xC7\xC8\xC9")
                             << QStringList{"btnE1", "btnE2", "btnE4", "btnA1", "btnG1", "btnG2"};
    QTest::newRow("guillemets") << cp1252("\xAB oui \xBB") << QStringList{"btnG1", "btnG2"};
    QTest::newRow("E aigu decompose") << QStringLiteral("E\u0301cole") << QStringList{"btnE1"};
    QTest::newRow("vide") << "" << QStringList{};
}

void TestReglesDictee::boutonsVisibles()
{
    QFETCH(QString, texte);
    QFETCH(QStringList, boutons);
    QCOMPARE(boutonsSpeciauxVisibles(texte), boutons);
}

void TestReglesDictee::insertion_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("resultat");
    QTest::addColumn<int>("curseur");

    const QString eAigu = cp1252("\xC9");
    // The cursor always ends just after the inserted character, at position + 1. A position past
    // the end clamps to the end, so "ab" at 9 gives cursor 3, as inserting at 2 does.
    QTest::newRow("entre deux lettres") << "ab" << 1 << "a" + eAigu + "b" << 2;
    QTest::newRow("au debut") << "cole" << 0 << eAigu + "cole" << 1;
    QTest::newRow("a la fin") << "ab" << 2 << "ab" + eAigu << 3;
    QTest::newRow("texte vide") << "" << 0 << eAigu << 1;
    // With "bc" selected from 1, the selection stays after the character.
    QTest::newRow("debut de selection") << "abcd" << 1 << "a" + eAigu + "bcd" << 2;
    QTest::newRow("position hors texte") << "ab" << 9 << "ab" + eAigu << 3;
}

void TestReglesDictee::insertion()
{
    QFETCH(QString, texte);
    QFETCH(int, position);
    QFETCH(QString, resultat);
    QFETCH(int, curseur);

    const Insertion apres = insererCaractere(texte, position, cp1252("\xC9").at(0));
    QCOMPARE(apres.texte, resultat);
    QCOMPARE(apres.curseur, curseur);
}

void TestReglesDictee::premiereLigne_data()
{
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<QString>("ligne");

    // The first line comes back without its CR LF but with its own blanks and "$". An empty file,
    // or an empty first line, gives "". The bytes are decoded as Windows-1252.
    QTest::newRow("CR LF") << QByteArray("Nous invitons nos amis.\r\nsuite\r\n")
                           << "Nous invitons nos amis.";
    QTest::newRow("blancs gardes") << QByteArray(" le chat \t\r\n") << " le chat \t";
    QTest::newRow("dollar garde") << QByteArray("le $chat") << "le $chat";
    QTest::newRow("vide") << QByteArray() << "";
    QTest::newRow("premiere ligne vide") << QByteArray("\r\nle chat\r\n") << "";
    QTest::newRow("Windows-1252") << QByteArray("\xE0 t\xE2tons\x85\r\n")
                                  << QStringLiteral("à tâtons…");
}

void TestReglesDictee::premiereLigne()
{
    QFETCH(QByteArray, fichier);
    QFETCH(QString, ligne);

    QTemporaryDir dossier;
    QVERIFY(QDir(dossier.path()).mkdir("textes"));
    QVERIFY(ecrire(dossier.filePath("textes/16 prep dictee1.txt"), fichier));
    // The folder is passed with a trailing '/', and the file name includes "textes/".
    QCOMPARE(LirePremiereLigne(dossier.path() + '/', "textes/16 prep dictee1.txt"), ligne);
}

void TestReglesDictee::premiereLigneAbsente()
{
    QTemporaryDir dossier;
    try {
        LirePremiereLigne(dossier.path() + '/', "textes/16 prep dictee1.txt");
        QFAIL("no error raised");
    } catch (const ErreurExecution &erreur) {
        // The message holds no file name; the page adds the path when it reports the error, as the
        // preparation tests show.
        QCOMPARE(erreur.message(), QStringLiteral("Fichier introuvable"));
    }
}

void TestReglesDictee::chargerMots()
{
    QTemporaryDir dossier;
    QVERIFY(QDir(dossier.path()).mkdir("textes"));
    const QString programme = dossier.path() + '/';

    QVERIFY(ecrire(dossier.filePath("textes/m.txt"), " Sur son $coussin,\t\r\n\r\nronronne.\r\n"));
    // Unlike LirePremiereLigne, the name is given without "textes/". Each line is trimmed, a blank
    // line stays an empty item, "$" is kept, and the final CR LF adds no item.
    QCOMPARE(ChargerMotsDictee(programme, "m.txt"),
             (QStringList{"Sur son $coussin,", "", "ronronne."}));

    QVERIFY(ecrire(dossier.filePath("textes/vide.txt"), QByteArray()));
    // An empty file gives one empty item, not an empty list.
    QCOMPARE(ChargerMotsDictee(programme, "vide.txt"), QStringList{QString()});

    QVERIFY_THROWS_EXCEPTION(ErreurExecution, ChargerMotsDictee(programme, "absent.txt"));
}

void TestReglesDictee::dicteeMotsTroisItems()
{
    DicteeMots dictee;
    dictee.charger({"un", "deux", "trois"});
    QCOMPARE(dictee.nbMots(), 3);
    QCOMPARE(dictee.trouves(), 0);
    QCOMPARE(dictee.motCourant(), QStringLiteral("un"));

    const QStringList reponses{"un", "deux", "trois"};
    for (int i = 0; i < 3; ++i) {
        // ecouter gives the item to find next, and a right answer moves on to the following one.
        QCOMPARE(dictee.ecouter(), std::optional<QString>(reponses[i]));
        QCOMPARE(dictee.valider(reponses[i]), DicteeMots::Verdict::Juste);
        QCOMPARE(dictee.trouves(), i + 1);
    }
    QVERIFY(dictee.termine());
    // Once every item is found there is nothing left to listen to.
    QCOMPARE(dictee.ecouter(), std::nullopt);
    // Typed again during the last face: ignored, the count stays at 3.
    QCOMPARE(dictee.valider("trois"), DicteeMots::Verdict::Ignoree);
    QCOMPARE(dictee.trouves(), 3);

    // The restart makes the first item the one to find at once.
    dictee.reinitialiser();
    QCOMPARE(dictee.trouves(), 0);
    QCOMPARE(dictee.valider("un"), DicteeMots::Verdict::Juste);
    QCOMPARE(dictee.trouves(), 1);
}

void TestReglesDictee::dicteeMotsFauxEtDollar()
{
    DicteeMots dictee;
    dictee.charger({"le $chat", "Minus"});
    // A wrong answer neither counts nor moves on. " le chat " matches "le $chat" because the ends
    // are trimmed and the "$" removed, and "minus" fails on case alone.
    QCOMPARE(dictee.valider("le chien"), DicteeMots::Verdict::Faux);
    QCOMPARE(dictee.trouves(), 0);
    QCOMPARE(dictee.valider(" le chat "), DicteeMots::Verdict::Juste);
    QCOMPARE(dictee.valider("minus"), DicteeMots::Verdict::Faux);
    QCOMPARE(dictee.trouves(), 1);
    QCOMPARE(dictee.ecouter(), std::optional<QString>("Minus"));
}

void TestReglesDictee::dicteeMotsFichierVide()
{
    DicteeMots dictee;
    // Loading no items behaves like the empty file: one empty item, which an empty answer finds at
    // once.
    dictee.charger({});
    QCOMPARE(dictee.nbMots(), 1);
    QCOMPARE(dictee.valider(""), DicteeMots::Verdict::Juste);
    QVERIFY(dictee.termine());
}

void TestReglesDictee::ecoute_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("nbMots");
    QTest::addColumn<int>("suivant");
    QTest::addColumn<int>("precedent");

    // An index of -1 means nothing has been heard yet. Next wraps from the last item to 0 and
    // previous from 0 to the last, and from -1 they give 0 and the last. With a single item both
    // give 0.
    QTest::newRow("rien ecoute") << -1 << 3 << 0 << 2;
    QTest::newRow("premier") << 0 << 3 << 1 << 2;
    QTest::newRow("milieu") << 1 << 3 << 2 << 0;
    QTest::newRow("dernier") << 2 << 3 << 0 << 1;
    QTest::newRow("un seul item") << 0 << 1 << 0 << 0;
    QTest::newRow("un seul, rien ecoute") << -1 << 1 << 0 << 0;
}

void TestReglesDictee::ecoute()
{
    QFETCH(int, index);
    QFETCH(int, nbMots);
    QFETCH(int, suivant);
    QFETCH(int, precedent);
    QCOMPARE(EcouteDictee::suivant(index, nbMots), suivant);
    QCOMPARE(EcouteDictee::precedent(index, nbMots), precedent);
    QCOMPARE(EcouteDictee::debut(), 0);
}

// Every sound that the dictation pages of this lesson can ask for is in sons/.
void TestReglesDictee::sonsDeLaLeconPresents()
{
    const QString source = qEnvironmentVariable("LECON_SOURCE_DIR");
    // Needs the lesson's own files, so the test is skipped when the variable is not set.
    if (source.isEmpty())
        QSKIP("LECON_SOURCE_DIR not set");
    const QString racine = source + '/';

    // Missing names are collected and reported together, joined by " | ", rather than failing on
    // the first one.
    QStringList manquants;
    auto verifier = [&](const QString &nom) {
        if (!QFile::exists(racine + "sons/" + nom + ".mp3"))
            manquants << nom;
    };
    for (int n = 1; n <= 3; ++n) {
        const QStringList items = ChargerMotsDictee(racine, QStringLiteral("16 prep dictee%1 mots.txt").arg(n));
        for (const QString &item : items) {
            verifier(NomSonDictee(item, RegleSonDictee::ItemClavier));
            verifier(NomSonDictee(item, RegleSonDictee::ItemManuscrit));
        }
        const QString texte = LirePremiereLigne(racine, QStringLiteral("textes/16 prep dictee%1.txt").arg(n));
        // The sentence is checked as read, the name the preparation page plays, and also under the
        // whole-text rule used by the dictation pages.
        verifier(texte);
        verifier(NomSonDictee(texte, RegleSonDictee::TexteEntier));
    }
    QVERIFY2(manquants.isEmpty(), qPrintable(manquants.join(" | ")));
}

// No widget is created, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestReglesDictee)
#include "tst_reglesdictee.moc"
