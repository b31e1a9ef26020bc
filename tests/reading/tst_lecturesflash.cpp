// The two flash pages: the duration list, the flash timer and the two
// "réafficher" buttons.

#include <QComboBox>

#include "LectureTest.h"

using namespace lecture;

// Every test drives a flash page through ouvrir on the one program built in initTestCase, so each
// test needs the page left closed by the one before it.
class TestLecturesFlash : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void listeDesDurees_data();
    void listeDesDurees();
    void dureeChoisie_data();
    void dureeChoisie();
    void changerDePendantLeFlashLeRelance();
    void clicPendantLeFlashNeLeRelancePas();
    void dureeGardeeJusquALaFermeture_data();
    void dureeGardeeJusquALaFermeture();
    void reafficherApresUnFlash_data();
    void reafficherApresUnFlash();
    void reafficherPendantLeFlashCacheAussitot();
    void reafficherAvantCommencer();

private:
    // Lives from initTestCase to cleanupTestCase; a page reopened through ouvrir must still start
    // again at 1000 ms, as dureeGardeeJusquALaFermeture checks.
    std::unique_ptr<ProgrammeTest> m_programme;
};

namespace {
QComboBox *listeDurees(TFLecture *p)
{
    return enfant<QComboBox>(p, QStringLiteral("ComboDuree"));
}

// The user picks an entry of the list.
void choisirDuree(TFLecture *p, int entree)
{
    // Looked up again on each call, so a failed QVERIFY returns from this helper only and the
    // caller goes on to its next check.
    QComboBox *c = listeDurees(p);
    QVERIFY(c);
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice, so
    // the signal is emitted by hand to run the page's handler as a real pick would.
    c->setCurrentIndex(entree);
    emit c->activated(entree);
}

Minuteur *timerDelai(TFLecture *p)
{
    return minuteur(p, "TimerDelai");
}

bool elementVisible(TFLecture *p)
{
    // isHidden reads the label's own hidden flag, so the answer does not depend on whether the
    // page window itself is on screen.
    return !enfant<QLabel>(p, QStringLiteral("labelTexte"))->isHidden();
}

// Shared by the three _data functions that run a test once on each flash page.
void lignesDesDeuxPages()
{
    QTest::addColumn<QString>("classe");
    QTest::newRow("elements") << "TFLectureAleatoireFlash";
    QTest::newRow("phrases") << "TFLectureAleatoireFlashPhrases";
}

// The flash of the current item runs out.
void finDuFlash(TFLecture *p)
{
    // The timer is fired by hand through declencher instead of waiting; the checks around it
    // require a running timer before, and that firing stops it and hides the label.
    QVERIFY(timerDelai(p)->estActif());
    timerDelai(p)->declencher();
    QVERIFY(!timerDelai(p)->estActif());
    QVERIFY(!elementVisible(p));
}
} // namespace

void TestLecturesFlash::initTestCase()
{
    m_programme = std::make_unique<ProgrammeTest>(ProgrammeTest::Donnees::Aucune);
    // Three lines give the counters their "sur 3" total in every test below.
    m_programme->ecrireTexte(QStringLiteral("abc.txt"), lignes({"a", "b", "c"}));
    m_programme->demarrer();
    FPagePrincipale->show();
}

void TestLecturesFlash::cleanup()
{
    oublierAffichages();
    // Each page opened in a test must be closed by its end, or the next test would start with a
    // window still on the modal stack.
    QVERIFY(Fenetre::pileModale().isEmpty());
}

void TestLecturesFlash::cleanupTestCase()
{
    m_programme.reset();
}

void TestLecturesFlash::listeDesDurees_data()
{
    lignesDesDeuxPages();
}

void TestLecturesFlash::listeDesDurees()
{
    QFETCH(QString, classe);
    TFLecture *p = page(classe);
    QComboBox *c = listeDurees(p);
    QVERIFY(c);
    // Eighteen captions; whole seconds carry four spaces in place of the decimal part so that the
    // captions line up.
    const QStringList attendues{
        QStringLiteral("0,1 seconde"),   QStringLiteral("0,2 seconde"),   QStringLiteral("0,3 seconde"),
        QStringLiteral("0,4 seconde"),   QStringLiteral("0,5 seconde"),   QStringLiteral("0,6 seconde"),
        QStringLiteral("0,7 seconde"),   QStringLiteral("0,8 seconde"),   QStringLiteral("0,9 seconde"),
        QStringLiteral("1    seconde"),  QStringLiteral("1,5 seconde"),   QStringLiteral("2    secondes"),
        QStringLiteral("2,5 secondes"),  QStringLiteral("3    secondes"), QStringLiteral("3,5 secondes"),
        QStringLiteral("4    secondes"), QStringLiteral("4,5 secondes"),  QStringLiteral("5    secondes"),
    };
    QStringList libelles;
    for (int i = 0; i < c->count(); ++i)
        libelles << c->itemText(i);
    QCOMPARE(libelles, attendues);
    QVERIFY(!c->isEditable());
    // 21 is more than the 18 entries, so the whole list opens without a scroll bar.
    QCOMPARE(c->maxVisibleItems(), 21);
    QCOMPARE(texte(p, "btnReafficher"), QStringLiteral("réafficher flash"));
    QCOMPARE(texte(p, "btnReafficherNonFlash"), QStringLiteral("réafficher "));
    // The page must have no child timer named Timer1; the flash is driven by TimerDelai alone.
    QVERIFY(!minuteur(p, "Timer1"));
    QVERIFY(!timerDelai(p)->estActif());
}

void TestLecturesFlash::dureeChoisie_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<int>("entree");
    QTest::addColumn<int>("ms");
    for (const char *c : {"TFLectureAleatoireFlash", "TFLectureAleatoireFlashPhrases"}) {
        // Entry -1 means no choice is made, so the time is the 1000 ms the page opens with.
        QTest::addRow("%s ouverture", c) << QString::fromLatin1(c) << -1 << 1000;
        // Every entry of the list, with the time its caption says.
        const int durees[] = {100,  200,  300,  400,  500,  600,  700,  800,  900,
                              1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000};
        for (int entree = 0; entree < 18; ++entree)
            QTest::addRow("%s entrée %d", c, entree) << QString::fromLatin1(c) << entree << durees[entree];
    }
}

void TestLecturesFlash::dureeChoisie()
{
    QFETCH(QString, classe);
    QFETCH(int, entree);
    QFETCH(int, ms);
    TFLecture *p = page(classe);
    ouvrir(p, QStringLiteral("abc.txt"), [&] {
        QCOMPARE(listeDurees(p)->currentText(), QStringLiteral("1    seconde"));
        QCOMPARE(p->DureeFlash, 1000);
        if (entree >= 0)
            choisirDuree(p, entree);
        QCOMPARE(p->DureeFlash, ms);
        // From before the first item: suivant shows item 0, suivant item 1, precedent item 0
        // again, and réafficher flash repeats item 0; each shows the item for exactly ms before
        // finDuFlash hides it.
        for (const char *bouton : {"btnSuivant", "btnSuivant", "btnPrecedent", "btnReafficher"}) {
            cliquer(p, bouton);
            QVERIFY2(elementVisible(p), bouton);
            QCOMPARE(timerDelai(p)->intervalle(), ms);
            finDuFlash(p);
        }
        // The flash does not touch the item or its counter.
        QCOMPARE(texte(p, "labelTexte"), p->ListeItems.at(0));
        QCOMPARE(compteur(p), QStringLiteral("1 sur 3"));
    });
}

void TestLecturesFlash::changerDePendantLeFlashLeRelance()
{
    TFLecture *p = page(QStringLiteral("TFLectureAleatoireFlash"));
    ouvrir(p, QStringLiteral("abc.txt"), [&] {
        cliquer(p, "btnSuivant");
        QCOMPARE(timerDelai(p)->intervalle(), 1000);
        // departs counts how many times the timer was started; the check below needs the count
        // taken while the first flash runs.
        const int departs = timerDelai(p)->departs();
        // Entry 12 is 2500 ms, picked while the 1000 ms flash of the first item is still running.
        choisirDuree(p, 12);
        QVERIFY(timerDelai(p)->estActif());
        QCOMPARE(timerDelai(p)->intervalle(), 2500);
        // Counted again from the change, with the new time.
        QCOMPARE(timerDelai(p)->departs(), departs + 1);
        QVERIFY(elementVisible(p));
        // Choosing the same time again changes nothing.
        choisirDuree(p, 12);
        QCOMPARE(timerDelai(p)->intervalle(), 2500);
        QCOMPARE(timerDelai(p)->departs(), departs + 1);
    });
}

void TestLecturesFlash::clicPendantLeFlashNeLeRelancePas()
{
    TFLecture *p = page(QStringLiteral("TFLectureAleatoireFlashPhrases"));
    ouvrir(p, QStringLiteral("abc.txt"), [&] {
        // Entry 17 is 5000 ms.
        choisirDuree(p, 17);
        cliquer(p, "btnSuivant");
        const int departs = timerDelai(p)->departs();
        // Clicked while the first flash still runs.
        cliquer(p, "btnSuivant");
        // The next item lives only for what is left of the running flash:
        // the count of the five seconds is not started again.
        QCOMPARE(texte(p, "labelTexte"), p->ListeItems.at(1));
        QVERIFY(timerDelai(p)->estActif());
        QCOMPARE(timerDelai(p)->intervalle(), 5000);
        QCOMPARE(timerDelai(p)->departs(), departs);
        // réafficher flash during the running flash does not start the timer again either.
        cliquer(p, "btnReafficher");
        QCOMPARE(timerDelai(p)->departs(), departs);
    });
}

void TestLecturesFlash::dureeGardeeJusquALaFermeture_data()
{
    lignesDesDeuxPages();
}

void TestLecturesFlash::dureeGardeeJusquALaFermeture()
{
    QFETCH(QString, classe);
    TFLecture *p = page(classe);
    ouvrir(p, QStringLiteral("abc.txt"), [&] {
        // Entry 2 is 300 ms; three suivant clicks then show items 1 to 3 of 3 before the series is
        // ended.
        choisirDuree(p, 2);
        for (int k = 0; k < 3; ++k)
            cliquer(p, "btnSuivant");
        finirLaSerie(p);
        // "exercice terminé" keeps the time and starts over.
        QCOMPARE(p->DureeFlash, 300);
        QCOMPARE(listeDurees(p)->currentText(), QStringLiteral("0,3 seconde"));
        QVERIFY(!timerDelai(p)->estActif());
        QCOMPARE(compteur(p), QStringLiteral("0 sur 3"));
        QCOMPARE(texte(p, "btnSuivant"), QStringLiteral("commencer"));
        QCOMPARE(texte(p, "labelTexte"), QString());
        cliquer(p, "btnSuivant");
        QCOMPARE(timerDelai(p)->intervalle(), 300);
    });
    // Closing the page must leave its flash timer stopped.
    QVERIFY(!timerDelai(p)->estActif());
    ouvrir(p, QStringLiteral("abc.txt"), [&] {
        // Reopening the page brings back the 1000 ms default, unlike ending a series.
        QCOMPARE(listeDurees(p)->currentText(), QStringLiteral("1    seconde"));
        QCOMPARE(p->DureeFlash, 1000);
        cliquer(p, "btnSuivant");
        QCOMPARE(timerDelai(p)->intervalle(), 1000);
    });
}

void TestLecturesFlash::reafficherApresUnFlash_data()
{
    lignesDesDeuxPages();
}

void TestLecturesFlash::reafficherApresUnFlash()
{
    QFETCH(QString, classe);
    TFLecture *p = page(classe);
    ouvrir(p, QStringLiteral("abc.txt"), [&] {
        cliquer(p, "btnSuivant");
        // The untimed réafficher button is on show from the first flash.
        QVERIFY(visible(p, "btnReafficherNonFlash"));
        finDuFlash(p);
        // "réafficher " shows the item without time limit and hides itself.
        cliquer(p, "btnReafficherNonFlash");
        QVERIFY(elementVisible(p));
        QVERIFY(!visible(p, "btnReafficherNonFlash"));
        QVERIFY(!timerDelai(p)->estActif());
        // "suivant" brings it back.
        cliquer(p, "btnSuivant");
        QVERIFY(visible(p, "btnReafficherNonFlash"));
        finDuFlash(p);
        cliquer(p, "btnReafficherNonFlash");
        // "précédent" flashes the item before but does not bring it back.
        cliquer(p, "btnPrecedent");
        QVERIFY(elementVisible(p));
        QCOMPARE(texte(p, "labelTexte"), p->ListeItems.at(0));
        QVERIFY(!visible(p, "btnReafficherNonFlash"));
        finDuFlash(p);
        // "réafficher flash" flashes the same item again and brings it back.
        cliquer(p, "btnReafficher");
        QVERIFY(elementVisible(p));
        QCOMPARE(texte(p, "labelTexte"), p->ListeItems.at(0));
        // réafficher flash brings the button back and runs the flash with the chosen time.
        QVERIFY(visible(p, "btnReafficherNonFlash"));
        QCOMPARE(timerDelai(p)->intervalle(), p->DureeFlash);
        finDuFlash(p);
        // None of these re-displays move the counter away from the first item.
        QCOMPARE(compteur(p), QStringLiteral("1 sur 3"));
    });
}

void TestLecturesFlash::reafficherPendantLeFlashCacheAussitot()
{
    TFLecture *p = page(QStringLiteral("TFLectureAleatoireFlash"));
    ouvrir(p, QStringLiteral("abc.txt"), [&] {
        cliquer(p, "btnSuivant");
        QVERIFY(elementVisible(p));
        cliquer(p, "btnReafficherNonFlash");
        // The untimed button hides the label at once even though the flash timer is still running.
        QVERIFY(!elementVisible(p));
        // The flash timer is left running and hides the label at its time.
        QVERIFY(timerDelai(p)->estActif());
        finDuFlash(p);
    });
}

void TestLecturesFlash::reafficherAvantCommencer()
{
    TFLecture *p = page(QStringLiteral("TFLectureAleatoireFlashPhrases"));
    ouvrir(p, QStringLiteral("abc.txt"), [&] {
        // -1 means no item is current yet, before "commencer".
        QCOMPARE(p->IndexCourant, -1);
        cliquer(p, "btnReafficher");
        QVERIFY(elementVisible(p));
        QVERIFY(visible(p, "btnReafficherNonFlash"));
        // Both buttons work before the start: the label is shown, with empty text, and no item is
        // chosen.
        QCOMPARE(texte(p, "labelTexte"), QString());
        cliquer(p, "btnReafficherNonFlash");
        QVERIFY(!visible(p, "btnReafficherNonFlash"));
        QCOMPARE(texte(p, "labelTexte"), QString());
        QCOMPARE(compteur(p), QStringLiteral("0 sur 3"));
        QCOMPARE(p->IndexCourant, -1);
    });
}

QTEST_MAIN(TestLecturesFlash)
#include "tst_lecturesflash.moc"
