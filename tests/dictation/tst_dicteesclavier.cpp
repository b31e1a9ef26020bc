// The keyboard dictations: the word dictation's run from the first item to
// "exercice terminé" and its restart, the whole dictation's listening and
// correction, the special-character buttons, the keys and the failures.

#include "DicteeTest.h"
#include "shell/Services.h"
#include "whiteboard/OutilsTNI.h"

using namespace dictee;

// A Qt Test suite: QTEST_MAIN runs each private slot as a test, with init before and cleanup after
// each one. All tests share one ProgrammeTest and the same dictation pages. Page state such as the
// timer interval or the scroll position therefore carries over between tests, and the tests that
// change it set it back.
class TestDicteesClavier : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void motsJusquAExerciceTermine();
    void validationsApresLaFinIgnorees();
    void secondeValidationPendantLeVisage_data();
    void secondeValidationPendantLeVisage();
    void visageNonRelance();
    void texteTapeApresLeDernierItem_data();
    void texteTapeApresLeDernierItem();
    void reponseFausseGardeLeTexte();
    void fichierVide();
    void sonsDesItems_data();
    void sonsDesItems();
    void boutonsSpeciaux_data();
    void boutonsSpeciaux();
    void boutonsSpeciauxDeLaDicteeDesMots();
    void insertionAuCurseur();
    void entreeValideEchapFerme();
    void fermerPendantLeVisage();
    void entiereEcouteParItem();
    void entiereCorrection();
    void entiereTexteABlancs();
    void relectureDuTexteEntier();
    void fichierManquant();
    void fichierManquantPageVide_data();
    void fichierManquantPageVide();
    void retourAideGardeLaDictee();
    void defilement_data();
    void defilement();
    void clicheDuMemo();
    void rienNeSeTapeOutilsOuverts_data();
    void rienNeSeTapeOutilsOuverts();

private:
    // Created once in initTestCase and kept for the whole run. It records the error messages and
    // the sounds played, which init clears before each test.
    std::unique_ptr<ProgrammeTest> m_programme;
};

void TestDicteesClavier::initTestCase()
{
    // The text files are written before demarrer, so every page opened by a test finds them. Sound
    // files are written by the tests that need them, and sonsDesItems writes its own son.txt.
    m_programme = std::make_unique<ProgrammeTest>(ProgrammeTest::Donnees::Aucune);
    // The "$" of the second item is left out of the comparison: typing "le chat" counts as right.
    // It is kept in the sound name, "le $chat.mp3", as sonsDesItems and entiereEcouteParItem
    // expect.
    m_programme->ecrireTexte(QStringLiteral("trois.txt"), lignes({"un", "le $chat", "trois"}));
    m_programme->ecrireTexte(QStringLiteral("un.txt"), lignes({"seul"}));
    // An empty file still gives one item: fichierVide expects labelMax "1", and validating an
    // empty box counts as right.
    m_programme->ecrireTexte(QStringLiteral("vide.txt"), QByteArray());
    // Only the first line is the whole text. The answer "Le chat : qui ?" is right, and the reread
    // plays "Le chat @ qui #.mp3"; "ignoré" never appears in either.
    m_programme->ecrireTexte(QStringLiteral("texte.txt"), lignes({"Le chat : qui ?", "ignoré"}));
    m_programme->ecrireTexte(QStringLiteral("blancs.txt"), lignes({"  Nous invitons nos amis. "}));
    // Heard in order, the three lines show btnA1, then no button, then btnE1, btnG1 and btnG2.
    m_programme->ecrireTexte(QStringLiteral("speciaux.txt"),
                             lignes({"\xC0 la maison", "\xE0 la maison", "\xAB \xC9t\xE9 \xBB"}));
    m_programme->demarrer();
    FPagePrincipale->show();
}

void TestDicteesClavier::init()
{
    // Clearing here means each test's checks on erreurs and joues see only what that test caused.
    m_programme->erreurs.clear();
    m_programme->son->joues.clear();
}

void TestDicteesClavier::cleanup()
{
    oublierAffichages();
    // A window left open by a test fails the test here, not the one after it.
    QVERIFY(Fenetre::pileModale().isEmpty());
}

void TestDicteesClavier::motsJusquAExerciceTermine()
{
    TFDicteeClavier *p = FDicteeM;
    // Trace: labelCompteEnc counts the right answers, from 0 to 3 out of labelMax 3. Each right
    // answer empties the box. The first two faces are ended in the loop. The third face is ended
    // after the end-window handler is in place, because its ending is what opens FFinExercice.
    ouvrirClavier(p, "trois.txt", QString(), [&] {
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("0"));
        QCOMPARE(texte(p, "labelMax"), QStringLiteral("3"));
        const QStringList reponses{"un", "le chat", "trois"};
        for (int i = 0; i < 3; ++i) {
            cliquer(p, "btnEcoute");
            taper(p, reponses[i]);
            cliquer(p, "btnValidation");
            QVERIFY(visible(p, "PanelGagnePerdu"));
            QVERIFY(visible(p, "imageGagnee"));
            QVERIFY(!visible(p, "ImagePerdue"));
            QCOMPARE(texte(p, "labelCompteEnc"), QString::number(i + 1));
            QCOMPARE(memo(p)->toPlainText(), QString());
            if (i < 2)
                finDuVisage(p);
        }
        bool fin = false;
        // Registered before finDuVisage below, so it runs while FFinExercice is up. During that
        // time the feedback panel is hidden and validation is disabled.
        pendantAffichage(FFinExercice, [&] {
            fin = true;
            QVERIFY(!visible(p, "PanelGagnePerdu"));
            QVERIFY(!enfant<QAbstractButton>(p, "btnValidation")->isEnabled());
            FFinExercice->Close();
        });
        finDuVisage(p);
        QVERIFY2(fin, "\"exercice terminé\" was not shown");
        // After the end window closes, the dictation has restarted: the counter is back at 0 and
        // validation is enabled again.
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("0"));
        QVERIFY(enfant<QAbstractButton>(p, "btnValidation")->isEnabled());
        // The restart makes the first item the one to find at once.
        taper(p, "un");
        cliquer(p, "btnValidation");
        QVERIFY(visible(p, "imageGagnee"));
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("1"));
    });
}

void TestDicteesClavier::validationsApresLaFinIgnorees()
{
    TFDicteeClavier *p = FDicteeM;
    // un.txt has a single item, so the first right answer is also the last.
    ouvrirClavier(p, "un.txt", QString(), [&] {
        taper(p, "seul");
        cliquer(p, "btnValidation");
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("1"));
        // Within the same second, the last item again: nothing counts.
        taper(p, "seul");
        cliquer(p, "btnValidation");
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("1"));
        // The box is not emptied, as it would be after a counted right answer: the second
        // validation was dropped as a whole.
        QCOMPARE(memo(p)->toPlainText(), QStringLiteral("seul"));
        finDeLaDictee(p);
    });
}

void TestDicteesClavier::secondeValidationPendantLeVisage_data()
{
    QTest::addColumn<QString>("premiere");
    QTest::addColumn<QString>("seconde");
    QTest::addColumn<bool>("juste");
    // compteur is the labelCompteEnc expected after both presses.
    QTest::addColumn<QString>("compteur");

    // Enter pressed twice: the emptied box against the next item, unheard.
    QTest::newRow("visage rieur") << "un" << QString() << true << "1";
    // Corrected within the second: it waits for the face to go.
    QTest::newRow("visage triste") << "Un" << "un" << false << "0";
}

void TestDicteesClavier::secondeValidationPendantLeVisage()
{
    QFETCH(QString, premiere);
    QFETCH(QString, seconde);
    QFETCH(bool, juste);
    QFETCH(QString, compteur);

    TFDicteeClavier *p = FDicteeM;
    ouvrirClavier(p, "trois.txt", QString(), [&] {
        // Row "visage triste": "Un" is wrong because case counts. The box is then cleared and "un"
        // typed, but the Enter during the face keeps the sad face, count 0 and the box text "un".
        // Row "visage rieur": the right answer empties the box, and the second Enter on the empty
        // box changes nothing.
        taper(p, premiere);
        QTest::keyClick(memo(p), Qt::Key_Return);
        QCOMPARE(visible(p, "imageGagnee"), juste);
        // The time left is taken after the first press. If the second press restarted the face,
        // the time left would grow and the later check would fail.
        const int restant = p->timer()->tempsRestant();
        effacer(p);
        taper(p, seconde);
        QTest::keyClick(memo(p), Qt::Key_Return);
        QCOMPARE(visible(p, "imageGagnee"), juste);
        QCOMPARE(visible(p, "ImagePerdue"), !juste);
        QCOMPARE(texte(p, "labelCompteEnc"), compteur);
        QCOMPARE(memo(p)->toPlainText(), seconde);
        QVERIFY(p->timer()->tempsRestant() <= restant);
        finDuVisage(p);
        QVERIFY(!visible(p, "PanelGagnePerdu"));
        // Once the face has gone, the box is checked again.
        QTest::keyClick(memo(p), Qt::Key_Return);
        QVERIFY(visible(p, "PanelGagnePerdu"));
    });
}

// A second answer within the second does not restart the face: it still goes
// one second after the first. A long interval keeps a busy machine from
// ending the face while the test looks at it.
void TestDicteesClavier::visageNonRelance()
{
    TFDicteeClavier *p = FDicteeMAM;
    // Looked up by object name, because the test needs the timer object to change its interval.
    Minuteur *timer = p->findChild<Minuteur *>(QStringLiteral("timer"));
    QVERIFY(timer);
    // The page lives on for the other tests: its one second comes back
    // whatever this test finds.
    const auto remettre = qScopeGuard([timer] { timer->definirIntervalle(1000); });
    ouvrirClavier(p, "trois.txt", "texte.txt", [&] {
        timer->definirIntervalle(60000);
        taper(p, "Le chat");
        QTest::keyClick(memo(p), Qt::Key_Return);
        QVERIFY(visible(p, "ImagePerdue"));
        const int apresLaPremiere = timer->tempsRestant();
        // Waits until time has really passed. A restart to 60000 ms would then read above
        // avantLaSeconde.
        QTRY_VERIFY(timer->tempsRestant() < apresLaPremiere);
        const int avantLaSeconde = timer->tempsRestant();
        // It is appended to the kept wrong text, giving "Le chat : qui". That is still wrong
        // against texte.txt, whose line ends with " ?".
        taper(p, " : qui");
        QTest::keyClick(memo(p), Qt::Key_Return);
        QVERIFY(visible(p, "ImagePerdue"));
        QVERIFY(timer->estActif());
        QVERIFY2(timer->tempsRestant() <= avantLaSeconde,
                 qPrintable(QStringLiteral("%1 ms left, %2 before").arg(timer->tempsRestant()).arg(avantLaSeconde)));
        // The interval goes back to one second before the face is ended, as the guard would have
        // done on exit.
        timer->definirIntervalle(1000);
        finDuVisage(p);
    });
}

void TestDicteesClavier::texteTapeApresLeDernierItem_data()
{
    QTest::addColumn<bool>("entiere");
    QTest::addColumn<QString>("reponse");
    QTest::newRow("mots") << false << "seul";
    QTest::newRow("entiere") << true << "Le chat : qui ?";
}

void TestDicteesClavier::texteTapeApresLeDernierItem()
{
    QFETCH(bool, entiere);
    QFETCH(QString, reponse);
    // The cast gives both arms of the conditional the common type TFDicteeClavier *.
    TFDicteeClavier *p = entiere ? static_cast<TFDicteeClavier *>(FDicteeMAM) : FDicteeM;
    // Each row answers its own dictation: "seul" for the words in un.txt, the first line of
    // texte.txt for the whole text.
    ouvrirClavier(p, "un.txt", "texte.txt", [&] {
        taper(p, reponse);
        QTest::keyClick(memo(p), Qt::Key_Return);
        QVERIFY(visible(p, "imageGagnee"));
        // Typed while the laughing face shows.
        taper(p, "sss");
        finDeLaDictee(p);
        // What was typed during the face is gone after the restart: the counter is 0 and the box
        // is empty.
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("0"));
        QCOMPARE(memo(p)->toPlainText(), QString());
    });
}

void TestDicteesClavier::reponseFausseGardeLeTexte()
{
    TFDicteeClavier *p = FDicteeM;
    ouvrirClavier(p, "trois.txt", QString(), [&] {
        taper(p, "Un");
        cliquer(p, "btnValidation");
        QVERIFY(visible(p, "ImagePerdue"));
        QVERIFY(!visible(p, "imageGagnee"));
        // A wrong answer stays in the box to be corrected, and the counter does not move.
        QCOMPARE(memo(p)->toPlainText(), QStringLiteral("Un"));
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("0"));
        finDuVisage(p);
        QVERIFY(!visible(p, "PanelGagnePerdu"));
        QVERIFY(!visible(p, "ImagePerdue"));
        // Blanks around the answer are forgiven.
        effacer(p);
        taper(p, "  un ");
        cliquer(p, "btnValidation");
        QVERIFY(visible(p, "imageGagnee"));
    });
}

void TestDicteesClavier::fichierVide()
{
    TFDicteeClavier *p = FDicteeM;
    ouvrirClavier(p, "vide.txt", QString(), [&] {
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("0"));
        // One empty item: the untouched empty box is a right answer.
        QCOMPARE(texte(p, "labelMax"), QStringLiteral("1"));
        cliquer(p, "btnValidation");
        QVERIFY(visible(p, "imageGagnee"));
        finDeLaDictee(p);
    });
}

void TestDicteesClavier::sonsDesItems_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("son");

    // Each row maps an item line to the sound file name expected from it. ":" becomes "@" and "?"
    // becomes "#", with the blanks kept. The byte after "mais" also becomes "#", while "$" stays.
    QTest::newRow("nul") << QByteArray("nul") << "nula";
    QTest::newRow("deux points") << QByteArray("Il dit : oui") << "Il dit @ oui";
    QTest::newRow("question") << QByteArray("Qui ?") << "Qui #";
    QTest::newRow("points de suspension") << QByteArray("mais\x85") << "mais#";
    QTest::newRow("dollar garde") << QByteArray("le $chat") << "le $chat";
    // An empty son means no sound file is written and nothing is expected to be played.
    QTest::newRow("hors du dossier refuse") << QByteArray("../textes/un") << "";
}

void TestDicteesClavier::sonsDesItems()
{
    QFETCH(QByteArray, item);
    QFETCH(QString, son);

    // Written with a CRLF line end, like a line read from a text file.
    m_programme->ecrireTexte("son.txt", item + "\r\n");
    if (!son.isEmpty())
        m_programme->ecrireSon(son + ".mp3");
    // Both pages are checked with the same item. The word page plays an item with btnEcoute, the
    // whole-text page with btnDebut; joues is cleared for each.
    for (TFDicteeClavier *p : {static_cast<TFDicteeClavier *>(FDicteeM), static_cast<TFDicteeClavier *>(FDicteeMAM)}) {
        m_programme->son->joues.clear();
        ouvrirClavier(p, "son.txt", "texte.txt", [&] {
            cliquer(p, p == FDicteeM ? "btnEcoute" : "btnDebut");
        });
        const QStringList attendus =
            son.isEmpty() ? QStringList{} : QStringList{m_programme->repertoire() + "sons/" + son + ".mp3"};
        QCOMPARE(m_programme->son->joues, attendus);
    }
}

void TestDicteesClavier::boutonsSpeciaux_data()
{
    // clics counts btnMotSuivant presses from the opening. The index starts at -1, so one press
    // reaches the first line.
    QTest::addColumn<int>("clics");
    QTest::addColumn<QStringList>("boutons");

    QTest::newRow("A grave majuscule") << 1 << QStringList{"btnA1"};
    QTest::newRow("a grave minuscule") << 2 << QStringList{};
    QTest::newRow("guillemets et E aigu") << 3 << QStringList{"btnE1", "btnG1", "btnG2"};
}

void TestDicteesClavier::boutonsSpeciaux()
{
    QFETCH(int, clics);
    QFETCH(QStringList, boutons);

    TFDicteeClavier *p = FDicteeMAM;
    ouvrirClavier(p, "speciaux.txt", "texte.txt", [&] {
        for (int i = 0; i < clics; ++i)
            cliquer(p, "btnMotSuivant");
        QCOMPARE(boutonsSpeciauxVus(p), boutons);
    });
}

// Each item heard shows the buttons of its own capitals and quotation marks,
// and hides those of the item before.
void TestDicteesClavier::boutonsSpeciauxDeLaDicteeDesMots()
{
    // The same three lines as speciaux.txt, in order, each with the buttons it should show.
    const QList<QPair<QString, QStringList>> items{
        {QStringLiteral("\u00C0 la maison"), {"btnA1"}},
        {QStringLiteral("\u00E0 la maison"), {}},
        {QStringLiteral("\u00AB \u00C9t\u00E9 \u00BB"), {"btnE1", "btnG1", "btnG2"}},
    };
    TFDicteeClavier *p = FDicteeM;
    ouvrirClavier(p, "speciaux.txt", QString(), [&] {
        for (const auto &[item, boutons] : items) {
            cliquer(p, "btnEcoute");
            QCOMPARE(boutonsSpeciauxVus(p), boutons);
            // setPlainText puts the exact characters in, where typing them key by key would depend
            // on the keyboard.
            memo(p)->setPlainText(item);
            cliquer(p, "btnValidation");
            QVERIFY(visible(p, "imageGagnee"));
            // The last item gets no finDuVisage: finDeLaDictee ends that face and the dictation.
            if (item != items.last().first)
                finDuVisage(p);
        }
        finDeLaDictee(p);
        // The end hides them.
        QVERIFY(!visible(p, "btnE1"));
    });
}

void TestDicteesClavier::insertionAuCurseur()
{
    TFDicteeClavier *p = FDicteeMAM;
    ouvrirClavier(p, "speciaux.txt", "texte.txt", [&] {
        // From index -1, the previous-item button wraps to the last item, as entiereEcouteParItem
        // also shows with count "3".
        cliquer(p, "btnMotPrecedent"); // the last item holds "É"
        QVERIFY(visible(p, "btnE1"));
        taper(p, "ab");
        // Moving left puts the cursor between "a" and "b". The insert gives "aÉb", with the cursor
        // just after "É" at 2.
        QTest::keyClick(memo(p), Qt::Key_Left);
        cliquer(p, "btnE1");
        QCOMPARE(memo(p)->toPlainText(), QStringLiteral("a\u00C9b"));
        QCOMPARE(memo(p)->textCursor().position(), 2);
        // A selection stays, after the inserted character.
        QTextCursor c = memo(p)->textCursor();
        c.setPosition(0);
        c.setPosition(2, QTextCursor::KeepAnchor);
        memo(p)->setTextCursor(c);
        // The selection runs from 0 to 2 ("aÉ") and is not replaced. "É" goes in at the anchor 0,
        // giving "ÉaÉb", and the cursor lands at 1, right after it.
        cliquer(p, "btnE1");
        QCOMPARE(memo(p)->toPlainText(), QStringLiteral("\u00C9a\u00C9b"));
        QCOMPARE(memo(p)->textCursor().position(), 1);
    });
}

void TestDicteesClavier::entreeValideEchapFerme()
{
    TFDicteeClavier *p = FDicteeM;
    ouvrirClavier(p, "trois.txt", QString(), [&] {
        taper(p, "un");
        // Return validates and a right answer empties the box.
        QTest::keyClick(memo(p), Qt::Key_Return);
        QVERIFY(visible(p, "imageGagnee"));
        QCOMPARE(memo(p)->toPlainText(), QString());
        taper(p, "x");
        // The keypad Enter, pressed during the face, adds no line break: the box still reads
        // exactly "x".
        QTest::keyClick(memo(p), Qt::Key_Enter);
        QCOMPARE(memo(p)->toPlainText(), QStringLiteral("x"));
        QTest::keyClick(memo(p), Qt::Key_Escape);
        // The close step has run (it frees the list); the show ends on return.
        QVERIFY(p->ListeMots.isEmpty());
    });
}

void TestDicteesClavier::fermerPendantLeVisage()
{
    TFDicteeClavier *p = FDicteeM;
    ouvrirClavier(p, "un.txt", QString(), [&] {
        taper(p, "seul");
        cliquer(p, "btnValidation");
        // Escape while the happy face shows closes the page with the feedback still running.
        QTest::keyClick(memo(p), Qt::Key_Escape);
    });
    // The feedback ended with the page: nothing shows over the page below.
    QVERIFY(!p->timer()->estActif());
    QVERIFY(!visible(p, "PanelGagnePerdu"));
    // The next opening starts afresh.
    ouvrirClavier(p, "un.txt", QString(), [&] {
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("0"));
        QCOMPARE(memo(p)->toPlainText(), QString());
    });
}

void TestDicteesClavier::entiereEcouteParItem()
{
    TFDicteeClavier *p = FDicteeMAM;
    for (const char *nom : {"trois", "le $chat", "un"})
        m_programme->ecrireSon(QString::fromUtf8(nom) + ".mp3");
    const QString sons = m_programme->repertoire() + "sons/";
    ouvrirClavier(p, "trois.txt", "texte.txt", [&] {
        // Trace, with the counter showing index + 1. Rehearing before any item plays nothing, at
        // index -1. Previous wraps to item 3 and plays trois. Next wraps to 1 and plays un. Next
        // goes to 2 and plays le $chat, and rehearing plays it again. Début goes back to 1 and
        // plays un. That is five sounds in that order.
        cliquer(p, "btnReecouterLemot");
        QCOMPARE(m_programme->son->joues, QStringList{});
        QCOMPARE(p->IndexMot(), -1);
        cliquer(p, "btnMotPrecedent");
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("3"));
        cliquer(p, "btnMotSuivant");
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("1"));
        cliquer(p, "btnMotSuivant");
        cliquer(p, "btnReecouterLemot");
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("2"));
        cliquer(p, "btnDebut");
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("1"));
        QCOMPARE(m_programme->son->joues,
                 (QStringList{sons + "trois.mp3", sons + "un.mp3", sons + "le $chat.mp3",
                              sons + "le $chat.mp3", sons + "un.mp3"}));
    });
}

void TestDicteesClavier::entiereCorrection()
{
    TFDicteeClavier *p = FDicteeMAM;
    ouvrirClavier(p, "speciaux.txt", "texte.txt", [&] {
        // The words come from speciaux.txt and the answer from texte.txt, so the first item's
        // btnA1 shows while the whole text is typed.
        cliquer(p, "btnDebut");
        QVERIFY(visible(p, "btnA1"));
        taper(p, "Le chat : qui");
        QTest::keyClick(memo(p), Qt::Key_Return);
        QVERIFY(visible(p, "ImagePerdue"));
        // A wrong answer sets ReponseFausse and keeps the text, so " ?" is appended to it
        // afterwards.
        QVERIFY(p->ReponseFausse);
        finDuVisage(p);
        QCOMPARE(memo(p)->toPlainText(), QStringLiteral("Le chat : qui"));
        taper(p, " ?");
        QTest::keyClick(memo(p), Qt::Key_Return);
        QVERIFY(visible(p, "imageGagnee"));
        // Enter pressed twice: the right text still ends the dictation.
        QTest::keyClick(memo(p), Qt::Key_Return);
        QVERIFY(visible(p, "imageGagnee"));
        // Ending the dictation clears ReponseFausse, hides the special buttons and empties the
        // box. After finDeLaDictee the index is back at -1 and the count at 0.
        QVERIFY(!p->ReponseFausse);
        QVERIFY(!visible(p, "btnA1"));
        QCOMPARE(memo(p)->toPlainText(), QString());
        finDeLaDictee(p);
        QCOMPARE(p->IndexMot(), -1);
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("0"));
    });
}

void TestDicteesClavier::entiereTexteABlancs()
{
    TFDicteeClavier *p = FDicteeMAM;
    // The typed text has none of the file's outer blanks and still counts as right.
    ouvrirClavier(p, "trois.txt", "blancs.txt", [&] {
        taper(p, "Nous invitons nos amis.");
        cliquer(p, "btnValidation");
        QVERIFY(visible(p, "imageGagnee"));
        finDeLaDictee(p);
    });
}

void TestDicteesClavier::relectureDuTexteEntier()
{
    TFDicteeClavier *p = FDicteeMAM;
    // The whole text's sound name follows the same replacements as the items: ":" becomes "@" and
    // "?" becomes "#".
    m_programme->ecrireSon("Le chat @ qui #.mp3");
    ouvrirClavier(p, "trois.txt", "texte.txt", [&] {
        cliquer(p, "btnRelectuer");
        // Rereading the whole text plays it without moving to any item.
        QCOMPARE(p->IndexMot(), -1);
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("0"));
    });
    QCOMPARE(m_programme->son->joues,
             QStringList{m_programme->repertoire() + "sons/Le chat @ qui #.mp3"});
}

void TestDicteesClavier::fichierManquant()
{
    TFDicteeClavier *p = FDicteeM;
    ouvrirClavier(p, "absent.txt", QString(), [&] {
        // The path in the message is relative, "textes/absent.txt", and the message is recorded
        // once.
        QCOMPARE(m_programme->erreurs, QStringList{QStringLiteral("Fichier introuvable : « textes/absent.txt ».")});
        // The page stays open and usable: nothing to listen to or check.
        cliquer(p, "btnEcoute");
        cliquer(p, "btnValidation");
        QVERIFY(!visible(p, "PanelGagnePerdu"));
        // Still modal: a missing file does not close the page.
        QVERIFY(p->estModale());
    });
    m_programme->erreurs.clear();
    // Here the word list is found and only the whole text is missing.
    ouvrirClavier(FDicteeMAM, "trois.txt", "absent.txt", [&] {
        QCOMPARE(m_programme->erreurs, QStringList{QStringLiteral("Fichier introuvable : « textes/absent.txt ».")});
        // No whole text to compare with: validating does nothing.
        cliquer(FDicteeMAM, "btnValidation");
        QVERIFY(!visible(FDicteeMAM, "PanelGagnePerdu"));
    });
}

void TestDicteesClavier::fichierManquantPageVide_data()
{
    QTest::addColumn<bool>("entiere");
    QTest::addColumn<QString>("mots");
    QTest::addColumn<QString>("entier");
    QTest::newRow("mots sans liste") << false << "absent.txt" << "texte.txt";
    QTest::newRow("entiere sans liste") << true << "absent.txt" << "texte.txt";
    QTest::newRow("entiere sans texte") << true << "speciaux.txt" << "absent.txt";
}

// A dictation whose file cannot be read shows nothing of the dictation
// opened before it: a pupil would be asked the wrong one.
void TestDicteesClavier::fichierManquantPageVide()
{
    QFETCH(bool, entiere);
    QFETCH(QString, mots);
    QFETCH(QString, entier);
    TFDicteeClavier *p = entiere ? static_cast<TFDicteeClavier *>(FDicteeMAM) : FDicteeM;
    // First, a dictation in progress: the special button shows, the counters are 1 and 3, and
    // there is text in the box. Any of these left over after the failed opening would show up
    // below.
    ouvrirClavier(p, "speciaux.txt", "texte.txt", [&] {
        if (entiere) {
            cliquer(p, "btnDebut");
            // On the whole-text page, Début puts the index at 0. On the word page, one right
            // answer moves it to 1.
            QCOMPARE(p->IndexMot(), 0);
        } else {
            cliquer(p, "btnEcoute");
            memo(p)->setPlainText(QStringLiteral("\u00C0 la maison"));
            cliquer(p, "btnValidation");
            finDuVisage(p);
            QCOMPARE(p->IndexMot(), 1);
        }
        taper(p, "le");
        QVERIFY(visible(p, "btnA1"));
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("1"));
        QCOMPARE(texte(p, "labelMax"), QStringLiteral("3"));
        QVERIFY(!p->MotCourant().isEmpty());
        QVERIFY(!memo(p)->toPlainText().isEmpty());
    });
    // What the error box shows over: already the empty page.
    QStringList sousLaBoite;
    // Records the counters and the box at the moment the error box is shown, so the page under it
    // can be checked as well as the page after it.
    const auto regard = regarderSousLaBoite(*m_programme, [&] { sousLaBoite << texte(p, "labelCompteEnc") << texte(p, "labelMax") << memo(p)->toPlainText(); });
    ouvrirClavier(p, mots, entier, [&] {
        QCOMPARE(m_programme->erreurs, QStringList{QStringLiteral("Fichier introuvable : « textes/absent.txt ».")});
        // Already empty under the box: the labels read "0"/"0" and the box has no text.
        QCOMPARE(sousLaBoite, (QStringList{"0", "0", QString()}));
        QCOMPARE(p->MotCourant(), QString());
        // After the failed opening the index rests at -1 on the whole-text page and at 0 on the
        // word page.
        QCOMPARE(p->IndexMot(), entiere ? -1 : 0);
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("0"));
        QCOMPARE(texte(p, "labelMax"), QStringLiteral("0"));
        QCOMPARE(memo(p)->toPlainText(), QString());
        QCOMPARE(boutonsSpeciauxVus(p), QStringList{});
        QVERIFY(!visible(p, "PanelGagnePerdu"));
    });
}

void TestDicteesClavier::retourAideGardeLaDictee()
{
    // The help page stands for any window shown over the page.
    TFDicteeClavier *p = FDicteeM;
    // One right answer, then a second item half typed, before another window covers the page.
    ouvrirClavier(p, "trois.txt", QString(), [&] {
        taper(p, "un");
        cliquer(p, "btnValidation");
        finDuVisage(p);
        taper(p, "le");
        // The handler closes FFinExercice while ShowModal runs, and ShowModal then returns.
        pendantAffichage(FFinExercice, [&] { FFinExercice->Close(); });
        FFinExercice->ShowModal();
        // The half-typed text and the count of 1 survive the window shown over the page.
        QCOMPARE(memo(p)->toPlainText(), QStringLiteral("le"));
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("1"));
    });
}

void TestDicteesClavier::defilement_data()
{
    QTest::addColumn<bool>("entiere");
    QTest::addColumn<int>("accueil");
    // accueil is each page's starting y for ScrollBox.
    QTest::newRow("mots") << false << 89;
    QTest::newRow("entiere") << true << 33;
}

void TestDicteesClavier::defilement()
{
    QFETCH(bool, entiere);
    QFETCH(int, accueil);
    TFDicteeClavier *p = entiere ? static_cast<TFDicteeClavier *>(FDicteeMAM) : FDicteeM;
    QWidget *zone = enfant(p, "ScrollBox");
    ouvrirClavier(p, "trois.txt", "texte.txt", [&] {
        QCOMPARE(zone->y(), accueil);
        // Down, down, up leaves one step: each step moves the box 20, so it ends at accueil + 20.
        cliquer(p, "btnBas");
        cliquer(p, "btnBas");
        cliquer(p, "btnHaut");
        QCOMPARE(zone->y(), accueil + 20);
        cliquer(p, "btnEdit");
        // The drawing tools open with their picture at the scroll box's current height and move
        // with the same steps.
        QCOMPARE(p->outils()->imageTNI()->y(), accueil + 20);
        cliquer(p, "btnBas");
        QCOMPARE(p->outils()->imageTNI()->y(), accueil + 40);
        // btnMileu brings the box and the picture back to accueil.
        cliquer(p, "btnMileu");
        QCOMPARE(zone->y(), accueil);
        QCOMPARE(p->outils()->imageTNI()->y(), accueil);
        // The final step down is left in place, to show that the next opening keeps it.
        cliquer(p, "btnBas");
    });
    // Closing and opening again keeps the position; the tools are closed.
    ouvrirClavier(p, "trois.txt", "texte.txt", [&] {
        QCOMPARE(zone->y(), accueil + 20);
        QVERIFY(!p->outils()->estOuvert());
        // Puts the box back at accueil, so later tests on this shared page start from its starting
        // place.
        cliquer(p, "btnMileu");
    });
}

void TestDicteesClavier::clicheDuMemo()
{
    TFDicteeClavier *p = FDicteeM;
    ouvrirClavier(p, "trois.txt", QString(), [&] {
        taper(p, "un");
        // btnEdit toggles: opening the tools hides ScrollBox, and a second click shows it again.
        cliquer(p, "btnEdit");
        QVERIFY(p->outils()->estOuvert());
        QVERIFY(!visible(p, "ScrollBox"));
        // The picture stops at the memo: the buttons under it are not in it.
        QCOMPARE(p->outils()->ImageFond.height(), 281);
        QCOMPARE(p->outils()->ImageFond.width(), 949);
        cliquer(p, "btnEdit");
        QVERIFY(visible(p, "ScrollBox"));
    });
}

void TestDicteesClavier::rienNeSeTapeOutilsOuverts_data()
{
    QTest::addColumn<bool>("entiere");
    QTest::newRow("mots") << false;
    QTest::newRow("entiere") << true;
}

// While the drawing tools cover the text box, keys typed on the page do not
// reach it; Enter still validates what was typed; once the tools close,
// typing goes on in the box. The keys come through the page's window, as
// the keyboard's do, to whichever control has the focus.
void TestDicteesClavier::rienNeSeTapeOutilsOuverts()
{
    QFETCH(bool, entiere);
    TFDicteeClavier *p = entiere ? static_cast<TFDicteeClavier *>(FDicteeMAM) : FDicteeM;
    // Keys go to the page's window and from there to whichever control has focus. The other tests
    // instead send them straight to the memo.
    const auto clavier = [p](const QByteArray &touches) {
        for (char c : touches)
            QTest::keyClick(p->windowHandle(), c);
    };
    ouvrirClavier(p, "trois.txt", "texte.txt", [&] {
        QVERIFY(p->windowHandle());
        clavier("abc");
        QCOMPARE(memo(p)->toPlainText(), QStringLiteral("abc"));

        cliquer(p, "btnEdit");
        QVERIFY(p->outils()->estOuvert());
        // With the tools open, the keys do not reach the box, so it keeps "abc".
        clavier("xyz");
        QCOMPARE(memo(p)->toPlainText(), QStringLiteral("abc"));
        // Enter validates the hidden text, and adds no line break to it.
        QTest::keyClick(p->windowHandle(), Qt::Key_Return);
        QVERIFY(visible(p, "ImagePerdue"));
        QCOMPARE(memo(p)->toPlainText(), QStringLiteral("abc"));
        finDuVisage(p);

        cliquer(p, "btnEdit");
        QVERIFY(!p->outils()->estOuvert());
        // After the tools close, typing goes on at the end of the kept text, giving "abcde".
        clavier("de");
        QCOMPARE(memo(p)->toPlainText(), QStringLiteral("abcde"));
    });
}

// The class is declared in this .cpp file with Q_OBJECT, so the generated .moc file is included
// after QTEST_MAIN.
QTEST_MAIN(TestDicteesClavier)
#include "tst_dicteesclavier.moc"
