/*
 * Qt Test suite for three reading pages: the two text pages and the articulons page, each built by
 * class name through construire, which calls FormCreate. Each test creates a ProgrammeTest with no
 * data. Checks that need the page on screen are passed to pendantAffichage before ShowModal, and
 * they end by closing the page (Close, or Esc) so that ShowModal returns. Guide and help windows
 * are swapped for a FenetreTemoin placed in Registre, and cleanup clears Registre after every
 * test. Sound tests read the plays and stops recorded on programme.son.
 */
#include <QAbstractTextDocumentLayout>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

#include "Outils.h"
#include "ProgrammeTest.h"
#include "core/Couleur.h"
#include "reading/TFPageArticulonsTNI.h"
#include "reading/TFPageTexte1.h"
#include "reading/TFPageTexte2.h"
#include "shell/Etiquette.h"
#include "shell/Registre.h"
#include "shell/Services.h"
#include "shell/VueTexteRiche.h"
#include "whiteboard/OutilsTNI.h"

namespace {

// Any name other than the two text page classes builds a TFPageArticulonsTNI, so a misspelled
// class in a data row quietly tests the articulons page. FormCreate runs before the page is
// returned, so callers get pages whose named widgets already exist.
std::unique_ptr<PageBoiteTNI> construire(Services &services, const QString &classe)
{
    std::unique_ptr<PageBoiteTNI> page;
    if (classe == QLatin1String("TFPageTexte1"))
        page = std::make_unique<TFPageTexte1>(services);
    else if (classe == QLatin1String("TFPageTexte2"))
        page = std::make_unique<TFPageTexte2>(services);
    else
        page = std::make_unique<TFPageArticulonsTNI>(services);
    page->FormCreate();
    return page;
}

// A window standing in for a page of another folder, found by its class name.
class FenetreTemoin : public Fenetre
{
public:
    // Counts activations; the guide test expects exactly one after a single button click.
    int affichages = 0;

protected:
    void FormActivate() override { ++affichages; }
};

} // namespace

// Qt Test feeds the rows of each slot ending in _data to the slot of the same name, and runs
// cleanup after every test function.
class TestPagesTexte : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void creation_data();
    void creation();
    void textesPortes_data();
    void textesPortes();
    void texteNonModifiable();
    void texteTientSansDefiler_data();
    void texteTientSansDefiler();
    void defilement_data();
    void defilement();
    void rouvrirRemetBoiteEtOutils_data();
    void rouvrirRemetBoiteEtOutils();
    void outilsCouvrentLaBoite_data();
    void outilsCouvrentLaBoite();
    void guideEtAideGardentLaPage_data();
    void guideEtAideGardentLaPage();
    void phraseSurvol();
    void phraseDite();
    void phraseSansSon();
    void fermerArreteLeSon();
};

void TestPagesTexte::cleanup()
{
    // Tests register a local FenetreTemoin that is destroyed when the test ends, so the registry
    // must be emptied before the next test can look it up.
    Registre::oublier();
}

void TestPagesTexte::creation_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QRect>("boite");
    QTest::addColumn<QString>("contenu");
    QTest::addColumn<QRect>("placeContenu");
    // The leading and trailing spaces are part of the expected title text.
    const QString t31 = QStringLiteral(" Leçon 16 page 31 démonstration, texte ");
    // boite is the ScrollBox geometry inside the page; placeContenu is the content widget's
    // geometry inside that box, e.g. 12 pixels in from its left and top for text 1.
    QTest::newRow("texte 1") << "TFPageTexte1" << t31 << QRect(18, 50, 943, 438) << "wwDBRichEdit1"
                             << QRect(12, 12, 917, 420);
    QTest::newRow("texte 2") << "TFPageTexte2" << t31 << QRect(22, 50, 932, 521) << "wwDBRichEdit1"
                             << QRect(12, 9, 917, 499);
    QTest::newRow("articulons") << "TFPageArticulonsTNI" << QStringLiteral(" Leçon 16 page 30 démonstration, articulons ")
                                << QRect(15, 197, 943, 249) << "labelTexte" << QRect(30, 20, 883, 208);
}

void TestPagesTexte::creation()
{
    QFETCH(QString, classe);
    QFETCH(QString, contenu);
    ProgrammeTest programme(ProgrammeTest::Donnees::Aucune);
    // A non-zero offset is used so that finding PanelPage at (7, 11) proves the offset was applied
    // rather than left at the origin.
    programme.services().Decalage = QPoint(7, 11);
    auto page = construire(programme.services(), classe);
    // On failure, the message lists the missing names joined with commas.
    QVERIFY2(page->nomsManquants().isEmpty(), qPrintable(page->nomsManquants().join(u',')));
    QTEST(page->labelTitre->text(), "titre");
    QCOMPARE(page->PanelPage->pos(), QPoint(7, 11));
    QCOMPARE(page->PanelPage->palette().color(QPalette::Window), versQColor(programme.services().CouleurFond));
    QCOMPARE(page->ScrollBox->palette().color(QPalette::Window), versQColor(programme.services().CouleurBlanc));
    QTEST(page->ScrollBox->geometry(), "boite");
    // findChild searches the box's descendants by object name, not only its direct children.
    QWidget *dedans = page->ScrollBox->findChild<QWidget *>(contenu);
    QVERIFY(dedans);
    QTEST(dedans->geometry(), "placeContenu");
    // For the articulons label this cast yields null, so the rich-text view checks run only for
    // the two text pages.
    if (auto *vue = qobject_cast<VueTexteRiche *>(dedans)) {
        QVERIFY(vue->isReadOnly());
        QCOMPARE(vue->frameShape(), QFrame::NoFrame);
        QCOMPARE(vue->contextMenuPolicy(), Qt::NoContextMenu);
        QVERIFY(vue->barreVerticale());
        QVERIFY(!vue->detectionLiens());
    }
}

void TestPagesTexte::textesPortes_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<int>("paragrapheTitre");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<int>("paragrapheHistoire");
    QTest::addColumn<qreal>("interligne");
    QTest::addColumn<qreal>("retraitDroit");
    // Line spacings 1.5 and 1.65; 240 twips is 16 pixels.
    QTest::newRow("texte 1") << "TFPageTexte1" << 0 << QStringLiteral("Un marin rêve") << 2 << 150.0 << 0.0;
    // A no-break space keeps the exclamation mark with its word.
    QTest::newRow("texte 2") << "TFPageTexte2" << 1 << QStringLiteral("Partons au marché\u00A0!") << 3 << 165.0
                             << 16.0;
}

void TestPagesTexte::textesPortes()
{
    QFETCH(QString, classe);
    QFETCH(int, paragrapheTitre);
    QFETCH(int, paragrapheHistoire);
    ProgrammeTest programme(ProgrammeTest::Donnees::Aucune);
    auto page = construire(programme.services(), classe);
    // Only text page rows reach this test, which is what the cast to TFPageTexte depends on.
    const QTextDocument *doc = static_cast<TFPageTexte *>(page.get())->wwDBRichEdit1->document();
    // Both stories have four paragraphs, but the title and story sit one paragraph lower in text
    // 2, hence the per-row indices.
    QCOMPARE(doc->blockCount(), 4);
    const QTextBlock titre = doc->findBlockByNumber(paragrapheTitre);
    QTEST(titre.text(), "titre");
    QCOMPARE(titre.blockFormat().alignment(), Qt::AlignHCenter);
    const QTextCharFormat formatTitre = titre.begin().fragment().charFormat();
    QCOMPARE(formatTitre.fontWeight(), int(QFont::Bold));
    // 28 points at 96 pixels per inch gives 28 × 96 / 72 = 37.33, stored as 37 pixels.
    QCOMPARE(formatTitre.property(QTextFormat::FontPixelSize).toInt(), 37); // 28 pt
    const QTextBlock histoire = doc->findBlockByNumber(paragrapheHistoire);
    QCOMPARE(histoire.blockFormat().alignment(), Qt::AlignJustify);
    QTEST(histoire.blockFormat().lineHeight(), "interligne");
    QTEST(histoire.blockFormat().rightMargin(), "retraitDroit");
    QCOMPARE(histoire.begin().fragment().charFormat().fontWeight(), int(QFont::Normal));
    // A long story paragraph shows that the real text was loaded, not an empty or short
    // placeholder.
    QVERIFY(histoire.text().size() > 120);
}

void TestPagesTexte::texteTientSansDefiler_data()
{
    QTest::addColumn<QString>("classe");
    QTest::newRow("texte 1") << "TFPageTexte1";
    QTest::newRow("texte 2") << "TFPageTexte2";
}

void TestPagesTexte::texteTientSansDefiler()
{
    // A pupil reads the whole story at once: in the view of the page's size
    // (917 x 420 and 917 x 499), without scrolling.
    QFETCH(QString, classe);
    ProgrammeTest programme(ProgrammeTest::Donnees::Aucune);
    auto page = construire(programme.services(), classe);
    auto *vue = static_cast<TFPageTexte *>(page.get())->wwDBRichEdit1;
    pendantAffichage(page.get(), [&] {
        // The layout size and viewport height are only final once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        const qreal hauteur = vue->document()->documentLayout()->documentSize().height();
        QVERIFY2(hauteur <= vue->viewport()->height(),
                 qPrintable(QStringLiteral("%1 > %2").arg(hauteur).arg(vue->viewport()->height())));
        // A maximum of 0 means the scroll bar has no range to move through.
        QCOMPARE(vue->verticalScrollBar()->maximum(), 0);
        page->Close();
    });
    page->ShowModal();
}

void TestPagesTexte::texteNonModifiable()
{
    ProgrammeTest programme(ProgrammeTest::Donnees::Aucune);
    TFPageTexte1 page(programme.services());
    page.FormCreate();
    // The text is captured before any key reaches the view, so it can be compared after the page
    // closes.
    const QString avant = page.wwDBRichEdit1->toPlainText();
    pendantAffichage(&page, [&] {
        page.wwDBRichEdit1->setFocus();
        // Typing, Delete and paste would each change the text if the view were editable.
        QTest::keyClicks(page.wwDBRichEdit1, "xyz");
        QTest::keyClick(page.wwDBRichEdit1, Qt::Key_Delete);
        QTest::keyClick(page.wwDBRichEdit1, Qt::Key_V, Qt::ControlModifier);
        // Esc reaches the page even from the view.
        QTest::keyClick(page.wwDBRichEdit1, Qt::Key_Escape);
    });
    page.ShowModal();
    // Runs after ShowModal returns, that is, after Esc has closed the page.
    QCOMPARE(page.wwDBRichEdit1->toPlainText(), avant);
}

void TestPagesTexte::defilement_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<int>("accueil");
    QTest::addColumn<bool>("outilsOuverts");
    // accueil is the box's y when the page is shown: 51 for the text pages and 219 for articulons.
    QTest::newRow("texte 1") << "TFPageTexte1" << 51 << false;
    QTest::newRow("texte 2, outils ouverts") << "TFPageTexte2" << 51 << true;
    QTest::newRow("articulons") << "TFPageArticulonsTNI" << 219 << false;
    QTest::newRow("articulons, outils ouverts") << "TFPageArticulonsTNI" << 219 << true;
}

void TestPagesTexte::defilement()
{
    QFETCH(QString, classe);
    QFETCH(int, accueil);
    QFETCH(bool, outilsOuverts);
    ProgrammeTest programme(ProgrammeTest::Donnees::Aucune);
    auto page = construire(programme.services(), classe);
    // The drawing image is taken before display; it must follow the box whether the tools are open
    // or closed.
    QWidget *image = page->outilsTNI()->imageTNI();
    pendantAffichage(page.get(), [&] {
        QCOMPARE(page->ScrollBox->y(), accueil);
        QCOMPARE(image->y(), accueil);
        if (outilsOuverts)
            cliquer(page.get(), QStringLiteral("btnEdit"));
        QCOMPARE(page->outilsTNI()->estOuvert(), outilsOuverts);
        cliquer(page.get(), QStringLiteral("btnScrollBas"));
        cliquer(page.get(), QStringLiteral("btnScrollBas"));
        // Two down clicks add 40, so each step moves 20 pixels; twenty up clicks then give accueil
        // + 40 − 400 = accueil − 360.
        QCOMPARE(page->ScrollBox->y(), accueil + 40);
        QCOMPARE(image->y(), accueil + 40);
        // No limit: the box may leave the page.
        for (int i = 0; i < 20; ++i)
            cliquer(page.get(), QStringLiteral("btnScrollHaut"));
        QCOMPARE(page->ScrollBox->y(), accueil - 360);
        QCOMPARE(image->y(), accueil - 360);
        // The middle button restores the home position from any offset.
        cliquer(page.get(), QStringLiteral("btnMileu"));
        QCOMPARE(page->ScrollBox->y(), accueil);
        QCOMPARE(image->y(), accueil);
        page->Close();
    });
    page->ShowModal();
}

void TestPagesTexte::rouvrirRemetBoiteEtOutils_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<int>("accueil");
    QTest::newRow("texte 1") << "TFPageTexte1" << 51;
    QTest::newRow("articulons") << "TFPageArticulonsTNI" << 219;
}

void TestPagesTexte::rouvrirRemetBoiteEtOutils()
{
    QFETCH(QString, classe);
    QFETCH(int, accueil);
    ProgrammeTest programme(ProgrammeTest::Donnees::Aucune);
    auto page = construire(programme.services(), classe);
    pendantAffichage(page.get(), [&] {
        // One down step moves the box to accueil + 20, and opening the tools then hides the box.
        cliquer(page.get(), QStringLiteral("btnScrollBas"));
        cliquer(page.get(), QStringLiteral("btnEdit"));
        QVERIFY(!page->ScrollBox->isVisible());
        page->Close();
    });
    page->ShowModal();
    // Closing closed the tools and gave the box back.
    QVERIFY(!page->outilsTNI()->estOuvert());
    QVERIFY(!page->outilsTNI()->imageTNI()->isVisible());
    // Set inside the callback so the test fails if the second display never ran it.
    bool vu = false;
    pendantAffichage(page.get(), [&] {
        vu = true;
        // The earlier down step does not survive reopening: the box is back at home.
        QCOMPARE(page->ScrollBox->y(), accueil);
        QVERIFY(page->ScrollBox->isVisible());
        QVERIFY(!page->outilsTNI()->panelTni()->isVisible());
        page->Close();
    });
    page->ShowModal();
    QVERIFY(vu);
}

void TestPagesTexte::outilsCouvrentLaBoite_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<int>("gauche");
    QTest::addColumn<int>("largeur");
    // gauche and largeur are the x position and width of the tool panel over each page.
    QTest::newRow("texte 1") << "TFPageTexte1" << 320 << 449;
    QTest::newRow("texte 2") << "TFPageTexte2" << 320 << 449;
    QTest::newRow("articulons") << "TFPageArticulonsTNI" << 155 << 498;
}

void TestPagesTexte::outilsCouvrentLaBoite()
{
    QFETCH(QString, classe);
    ProgrammeTest programme(ProgrammeTest::Donnees::Aucune);
    auto page = construire(programme.services(), classe);
    pendantAffichage(page.get(), [&] {
        cliquer(page.get(), QStringLiteral("btnScrollBas"));
        cliquer(page.get(), QStringLiteral("btnEdit"));
        // The drawing image takes the box's exact place, so drawing lands over the box's content.
        QCOMPARE(page->outilsTNI()->imageTNI()->geometry(), page->ScrollBox->geometry());
        QTEST(page->outilsTNI()->panelTni()->x(), "gauche");
        QTEST(page->outilsTNI()->panelTni()->width(), "largeur");
        // The snapshot shows the box, white where nothing is written.
        const QImage fond = page->outilsTNI()->ImageFond;
        QCOMPARE(fond.size(), page->ScrollBox->size());
        // Pixel (2, 2) lies inside the 12-pixel margin before the content starts, so it shows the
        // box's white background.
        QCOMPARE(QColor(fond.pixel(2, 2)), QColor(Qt::white));
        page->Close();
    });
    page->ShowModal();
}

void TestPagesTexte::guideEtAideGardentLaPage_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QString>("ouverte");
    QTest::newRow("guide des textes") << "TFPageTexte2" << "btnRecommandationsGenerales" << "TFGuideTextes";
    QTest::newRow("aide d'articulons") << "TFPageArticulonsTNI" << "btnAide" << "TFAIDEPageArticulons";
}

void TestPagesTexte::guideEtAideGardentLaPage()
{
    QFETCH(QString, classe);
    QFETCH(QString, bouton);
    QFETCH(QString, ouverte);
    ProgrammeTest programme(ProgrammeTest::Donnees::Aucune);
    auto page = construire(programme.services(), classe);
    // Declared after page, so it is destroyed before the page; cleanup then removes it from
    // Registre.
    FenetreTemoin temoin;
    // A guide is found by its name, a help page as the help of its opener.
    Registre::enregistrer(ouverte, &temoin);
    // Registering the same witness both ways lets one test cover a guide found by name and a help
    // page found through its opener.
    Registre::enregistrerAide(classe, &temoin);
    pendantAffichage(page.get(), [&] {
        cliquer(page.get(), QStringLiteral("btnScrollBas"));
        cliquer(page.get(), QStringLiteral("btnEdit"));
        // Closing of the witness is queued before the click, so the click that shows it can
        // return.
        pendantAffichage(&temoin, [&] { temoin.Close(); });
        cliquer(page.get(), bouton);
        QCOMPARE(temoin.affichages, 1);
        // Back from it, the page is as it was left.
        QCOMPARE(page->ScrollBox->y(), page->hautAccueil() + 20);
        QVERIFY(page->outilsTNI()->estOuvert());
        page->Close();
    });
    page->ShowModal();
}

void TestPagesTexte::phraseSurvol()
{
    ProgrammeTest programme(ProgrammeTest::Donnees::Aucune);
    TFPageArticulonsTNI page(programme.services());
    page.FormCreate();
    QCOMPARE(page.labelTexte->text(), QStringLiteral("« Un malin lapin câlin pousse le poussin sur le chemin. »"));
    // The phrase is drawn at 41 pixels.
    QCOMPARE(page.labelTexte->font().pixelSize(), 41);
    // Hovering colours the phrase with CouleurPolice; leaving sets it back to black.
    page.labelTexteMouseEnter();
    QCOMPARE(page.labelTexte->couleurTexte(), versQColor(programme.services().CouleurPolice));
    page.labelTexteMouseExit();
    QCOMPARE(page.labelTexte->couleurTexte(), QColor(Qt::black));
}

void TestPagesTexte::phraseDite()
{
    ProgrammeTest programme(ProgrammeTest::Donnees::Aucune);
    // The sound file is written into the program directory under sons/, which is where the page
    // looks for it.
    programme.ecrireSon(QStringLiteral("16 articulons.mp3"));
    TFPageArticulonsTNI page(programme.services());
    page.FormCreate();
    pendantAffichage(&page, [&] {
        QTest::mouseClick(page.labelTexte, Qt::LeftButton);
        // A second click while it plays starts it again.
        QTest::mouseClick(page.labelTexte, Qt::LeftButton);
        page.Close();
    });
    page.ShowModal();
    const QString chemin = programme.repertoire() + QStringLiteral("sons/16 articulons.mp3");
    // Two equal entries show that the second click played the phrase again instead of being
    // ignored.
    QCOMPARE(programme.son->joues, (QStringList{chemin, chemin}));
}

void TestPagesTexte::phraseSansSon()
{
    ProgrammeTest programme(ProgrammeTest::Donnees::Aucune);
    TFPageArticulonsTNI page(programme.services());
    page.FormCreate();
    // No sound file was written, so the click plays nothing and must report no error either.
    page.labelTexteClick();
    QVERIFY(programme.son->joues.isEmpty());
    QVERIFY(programme.erreurs.isEmpty());
}

void TestPagesTexte::fermerArreteLeSon()
{
    ProgrammeTest programme(ProgrammeTest::Donnees::Aucune);
    programme.ecrireSon(QStringLiteral("16 articulons.mp3"));
    TFPageArticulonsTNI articulons(programme.services());
    articulons.FormCreate();
    TFPageTexte1 texte(programme.services());
    texte.FormCreate();
    // -1 is only a starting value; it is replaced by the stop count read inside the callback.
    int pendantLaPhrase = -1;
    pendantAffichage(&articulons, [&] {
        QTest::mouseClick(articulons.labelTexte, Qt::LeftButton);
        // Stops are counted right after the click, so closing the page must add exactly one more.
        pendantLaPhrase = programme.son->arrets;
        articulons.Close();
    });
    articulons.ShowModal();
    const int apresArticulons = programme.son->arrets;
    QCOMPARE(apresArticulons, pendantLaPhrase + 1);
    // The text pages play no sound and stop none.
    pendantAffichage(&texte, [&] { texte.Close(); });
    texte.ShowModal();
    QCOMPARE(programme.son->arrets, apresArticulons);
}

// QTEST_MAIN creates the application and runs the slots; the .moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestPagesTexte)
#include "tst_pagestexte.moc"
