// The handwritten dictation: its two modes, listening, the ruled paper and
// the writing on it with the whiteboard tools.

#include <QFrame>
#include <QImage>

#include "DicteeTest.h"
#include "shell/PanneauBordure.h"
#include "shell/Services.h"
#include "whiteboard/OutilsTNI.h"

using namespace dictee;

namespace {

// Opens the shared handwritten page on the given item file and mode, always with "texte.txt" as
// the whole-text file; confier sets the three fields before the page is shown, so each opening
// starts from the file and mode it is given.
void ouvrirManuscrite(const QString &mots, bool entiere, const std::function<void()> &etapes)
{
    ouvrir<TFDicteeManuscriteMAM>(
        FDicteeManuscriteMAM,
        [&](TFDicteeManuscriteMAM *p) {
            p->FichierDictee = QStringLiteral("texte.txt");
            p->FichierMots = mots;
            p->ModeEntiere = entiere;
        },
        etapes);
}

// A stroke drawn with the left button on the drawing image.
void tracer(QWidget *image, QPoint de, QPoint a)
{
    // The press starts the stroke at de. The move is built by hand so that it carries the held
    // left button in its buttons, which makes the page see a drag to a. The release then ends the
    // stroke at a.
    QTest::mousePress(image, Qt::LeftButton, Qt::NoModifier, de);
    QMouseEvent deplacement(QEvent::MouseMove, a, image->mapToGlobal(a), Qt::NoButton, Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(image, &deplacement);
    QTest::mouseRelease(image, Qt::LeftButton, Qt::NoModifier, a);
}

// Turns a TCouleur into a QRgb so it can be compared with grabbed pixels: 0x00FF3304 gives red
// 0x04 = 4, green 0x33 = 51 and blue 0xFF = 255, so the low byte is red.
QRgb rgb(TCouleur c)
{
    return versQColor(c).rgb();
}

} // namespace

class TestDicteeManuscrite : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void papierRegle();
    void lignesFortesDeLaSurface();
    void modes();
    void ecouteParItem();
    void sonsSansPointsDeSuspension();
    void relectureSansFichier();
    void fichierManquantPageVide();
    void ecritureEffaceeALaFermetureDesOutils();
    void defilementAvecOutils();
    void reouvertureRepartDeZero();

private:
    std::unique_ptr<ProgrammeTest> m_programme;
};

void TestDicteeManuscrite::initTestCase()
{
    // Starts with no data, then writes two files: trois.txt with three items, one per line, and
    // texte.txt with the same words on one line.
    m_programme = std::make_unique<ProgrammeTest>(ProgrammeTest::Donnees::Aucune);
    m_programme->ecrireTexte(QStringLiteral("trois.txt"), lignes({"nul", "Qui : moi ?", "mais\x85"}));
    m_programme->ecrireTexte(QStringLiteral("texte.txt"), lignes({"Qui : moi ? mais\x85"}));
    m_programme->demarrer();
    FPagePrincipale->show();
}

void TestDicteeManuscrite::init()
{
    // The error and sound lists build up across tests, so each test clears them and compares only
    // its own.
    m_programme->erreurs.clear();
    m_programme->son->joues.clear();
}

void TestDicteeManuscrite::cleanup()
{
    // A test that fails while a page is shown must not leave a modal window over the next test.
    oublierAffichages();
    QVERIFY(Fenetre::pileModale().isEmpty());
}

// One tile: 150 x 221, three colours, lines on exact rows.
void TestDicteeManuscrite::papierRegle()
{
    const QImage tuile(QStringLiteral(":/images/dictation/seyes.png"));
    QCOMPARE(tuile.size(), QSize(150, 221));
    QCOMPARE(tuile.format(), QImage::Format_Indexed8);
    QCOMPARE(tuile.colorCount(), 3);
    // Each thick line is two rows deep and each fine line one row, checked at the left, middle and
    // right columns.
    const QList<int> fortes{6, 7, 110, 111, 214, 215};
    const QList<int> fines{33, 59, 85, 137, 163, 189};
    for (int y = 0; y < 221; ++y) {
        const QRgb attendu = fortes.contains(y)  ? qRgb(4, 51, 255)
                             : fines.contains(y) ? qRgb(0, 179, 224)
                                                 : qRgb(255, 255, 255);
        for (int x : {0, 75, 149})
            QCOMPARE(tuile.pixel(x, y), attendu);
    }
    QCOMPARE(rgb(0x00FF3304), qRgb(4, 51, 255));
}

// With the tiles at tops 1 and 209, the thick lines run at 7, 111, 215, 319
// and 423 pixels from the top of the writing surface.
void TestDicteeManuscrite::lignesFortesDeLaSurface()
{
    // Grabs the writing surface without opening the page. With the tile tops at 1 and 209: 1 + 6 =
    // 7, 1 + 110 = 111, 1 + 214 = 215, 209 + 110 = 319 and 209 + 214 = 423.
    auto *zone = enfant(FDicteeManuscriteMAM, "ScrollBox");
    const QImage surface = zone->grab().toImage();
    for (int y : {7, 111, 215, 319, 423})
        for (int x : {10, 300, 900})
            QCOMPARE(surface.pixel(x, y), qRgb(4, 51, 255));
    // Row 9 is tile row 8, just under the thick pair, so it is white.
    QCOMPARE(surface.pixel(300, 9), qRgb(255, 255, 255));
    const QList<QWidget *> tuiles = zone->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // Only the surface's direct children are counted; widgets nested inside them are not.
    QCOMPARE(tuiles.size(), 14);
}

void TestDicteeManuscrite::modes()
{
    ouvrirManuscrite("trois.txt", false, [&] {
        QVERIFY(!visible(FDicteeManuscriteMAM, "btnRelecture"));
        // In item mode labelMax shows 3, one per line of trois.txt, and the whole-text button
        // stays hidden.
        QCOMPARE(texte(FDicteeManuscriteMAM, "labelMax"), QStringLiteral("3"));
    });
    ouvrirManuscrite("trois.txt", true, [&] {
        QVERIFY(visible(FDicteeManuscriteMAM, "btnRelecture"));
    });
}

void TestDicteeManuscrite::ecouteParItem()
{
    TFDicteeManuscriteMAM *p = FDicteeManuscriteMAM;
    ouvrirManuscrite("trois.txt", false, [&] {
        // Before any item, re-listening leaves the index at -1.
        cliquer(p, "btnReecouterLemot");
        QCOMPARE(p->IndexMot(), -1);
        cliquer(p, "btnMotSuivant");
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("1"));
        cliquer(p, "btnMotPrecedent");
        // Going back from item 1 wraps to the last item, 3, and going forward from 3 wraps to 1.
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("3"));
        cliquer(p, "btnMotSuivant");
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("1"));
        // After btnDebut the next click reaches item 2, and re-listening stays on item 2, whose
        // text is the file's second line.
        cliquer(p, "btnDebut");
        cliquer(p, "btnMotSuivant");
        cliquer(p, "btnReecouterLemot");
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("2"));
        QCOMPARE(p->MotCourant(), QStringLiteral("Qui : moi ?"));
    });
}

void TestDicteeManuscrite::sonsSansPointsDeSuspension()
{
    // The expected sound names replace ':' with '@' and '?' with '#', end with the ellipse
    // character where the file holds byte 0x85, and play "nul" as "nula.mp3".
    const QString ellipse = QStringLiteral("\u2026");
    for (const QString &nom : {QStringLiteral("nula"), QStringLiteral("Qui @ moi #"), "mais" + ellipse,
                               "Qui @ moi # mais" + ellipse})
        m_programme->ecrireSon(nom + ".mp3");
    // Three next clicks play the three items, then btnRelecture plays the whole text; the list
    // checks that order.
    ouvrirManuscrite("trois.txt", true, [&] {
        for (int i = 0; i < 3; ++i)
            cliquer(FDicteeManuscriteMAM, "btnMotSuivant");
        cliquer(FDicteeManuscriteMAM, "btnRelecture");
        QCOMPARE(texte(FDicteeManuscriteMAM, "labelCompteEnc"), QStringLiteral("3"));
    });
    const QString sons = m_programme->repertoire() + "sons/";
    QCOMPARE(m_programme->son->joues,
             (QStringList{sons + "nula.mp3", sons + "Qui @ moi #.mp3", sons + "mais" + ellipse + ".mp3",
                          sons + "Qui @ moi # mais" + ellipse + ".mp3"}));
}

void TestDicteeManuscrite::relectureSansFichier()
{
    // The whole-text file is missing but the item file exists, so the opening itself succeeds.
    ouvrir<TFDicteeManuscriteMAM>(
        FDicteeManuscriteMAM,
        [](TFDicteeManuscriteMAM *p) {
            p->FichierDictee = QStringLiteral("absent.txt");
            p->FichierMots = QStringLiteral("trois.txt");
            p->ModeEntiere = true;
        },
        [&] {
            // The whole-text file is read only by its button.
            QVERIFY(m_programme->erreurs.isEmpty());
            cliquer(FDicteeManuscriteMAM, "btnRelecture");
            // The path is reported under "textes/".
            QCOMPARE(m_programme->erreurs, QStringList{QStringLiteral("Fichier introuvable : « textes/absent.txt ».")});
        });
}

// A dictation whose item file cannot be read shows nothing of the one before.
void TestDicteeManuscrite::fichierManquantPageVide()
{
    TFDicteeManuscriteMAM *p = FDicteeManuscriteMAM;
    // The first opening moves to item 1 in whole mode, so the next opening has a counter and a
    // mode to reset.
    ouvrirManuscrite("trois.txt", true, [&] {
        cliquer(p, "btnMotSuivant");
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("1"));
    });
    m_programme->son->joues.clear();
    // What the error box shows over: already the empty page.
    QStringList sousLaBoite;
    // The guard lives until the end of the method, so it also covers the second opening;
    // sousLaBoite records both counters at the moment the error box appears.
    const auto regard = regarderSousLaBoite(*m_programme, [&] { sousLaBoite << texte(p, "labelCompteEnc") << texte(p, "labelMax"); });
    ouvrirManuscrite("absent.txt", false, [&] {
        QCOMPARE(m_programme->erreurs, QStringList{QStringLiteral("Fichier introuvable : « textes/absent.txt ».")});
        QCOMPARE(sousLaBoite, (QStringList{"0", "0"}));
        QCOMPARE(p->IndexMot(), -1);
        QCOMPARE(p->MotCourant(), QString());
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("0"));
        QCOMPARE(texte(p, "labelMax"), QStringLiteral("0"));
        // The button of the whole text follows this opening's mode.
        QVERIFY(!visible(p, "btnRelecture"));
        // Next on an empty list keeps the counter at 0 and plays nothing.
        cliquer(p, "btnMotSuivant");
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("0"));
        QCOMPARE(m_programme->son->joues, QStringList{});
    });
}

void TestDicteeManuscrite::ecritureEffaceeALaFermetureDesOutils()
{
    TFDicteeManuscriteMAM *p = FDicteeManuscriteMAM;
    ouvrirManuscrite("trois.txt", false, [&] {
        cliquer(p, "btnEdit");
        QWidget *image = p->outils()->imageTNI();
        QVERIFY(image->isVisible());
        // The drawing image sits at y 89, the same top as the ScrollBox in defilementAvecOutils,
        // so the strokes lie over the paper.
        QCOMPARE(image->geometry(), QRect(16, 89, 944, 448));
        tracer(image, QPoint(100, 50), QPoint(200, 50));
        // The stroke ran along row 50 from x 100 to 200, so (150, 50) is inked.
        QCOMPARE(p->outils()->dessin().pixel(150, 50), qRgb(0, 0, 0));
        // The listening bar and the bottom bar stay in front of the paper.
        const QObjectList enfants = PanneauBordure::interieurDe(p->PanelPage)->children();
        // Sibling order is stacking order, so a later index is drawn in front of the drawing
        // image.
        QVERIFY(enfants.indexOf(enfant(p, "PanelDictee")) > enfants.indexOf(image));
        QVERIFY(enfants.indexOf(enfant(p, "panelButtons")) > enfants.indexOf(enfant(p, "PanelDictee")));
        // Closing the tools and opening them again shows a white pixel where the stroke was, so
        // closing erases the writing.
        cliquer(p, "btnEdit");
        QVERIFY(!image->isVisible());
        cliquer(p, "btnEdit");
        QCOMPARE(p->outils()->dessin().pixel(150, 50), qRgb(255, 255, 255));
    });
}

void TestDicteeManuscrite::defilementAvecOutils()
{
    TFDicteeManuscriteMAM *p = FDicteeManuscriteMAM;
    QWidget *zone = enfant(p, "ScrollBox");
    ouvrirManuscrite("trois.txt", false, [&] {
        // Each btnScrollBas moves the surface 20 pixels down from 89. Tools opened after a scroll
        // take the surface's current y and follow the later scrolls, and btnMileu brings both back
        // to 89.
        QCOMPARE(zone->y(), 89);
        cliquer(p, "btnScrollBas");
        QCOMPARE(zone->y(), 109);
        cliquer(p, "btnEdit");
        QWidget *image = p->outils()->imageTNI();
        QCOMPARE(image->y(), 109);
        cliquer(p, "btnScrollBas");
        QCOMPARE(zone->y(), 129);
        QCOMPARE(image->y(), 129);
        cliquer(p, "btnMileu");
        QCOMPARE(zone->y(), 89);
        QCOMPARE(image->y(), 89);
    });
}

void TestDicteeManuscrite::reouvertureRepartDeZero()
{
    TFDicteeManuscriteMAM *p = FDicteeManuscriteMAM;
    ouvrirManuscrite("trois.txt", false, [&] {
        cliquer(p, "btnMotSuivant");
        cliquer(p, "btnEdit");
        tracer(p->outils()->imageTNI(), QPoint(10, 10), QPoint(60, 10));
    });
    // Closing the page also closes the tools.
    QVERIFY(!p->outils()->estOuvert());
    ouvrirManuscrite("trois.txt", false, [&] {
        // Nothing from the first opening survives: the counter is 0, the index is -1, and (30,
        // 10), which lay on the stroke from (10, 10) to (60, 10), is white again.
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("0"));
        QCOMPARE(p->IndexMot(), -1);
        QVERIFY(!p->outils()->estOuvert());
        cliquer(p, "btnEdit");
        QCOMPARE(p->outils()->dessin().pixel(30, 10), qRgb(255, 255, 255));
    });
}

// Uses QTEST_MAIN rather than the appless form because these tests show widgets.
QTEST_MAIN(TestDicteeManuscrite)
#include "tst_dicteemanuscrite.moc"
