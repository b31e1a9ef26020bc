// The quit question over the stacked pages: "non" leaves them as they were, "oui" ends every modal show without its close step.
#include <QFrame>
#include <QtTest>

#include "Outils.h"
#include "PageEssai.h"
#include "ProgrammeTest.h"
#include "app/TFPagePrincipale.h"
#include "app/TFPagePrincipale2.h"
#include "shell/TFFinProgramme.h"

namespace {
// True only when w has a frame named "DisableFrame" as a direct child, which is the cover laid
// over a window that is dimmed behind a dialog; deeper descendants are not counted.
bool couverte(QWidget *w)
{
    return w->findChild<QFrame *>(QStringLiteral("DisableFrame"), Qt::FindDirectChildrenOnly) != nullptr;
}
} // namespace

class TestFinProgramme : public QObject
{
    Q_OBJECT
private slots:
    void questionQuitterSurTroisPagesNonRestaure();
    void questionQuitterOuiTermine();
};

// Three nested showings: the second main page, the test page above it, then the quit question.
// Each pendantAffichage body runs inside the ShowModal of the window it names, and it has to close
// that window.
void TestFinProgramme::questionQuitterSurTroisPagesNonRestaure()
{
    ProgrammeTest programme;
    programme.demarrer();
    FPagePrincipale->show();
    PageEssai essai(programme.services());
    essai.FormCreate();
    bool question = false;
    pendantAffichage(FPagePrincipale2, [&] {
        pendantAffichage(&essai, [&] {
            pendantAffichage(FFinProgramme, [&] {
                question = true;
                // While the question is shown, every page under it is covered and the dialog
                // itself is not.
                QVERIFY(couverte(FPagePrincipale));
                QVERIFY(couverte(FPagePrincipale2));
                QVERIFY(couverte(&essai));
                QVERIFY(!couverte(FFinProgramme));
                // 32768 is 0x008000, the default background, which appears here as green (0, 128,
                // 0).
                QCOMPARE(FFinProgramme->palette().color(QPalette::Window), QColor(0, 128, 0));
                // Dimmed to half: the main page's white panel shows grey 128.
                QCOMPARE(FPagePrincipale->grab().toImage().pixelColor(590, 250), QColor(128, 128, 128));
                // Answering "non" closes only the dialog, and control returns into the test page's
                // show.
                cliquer(FFinProgramme, "btnNon");
            });
            // The test page's btnSortie opens the quit question, and the callback above answers
            // it.
            cliquer(&essai, "btnSortie");
            // Once the answer is "non", the covers are taken off again.
            QVERIFY(!couverte(FPagePrincipale));
            QVERIFY(!couverte(&essai));
            // After "non" the stack holds just the two pages, with the bottom one first.
            QCOMPARE(Fenetre::pileModale(), (QList<Fenetre *>{FPagePrincipale2, &essai}));
            // Coming back from the question does not run FormActivate a second time.
            QCOMPARE(essai.activations, 1);
            // Each page is then closed normally, innermost first, so that both ShowModal calls
            // return.
            essai.Close();
        });
        essai.ShowModal();
        FPagePrincipale2->Close();
    });
    FPagePrincipale2->ShowModal();
    QVERIFY(question);
    QVERIFY(!Fenetre::terminaisonDemandee());
}

// Same three-level stack, but the question gets Enter. The test expects this to raise the
// terminate request, which unwinds every show.
void TestFinProgramme::questionQuitterOuiTermine()
{
    ProgrammeTest programme;
    programme.demarrer();
    FPagePrincipale->show();
    PageEssai essai(programme.services());
    essai.FormCreate();
    pendantAffichage(FPagePrincipale2, [&] {
        pendantAffichage(&essai, [&] {
            // Enter is expected to answer yes, unlike the "non" button used in the previous test.
            pendantAffichage(FFinProgramme, [&] { QTest::keyClick(FFinProgramme, Qt::Key_Return); });
            QTest::keyClick(FPagePrincipale, Qt::Key_Escape); // Esc on the main page asks too
        });
        // This call returns without a Close, because the terminate request ends its loop.
        essai.ShowModal();
    });
    // The outer show also ends through the terminate request, leaving the modal stack empty.
    FPagePrincipale2->ShowModal();
    QVERIFY(Fenetre::terminaisonDemandee());
    QVERIFY(Fenetre::pileModale().isEmpty());
    QCOMPARE(essai.fermetures, 0); // the pages leave without their close step
    QVERIFY(!essai.isVisible());
}

QTEST_MAIN(TestFinProgramme)
#include "tst_finprogramme.moc"
