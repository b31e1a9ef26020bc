// The modal stack of the pages: one activation per showing, Esc and the back arrow, the window manager's close, a page destroyed while shown.
#include <QPointer>
#include <QtTest>

#include "Outils.h"
#include "PageEssai.h"
#include "ProgrammeTest.h"
#include "app/TFPagePrincipale.h"
#include "app/TFPagePrincipale2.h"
#include "shell/TFFinExercice.h"

class TestFenetre : public QObject
{
    Q_OBJECT
private slots:
    void activationUneFoisParAffichage();
    void fenetreDetruitePendantSonAffichage();
    void echapEtRetourFermentLaPage();
    void fermetureParLeGestionnaireDeFenetres();
};

void TestFenetre::activationUneFoisParAffichage()
{
    ProgrammeTest programme;
    programme.demarrer();
    PageEssai page(programme.services());
    page.FormCreate();
    bool finVue = false;
    pendantAffichage(&page, [&] {
        QCOMPARE(page.activations, 1);
        pendantAffichage(FFinExercice, [&] {
            finVue = true;
            QCOMPARE(Fenetre::pileModale(), (QList<Fenetre *>{&page, FFinExercice}));
            cliquer(FFinExercice, "btnSortie");
        });
        FFinExercice->ShowModal();
        QCOMPARE(page.activations, 1); // coming back from a dialog does not activate again
        page.Close();
    });
    page.ShowModal();
    QVERIFY(finVue);
    QCOMPARE(page.fermetures, 1);
    pendantAffichage(&page, [&] { page.Close(); });
    page.ShowModal();
    QCOMPARE(page.activations, 2);
    QVERIFY(Fenetre::pileModale().isEmpty());
}

void TestFenetre::fenetreDetruitePendantSonAffichage()
{
    // One page on its own, without the rest of the program.
    ProgrammeTest programme;
    auto *page = new PageEssai(programme.services());
    page->FormCreate();
    const QPointer<PageEssai> vivante(page);
    pendantAffichage(page, [page] { delete page; });
    QCOMPARE(page->ShowModal(), int(Fenetre::mrCancel));
    QVERIFY(!vivante);
    QVERIFY(Fenetre::pileModale().isEmpty());
}

void TestFenetre::echapEtRetourFermentLaPage()
{
    ProgrammeTest programme;
    programme.demarrer();
    FPagePrincipale->show();
    bool vue = false;
    pendantAffichage(FPagePrincipale2, [&] {
        vue = true;
        QVERIFY(FPagePrincipale2->isVisible());
        QTest::keyClick(FPagePrincipale2, Qt::Key_Escape);
    });
    cliquer(FPagePrincipale, "btnPagePrincipale2");
    QVERIFY(vue);
    QVERIFY(!FPagePrincipale2->isVisible());
    pendantAffichage(FPagePrincipale2, [&] { cliquer(FPagePrincipale2, "btnPagePrincipale2"); });
    cliquer(FPagePrincipale, "btnPagePrincipale2");
    QVERIFY(Fenetre::pileModale().isEmpty());
    QVERIFY(FPagePrincipale->isVisible());
}

// The window manager's close button (or Alt+F4) closes a page as its own
// back button does.
void TestFenetre::fermetureParLeGestionnaireDeFenetres()
{
    ProgrammeTest programme;
    PageEssai page(programme.services());
    page.FormCreate();
    pendantAffichage(&page, [&] { QVERIFY(!page.close()); });
    page.ShowModal();
    QVERIFY(!page.isVisible());
    QCOMPARE(page.fermetures, 1);
    QVERIFY(Fenetre::pileModale().isEmpty());
}

QTEST_MAIN(TestFenetre)
#include "tst_fenetre.moc"
