/*
 * Tests the whiteboard tools (OutilsTNI) on a page built by hand, and a few checks run on every
 * real page of the program. Banc creates a work area made of colour bands named "ScrollBox" and a
 * bottom bar named "panelButtons" holding btnEdit, with the names the member record uses, and only
 * then creates the tools. Each test opens the tools with a click on btnEdit and picks a tool by
 * clicking a named button inside panelTni. It then drags on the image widget and compares the
 * drawing (`dessin()`) with the snapshot of the work area (`ImageFond`) pixel by pixel. Some tests
 * also compare it with the work area captured again, or with the window's own picture.
 */
#include <QBackingStore>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "Outils.h"

#include <array>
#include <memory>
#include <tuple>

#include "ProgrammeTest.h"
#include "shell/BoutonCouleur.h"
#include "shell/BoutonImage.h"
#include "shell/Curseurs.h"
#include "shell/Page.h"
#include "shell/PanneauBordure.h"
#include "shell/Registre.h"
#include "shell/Services.h"
#include "whiteboard/CaptureControle.h"
#include "whiteboard/ImageTNIWidget.h"
#include "whiteboard/OutilsTNI.h"

namespace {

// The work area pictured by the snapshot, in four bands 60 pixels wide:
// red "text", black "text", white paper and a pattern whose every pixel
// differs, so a pixel copied from the wrong place shows.
constexpr int Bande = 60;
// Each point sits in the middle of its band: x is rank × 60 + 30 (0→30, 1→90, 2→150, 3→210) and y
// 60 is half the band height of 120.
constexpr QPoint Rouge(30, 60), Noir(90, 60), Blanc(150, 60), Motif(210, 60);
// The first band is painted in this colour, and the snapshot, the drawing and the screen must all
// show it back at Rouge.
constexpr TCouleur RougeTexte = 0x0000FF;

// Red is x × 4 (0 to 236) and green is y × 2 (0 to 238), so the red/green pair alone already
// differs for every pixel of the 60×120 image. For example (1,0) gives (4, 0, 7) and (0,1) gives
// (0, 2, 11).
QImage motif()
{
    QImage image(Bande, 120, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 2, (x * 7 + y * 11) % 256));
    return image;
}

// Without autoFillBackground the palette's Window colour is not painted, and the widget would show
// whatever lies behind it.
void colorer(QWidget *w, TCouleur couleur)
{
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, versQColor(couleur));
    w->setPalette(pal);
}

// The band with rank 1 covers x 60 to 119 of its parent over the full height of 120.
QWidget *bande(QWidget *parent, int rang, TCouleur couleur)
{
    auto *w = new QWidget(parent);
    w->setGeometry(rang * Bande, 0, Bande, 120);
    colorer(w, couleur);
    return w;
}

// Two cursors built separately from the same resource count as equal here, because the comparison
// covers their shape, hot spot and pixmap pixels.
bool memeCurseur(const QCursor &a, const QCursor &b)
{
    return a.shape() == b.shape() && a.hotSpot() == b.hotSpot() && a.pixmap().toImage() == b.pixmap().toImage();
}

// The screen cursors as the main page registers them at start: pen 1,
// eraser 2, highlighter 3, highlighters by width 4 to 8.
void enregistrerLesCurseurs(Services &s)
{
    // Each entry pairs the Services field that receives a cursor number with the name of the
    // cursor loaded for it. The array order alone fixes the numbers.
    const std::pair<int Services::*, const char *> curseurs[] = {
        {&Services::CurseurStylo, "STYL"},       {&Services::CurseurGomme, "GOM"},
        {&Services::CurseurSurligner, "SURL"},   {&Services::CurseurSurligneur1, "SURLIGNET1"},
        {&Services::CurseurSurligneur2, "SURLIGNET2"}, {&Services::CurseurSurligneur3, "SURLIGNET3"},
        {&Services::CurseurSurligneur4, "SURLIGNET4"}, {&Services::CurseurSurligneur5, "SURLIGNET5"},
    };
    // The number is incremented before use, so numbering starts at 1. The same value goes into the
    // Services field and into the registration read back by curseurEcran.
    int numero = 0;
    for (const auto &[champ, nom] : curseurs) {
        s.*champ = ++numero;
        enregistrerCurseur(numero, chargerCurseur(QLatin1String(nom)));
    }
}

// Only a's size is walked, so b must be at least as large as a. Each unequal pixel adds 1, because
// the comparison converts to 0 or 1.
int pixelsDifferents(const QImage &a, const QImage &b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// Pixels that differ in column x: the thickness of a horizontal stroke.
int epaisseurEnColonne(const QImage &a, const QImage &b, int x)
{
    // As with pixelsDifferents, b must be at least as tall as a. Both images are compared along
    // the single column x.
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// A page of the program with a work area, a bottom bar holding `btnEdit` and
// a bar button that the open toolbar lies over, and its whiteboard tools.
class Banc
{
public:
    // The cursors are registered before the page and tools exist. This way the numbers the tests
    // ask curseurEcran for are in place from the start.
    explicit Banc(MembreTNI membre = membreParDefaut())
    {
        enregistrerLesCurseurs(programme.services());
        // The page is owned through the unique_ptr. The controls below go into the inner widget of
        // its bordered panel, not straight into the page.
        page = std::make_unique<Page>(programme.services(), QStringLiteral("TFPagePrincipale2"));
        // Inside the page panel's border, where the layouts put the controls.
        QWidget *interieur = PanneauBordure::interieurDe(page->PanelPage);
        // The work area is 240×120 and white. Only bands 0, 1 and 3 are created, so band 2 (x 120
        // to 179, where Blanc lies) shows the frame's own white.
        scrollBox = new QFrame(interieur);
        scrollBox->setObjectName(QStringLiteral("ScrollBox"));
        scrollBox->setGeometry(18, 50, 4 * Bande, 120);
        colorer(scrollBox, 0xFFFFFF);
        // The red band is kept so tests can recolour it later and check whether a new snapshot
        // sees the change.
        rouge = bande(scrollBox, 0, RougeTexte);
        bande(scrollBox, 1, 0x000000);
        // The fourth band is a label showing the pattern, so copying from a wrong offset changes
        // the pixels compared.
        auto *image = new QLabel(scrollBox);
        image->setGeometry(3 * Bande, 0, Bande, 120);
        image->setPixmap(QPixmap::fromImage(motif()));

        barre = new QFrame(interieur);
        barre->setObjectName(QStringLiteral("panelButtons"));
        barre->setGeometry(1, 653, 974, 46);
        colorer(barre, 0x00C0DCC0);
        // The reading button spans x 300 to 393. This lies inside the toolbar's span of 278 to 772
        // (278 + 495 − 1), so `construction` can check that the open panel covers it.
        boutonLecture = new BoutonImage(barre);
        boutonLecture->setObjectName(QStringLiteral("btnLectureOrdre"));
        boutonLecture->setGeometry(300, 1, 94, 40);
        // At x 903 btnEdit lies right of the toolbar's span, which ends at 772. It therefore stays
        // reachable, and `ouvrir` can close the tools again.
        btnEdit = new BoutonImage(barre);
        btnEdit->setObjectName(QStringLiteral("btnEdit"));
        btnEdit->setGeometry(903, 1, 35, 40);

        // The tools are created only after every control the member record names exists under the
        // page.
        outils = new OutilsTNI(page.get(), membre);
        page->show();
        // The reset puts the tools in their start state: closed, with the black 3-pixel pen, as
        // `reinitialisation` checks.
        outils->ReinitialiserOutilsTNI();
    }
    // A failing QCOMPARE or QVERIFY returns from the test early and can skip a release. Releasing
    // here keeps a press from outliving the test.
    ~Banc() { QTest::mouseRelease(imageTNI(), Qt::LeftButton); }

    // The left position 278 and width 495 are the same as the TFPageMots1 row of the member table.
    static MembreTNI membreParDefaut()
    {
        MembreTNI m;
        m.page = QStringLiteral("TFPageMots1");
        m.controleCouvert = QStringLiteral("ScrollBox");
        m.barre = QStringLiteral("panelButtons");
        m.gauche = 278;
        m.largeur = 495;
        return m;
    }

    QWidget *imageTNI() const { return outils->imageTNI(); }
    // findChild searches all descendants, so buttons inside the sub-panels of the three-panel
    // variant are found too. It returns null for a missing name or a different type.
    template <class T = BoutonCouleur>
    T *bouton(const char *nom) const
    {
        return outils->panelTni()->findChild<T *>(QLatin1String(nom));
    }
    void cliquer(const char *nom) const
    {
        // The button is looked up as any QAbstractButton, so both colour buttons and image buttons
        // can be clicked. A missing button fails with its name.
        QAbstractButton *b = bouton<QAbstractButton>(nom);
        QVERIFY2(b, nom);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // btnEdit toggles the tools: the first click opens them and the next one closes them.
    void ouvrir() const { QTest::mouseClick(btnEdit, Qt::LeftButton); }
    // A drag with the left button along the points, then release.
    void tracer(const QList<QPoint> &trajet) const
    {
        // The list must not be empty. A single point gives a press and a release at the same
        // place, with no move in between.
        QTest::mousePress(imageTNI(), Qt::LeftButton, {}, trajet.first());
        for (qsizetype i = 1; i < trajet.size(); ++i)
            QTest::mouseMove(imageTNI(), trajet[i]);
        QTest::mouseRelease(imageTNI(), Qt::LeftButton, {}, trajet.last());
    }
    // A move with keys held, which QTest::mouseMove cannot send.
    void deplacer(QPoint p, Qt::KeyboardModifiers touches) const
    {
        // The event's button is NoButton because it is a move, while the held buttons include the
        // left one, so the tools see a drag. The global position is derived from the same point.
        QMouseEvent e(QEvent::MouseMove, p, imageTNI()->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, touches);
        // sendEvent delivers the event at once, so the drawing can be compared right after the
        // call.
        QCoreApplication::sendEvent(imageTNI(), &e);
    }

    // Members are built in declaration order and destroyed in reverse. The program object
    // therefore exists before the page and outlives it.
    ProgrammeTest programme;
    std::unique_ptr<Page> page;
    QFrame *scrollBox = nullptr;
    QWidget *rouge = nullptr;
    QFrame *barre = nullptr;
    BoutonImage *boutonLecture = nullptr;
    BoutonImage *btnEdit = nullptr;
    OutilsTNI *outils = nullptr;
};

} // namespace

// QtTest runs each slot once for every row of the `_data` slot of the same name.
class TestOutilsTNI : public QObject
{
    Q_OBJECT
private slots:
    void tableDesMembres_data();
    void tableDesMembres();
    void construction_data();
    void construction();
    void ouvertureEtFermeture_data();
    void ouvertureEtFermeture();
    void surligneursEtStylos_data();
    void surligneursEtStylos();
    void gommeRestaureLeCliche_data();
    void gommeRestaureLeCliche();
    void clicLargeur_data();
    void clicLargeur();
    void entreesSansEffet_data();
    void entreesSansEffet();
    void ctrlRelacheEnCoursDeTrait();
    void premierAppuiApresChangement_data();
    void premierAppuiApresChangement();
    void effacerGardeLOutil_data();
    void effacerGardeLOutil();
    void clicheDUnControleCache();
    void clavierPendantLesOutils_data();
    void clavierPendantLesOutils();
    void reouverture_data();
    void reouverture();
    void reinitialisation_data();
    void reinitialisation();
    void nouvelleImageCrayonNeuf();
    void dessinSousLaBarreEtLeTitre_data();
    void dessinSousLaBarreEtLeTitre();
    void traitVisibleALEcran();
};

void TestOutilsTNI::tableDesMembres_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("couvert");
    QTest::addColumn<QString>("barre");
    QTest::addColumn<int>("gauche");
    QTest::addColumn<int>("largeur");
    QTest::addColumn<bool>("clicheAOuverture");
    QTest::addColumn<bool>("troisPanneaux");
    QTest::addColumn<QString>("hauteur");
    QTest::addColumn<bool>("barreDevant");

    // The defaults cover most pages: one row of controls, no height control, and the bar in front
    // at closing. The row takes the page name as its tag.
    const auto rangee = [](const char *page, const char *couvert, const char *barre, int gauche, int largeur,
                           bool cliche, bool trois = false, const char *hauteur = "", bool devant = true) {
        QTest::newRow(page) << QString::fromLatin1(page) << QString::fromLatin1(couvert)
                            << QString::fromLatin1(barre) << gauche << largeur << cliche << trois
                            << QString::fromLatin1(hauteur) << devant;
    };
    // The 21 pages that carry the toolbar.
    rangee("TFPageMots1", "ScrollBox", "panelButtons", 278, 495, true);
    rangee("TFPageMots2", "ScrollBox", "panelButtons", 156, 617, true);
    rangee("TFPageSyllabes1", "ScrollBox", "panelButtons", 272, 501, true);
    rangee("TFPageSyllabes2", "ScrollBox", "panelButtons", 164, 609, true);
    rangee("TFPhrases", "ScrollBox", "panelButtons", 235, 539, true);
    rangee("TFPhrasesN2", "ScrollBox", "panelButtons", 156, 619, true);
    rangee("TFPageTexte1", "ScrollBox", "panelButtons", 320, 449, true);
    rangee("TFPageTexte2", "ScrollBox", "panelButtons", 320, 449, true);
    rangee("TFPageArticulonsTNI", "ScrollBox", "panelButtons", 155, 498, true);
    rangee("TFLectureOrdreTNI", "ScrollBox", "panelButtons", 193, 449, false);
    rangee("TFLectureAleatoireTNI", "ScrollBox", "panelButtons", 193, 449, false);
    rangee("TFLecturePhrasesOrdreTNI", "ScrollBox", "panelButtons", 195, 578, false, true);
    rangee("TFLecturePhrasesAleatoireTNI", "ScrollBox", "panelButtons", 182, 460, false, true);
    rangee("TFPagePrepDictee1", "ScrollBox", "panelButtons", 164, 610, true);
    rangee("TFPagePrepDictee2", "ScrollBox", "panelButtons", 164, 610, true);
    rangee("TFPagePrepDictee3", "ScrollBox", "panelButtons", 164, 610, true);
    // The two dictations below name their bar "PanelButtons" with a capital P, and they also carry
    // the height control MemoDictee.
    rangee("TFDicteeM", "ScrollBox", "PanelButtons", 226, 449, true, false, "MemoDictee");
    rangee("TFDicteeMAM", "ScrollBox", "PanelButtons", 312, 449, true, false, "MemoDictee");
    rangee("TFDicteeManuscriteMAM", "ScrollBox", "panelButtons", 198, 449, true);
    // The letter pages cover "lettreEntrainement" and use "Panel1" as their bar. For them
    // barreDevantALaFermeture is false.
    rangee("TFEcritureLettre1", "lettreEntrainement", "Panel1", 105, 449, false, false, "", false);
    rangee("TFEcritureLettre2", "lettreEntrainement", "Panel1", 105, 449, false, false, "", false);
}

void TestOutilsTNI::tableDesMembres()
{
    QFETCH(QString, page);
    // The QVERIFY stops the row before the member is dereferenced when the page has no record.
    const MembreTNI *m = membreTNI(page);
    QVERIFY(m);
    QCOMPARE(m->page, page);
    QTEST(m->controleCouvert, "couvert");
    QTEST(m->barre, "barre");
    QTEST(m->gauche, "gauche");
    QTEST(m->largeur, "largeur");
    QTEST(m->clicheAOuverture, "clicheAOuverture");
    QTEST(m->varianteTroisPanneaux, "troisPanneaux");
    QTEST(m->controleHauteur, "hauteur");
    QTEST(m->barreDevantALaFermeture, "barreDevant");
    // The flash readings have no toolbar.
    QCOMPARE(membreTNI(QStringLiteral("TFLectureAleatoireFlash")), nullptr);
    QCOMPARE(membreTNI(QStringLiteral("TFLectureAleatoireFlashPhrases")), nullptr);
}

void TestOutilsTNI::construction_data()
{
    QTest::addColumn<bool>("troisPanneaux");
    QTest::addColumn<QRect>("placeSurligne5");
    QTest::addColumn<QRect>("placeCoul8");
    QTest::addColumn<QRect>("placeEp5");
    QTest::addColumn<QRect>("placeGommer");
    QTest::addColumn<QRect>("placeEffacer");
    QTest::addColumn<QRect>("placeLabel3");

    // The rectangles are in PanelTni coordinates. In the three-panel row, btnCoul8 lands at x 204
    // and btnEp5 at x 324, against 206 and 327 on one row.
    QTest::newRow("une rangée") << false << QRect(75, 17, 24, 24) << QRect(206, 17, 24, 24)
                                << QRect(327, 17, 34, 24) << QRect(362, 1, 46, 40) << QRect(409, 1, 40, 40)
                                << QRect(235, 1, 125, 15);
    QTest::newRow("trois panneaux") << true << QRect(76, 16, 24, 24) << QRect(103 + 101, 16, 24, 24)
                                    << QRect(231 + 93, 16, 34, 24) << QRect(359, 0, 50, 40)
                                    << QRect(410, 0, 50, 40) << QRect(231, 0, 126, 13);
}

void TestOutilsTNI::construction()
{
    QFETCH(bool, troisPanneaux);
    MembreTNI membre = Banc::membreParDefaut();
    membre.varianteTroisPanneaux = troisPanneaux;
    // Only the variant flag differs from the default record, so both rows share the same left
    // position and width.
    Banc banc(membre);
    QFrame *panel = banc.outils->panelTni();

    QCOMPARE(panel->objectName(), QStringLiteral("PanelTni"));
    // The toolbar is a child of the bar, and it takes its left position and width from the member
    // record. Its height of 42 comes from the tools themselves.
    QCOMPARE(panel->parentWidget(), banc.barre);
    QCOMPARE(panel->geometry().left(), 278);
    QCOMPARE(panel->size(), QSize(495, 42));
    QVERIFY(panel->isHidden());
    // The drawing is a sibling of the work area, so it can take the work area's geometry directly.
    QCOMPARE(banc.imageTNI()->parentWidget(), banc.scrollBox->parentWidget());
    QCOMPARE(banc.imageTNI()->objectName(), QStringLiteral("ImageTNI"));
    QVERIFY(banc.imageTNI()->isHidden());

    // Places in PanelTni, whichever sub-panel holds the control.
    const auto place = [&](const char *nom) {
        // A missing control gives an empty QRect, so the row fails on the comparison instead of
        // crashing.
        QWidget *w = panel->findChild<QWidget *>(QLatin1String(nom));
        return w ? QRect(w->mapTo(panel, QPoint(0, 0)), w->size()) : QRect();
    };
    QTEST(place("btnSurligne5"), "placeSurligne5");
    QTEST(place("btnCoul8"), "placeCoul8");
    QTEST(place("btnEp5"), "placeEp5");
    QTEST(place("btnGommer"), "placeGommer");
    QTEST(place("btnEffacerDessin"), "placeEffacer");
    QTEST(place("Label3"), "placeLabel3");
    QCOMPARE(banc.bouton<QLabel>("Label1")->text(), QStringLiteral("surligner"));
    QCOMPARE(banc.bouton<QLabel>("Label2")->text(), QStringLiteral("tracer ou écrire"));
    QCOMPARE(banc.bouton<QLabel>("Label3")->text(), QStringLiteral("largeur du tracé"));
    // $E6F0F2 in $00BBGGRR order: red F2, green F0, blue E6.
    for (const char *nom : {"Label1", "Label2", "Label3"}) {
        QLabel *l = banc.bouton<QLabel>(nom);
        QVERIFY(l->autoFillBackground());
        QCOMPARE(l->palette().color(QPalette::Window), QColor(0xF2, 0xF0, 0xE6));
    }
    QCOMPARE(banc.bouton<BoutonImage>("btnGommer")->text(), QStringLiteral("gommer"));
    QCOMPARE(banc.bouton<BoutonImage>("btnEffacerDessin")->text(), QStringLiteral("effacer"));
    // The captions fit on one line inside their buttons (3 pixels of margin
    // each side), the stand-in font being wider than the one they were made for.
    for (const char *nom : {"btnGommer", "btnEffacerDessin"}) {
        auto *b = banc.bouton<BoutonImage>(nom);
        const QRectF legende = b->rectLegende();
        // The legend must also keep 2 pixels from the top and bottom. A height under two lines of
        // the legend font means it did not wrap.
        QVERIFY2(QRectF(b->rect()).adjusted(3, 2, -3, -2).contains(legende), nom);
        QVERIFY2(legende.height() < 2 * QFontMetricsF(b->policeLegende()).height(), nom);
    }
    QCOMPARE(banc.bouton("btnSurligne5")->couleur(), 0xFFD9D9);
    QCOMPARE(banc.bouton("btnCoul3")->couleur(), 0x408000);
    // The name "btnep4" is lower-case as it stands. The tags 3, 10, 15, 30 and 40 are the widths
    // that `clicLargeur` and the later tests expect after each click.
    const char *largeurs[] = {"btnEp1", "btnEp2", "btnEp3", "btnep4", "btnEp5"};
    const int tags[] = {3, 10, 15, 30, 40};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(banc.bouton(largeurs[i])->tag(), tags[i]);

    // Open, it lies over the bar button under it.
    banc.ouvrir();
    const QPoint milieuLecture = banc.boutonLecture->geometry().center();
    // childAt returns the topmost child at the reading button's centre, so this checks that the
    // panel is stacked above it.
    QWidget *dessus = banc.barre->childAt(milieuLecture);
    QVERIFY(dessus == panel || panel->isAncestorOf(dessus));
}

void TestOutilsTNI::ouvertureEtFermeture_data()
{
    QTest::addColumn<QString>("outil");
    QTest::addColumn<TCouleur>("surBlanc");
    // An empty tool name keeps the default pen. Each row then gives the colour that the tool
    // leaves on the white band.
    QTest::newRow("stylo") << QString() << 0x000000;
    QTest::newRow("gomme") << "btnGommer" << 0xFFFFFF;
    QTest::newRow("surligneur") << "btnSurligne6" << 0x00FFFF;
}

void TestOutilsTNI::ouvertureEtFermeture()
{
    QFETCH(QString, outil);
    Banc banc;
    if (!outil.isEmpty())
        banc.cliquer(qPrintable(outil));
    // The work area is moved before opening. This shows that the drawing takes the work area's
    // current place, not its starting one.
    banc.scrollBox->move(18, 90);

    banc.ouvrir();
    QVERIFY(banc.outils->estOuvert());
    QVERIFY(banc.imageTNI()->isVisible());
    QCOMPARE(banc.imageTNI()->geometry(), banc.scrollBox->geometry());
    QVERIFY(banc.scrollBox->isHidden());
    // The pen cursor (number 1) shows even when the eraser or a highlighter was chosen before
    // opening.
    QVERIFY(memeCurseur(banc.imageTNI()->cursor(), curseurEcran(1)));
    // Right after opening, the drawing is exactly the snapshot.
    QCOMPARE(banc.outils->dessin(), banc.outils->ImageFond);
    QCOMPARE(couleurEn(banc.outils->ImageFond, Rouge), RougeTexte);

    // The pen cursor only shows; the tool still does its own work.
    banc.tracer({Blanc, Blanc + QPoint(5, 0)});
    QTEST(couleurEn(banc.outils->dessin(), Blanc), "surBlanc");

    banc.ouvrir();
    QVERIFY(!banc.outils->estOuvert());
    QVERIFY(banc.imageTNI()->isHidden());
    QVERIFY(banc.scrollBox->isVisible());
    // Closing hides the drawing and the toolbar and shows the work area again.
    QVERIFY(banc.outils->panelTni()->isHidden());
}

void TestOutilsTNI::surligneursEtStylos_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QPoint>("ou");
    QTest::addColumn<TCouleur>("attendu");

    // The highlighter rows expect the result of mixing with what lies under the stroke, not the
    // button's colour. For example, btnSurligne5's button is 0xFFD9D9, but on white it leaves
    // 0xFFD5F1.
    QTest::newRow("aqua sur texte rouge") << "btnSurligne2" << Rouge << 0x000000;
    QTest::newRow("aqua sur blanc") << "btnSurligne2" << Blanc << 0xFFFF00;
    QTest::newRow("jaune sur noir") << "btnSurligne6" << Noir << 0x000000;
    QTest::newRow("vert clair sur noir") << "btnSurligne3" << Noir << 0x000000;
    QTest::newRow("bleu clair sur blanc") << "btnSurligne5" << Blanc << 0xFFD5F1;
    QTest::newRow("stylo rouge sur noir") << "btnCoul1" << Noir << 0x0000FF;
    QTest::newRow("stylo vert sur blanc") << "btnCoul3" << Blanc << 0x408000;
    QTest::newRow("stylo blanc sur texte rouge") << "btnCoul8" << Rouge << 0xFFFFFF;
}

void TestOutilsTNI::surligneursEtStylos()
{
    QFETCH(QString, bouton);
    QFETCH(QPoint, ou);
    Banc banc;
    banc.ouvrir();
    banc.cliquer(qPrintable(bouton));
    // The snapshot is copied before drawing, to serve as the reference for the changed rows.
    const QImage page = banc.outils->ImageFond;

    // The stroke runs 20 pixels across ou, so column ou.x lies in its middle, away from the ends.
    banc.tracer({ou - QPoint(10, 0), ou, ou + QPoint(10, 0)});

    const QImage dessin = banc.outils->dessin();
    QTEST(couleurEn(dessin, ou), "attendu");
    // A 3-pixel stroke: the rows just above and below it are untouched
    // (on black, a highlighter changes nothing at all).
    QCOMPARE(epaisseurEnColonne(page, dessin, ou.x()), dessin.pixel(ou) == page.pixel(ou) ? 0 : 3);
    // Two rows below the centre is outside a 3-pixel stroke, so that pixel must still match the
    // snapshot.
    QCOMPARE(dessin.pixel(ou + QPoint(0, 2)), page.pixel(ou + QPoint(0, 2)));
    // The drawing never reaches the page's own content.
    QCOMPARE(CaptureControle(banc.scrollBox), page);
}

void TestOutilsTNI::gommeRestaureLeCliche_data()
{
    QTest::addColumn<QString>("outil");
    QTest::addColumn<QList<QPoint>>("gommage");

    // Each eraser square is 30 pixels wide, centred on an event point. The corner point (4,6)
    // gives a square from (−11,−9) to (18,20), and the right-edge point x 237 gives x 222 to 251.
    // Both are clipped by the 240×120 picture.
    QTest::newRow("sur le stylo") << "btnCoul7" << QList<QPoint>{Motif};
    QTest::newRow("sur le surligneur") << "btnSurligne3" << QList<QPoint>{Motif - QPoint(25, 0)};
    QTest::newRow("en glissant") << "btnCoul1" << QList<QPoint>{Motif - QPoint(60, 0), Motif};
    QTest::newRow("coin haut gauche") << "btnCoul8" << QList<QPoint>{QPoint(4, 6)};
    QTest::newRow("bord droit") << "btnCoul5" << QList<QPoint>{QPoint(4 * Bande - 3, 100)};
}

void TestOutilsTNI::gommeRestaureLeCliche()
{
    QFETCH(QString, outil);
    QFETCH(QList<QPoint>, gommage);
    Banc banc;
    banc.ouvrir();
    banc.cliquer(qPrintable(outil));
    // The widest button is chosen, so the strokes cover the picture densely.
    banc.cliquer("btnEp5");
    // Wide strokes over the whole picture, so that every restored pixel shows.
    for (int y = 0; y <= 120; y += 20)
        banc.tracer({QPoint(-5, y), QPoint(4 * Bande + 5, y)});
    const QImage avant = banc.outils->dessin();
    const QImage fond = banc.outils->ImageFond;

    banc.cliquer("btnGommer");
    banc.tracer(gommage);

    // The region is built from 30×30 squares centred on each point, from p − 15 to p + 14.
    QRegion carres;
    for (QPoint p : gommage)
        carres += QRect(p - QPoint(15, 15), QSize(30, 30));
    const QImage apres = banc.outils->dessin();
    int restaures = 0;
    for (int y = 0; y < apres.height(); ++y)
        for (int x = 0; x < apres.width(); ++x) {
            const bool dedans = carres.contains(QPoint(x, y));
            restaures += dedans;
            // Pixels inside a square must be back to the snapshot, and all others must stay as
            // drawn. In the sliding row the pixels between its two points, which lie 60 apart,
            // must therefore stay drawn.
            QCOMPARE(apres.pixel(x, y), dedans ? fond.pixel(x, y) : avant.pixel(x, y));
        }
    // At least one restored pixel proves that the squares lay on the picture.
    QVERIFY(restaures > 0);
    // The strokes must have changed more pixels than the eraser restored. Otherwise "unchanged
    // outside the squares" would prove nothing.
    QVERIFY(pixelsDifferents(avant, fond) > restaures);
}

void TestOutilsTNI::clicLargeur_data()
{
    QTest::addColumn<QString>("outil");
    QTest::addColumn<QString>("largeur");
    QTest::addColumn<int>("epaisseur");
    QTest::addColumn<TCouleur>("couleurBouton");
    QTest::addColumn<int>("curseur");
    QTest::addColumn<QPoint>("ou");

    // The cursor numbers follow the order of registration: 2 is the eraser, and a highlighter gets
    // the width button's rank plus 3 (btnEp3 gives 6, btnep4 gives 7). Pens keep 1. Under the
    // eraser the width stays 3.
    QTest::newRow("gomme") << "btnGommer" << "btnEp3" << 3 << TCouleur(0x808080) << 2 << Blanc;
    QTest::newRow("surligneur jaune") << "btnSurligne6" << "btnEp3" << 15 << 0x00FFFF << 6 << Blanc;
    QTest::newRow("surligneur bleu clair") << "btnSurligne5" << "btnep4" << 30 << 0xFFD9D9 << 7 << Blanc;
    QTest::newRow("stylo bleu") << "btnCoul5" << "btnep4" << 30 << 0xFF0000 << 1 << Blanc;
    QTest::newRow("stylo blanc") << "btnCoul8" << "btnEp2" << 10 << 0xFFFFFF << 1 << Rouge;
}

void TestOutilsTNI::clicLargeur()
{
    QFETCH(QString, outil);
    QFETCH(QString, largeur);
    QFETCH(int, epaisseur);
    QFETCH(int, curseur);
    QFETCH(QPoint, ou);
    Banc banc;
    banc.ouvrir();
    banc.cliquer(qPrintable(outil));
    // The colour of btnEp1 is read after choosing the tool but before the width click. It is then
    // compared for the eraser row, where nothing moves.
    const TCouleur ep1Avant = banc.bouton("btnEp1")->couleur();

    banc.cliquer(qPrintable(largeur));

    // Outside the eraser, the width becomes the clicked button's tag: 15, 30 or 10.
    QCOMPARE(banc.outils->EpaisseurTrait, epaisseur);
    QTEST(banc.bouton(qPrintable(largeur))->couleur(), "couleurBouton");
    // The other buttons are grey, except under the eraser, where nothing moves.
    QCOMPARE(banc.bouton("btnEp1")->couleur(), outil == u"btnGommer" ? ep1Avant : TCouleur(0x808080));
    QVERIFY(memeCurseur(banc.imageTNI()->cursor(), curseurEcran(curseur)));

    // The eraser is left out because, on the untouched snapshot, it changes nothing that could be
    // measured.
    if (outil != u"btnGommer") {
        const QImage page = banc.outils->ImageFond;
        banc.tracer({ou - QPoint(20, 0), ou + QPoint(20, 0)});
        QCOMPARE(epaisseurEnColonne(page, banc.outils->dessin(), ou.x()), epaisseur);
    }
}

void TestOutilsTNI::entreesSansEffet_data()
{
    QTest::addColumn<Qt::MouseButton>("bouton");
    QTest::addColumn<Qt::KeyboardModifiers>("touches");
    QTest::addColumn<bool>("doubleClic");

    // Each row gives an input that must never draw: a left press with Ctrl, Shift or Alt, a right
    // press, or a double click.
    QTest::newRow("ctrl") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    QTest::newRow("maj") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
    QTest::newRow("alt") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::AltModifier) << false;
    QTest::newRow("bouton droit") << Qt::RightButton << Qt::KeyboardModifiers() << false;
    QTest::newRow("double clic") << Qt::LeftButton << Qt::KeyboardModifiers() << true;
}

void TestOutilsTNI::entreesSansEffet()
{
    QFETCH(Qt::MouseButton, bouton);
    QFETCH(Qt::KeyboardModifiers, touches);
    QFETCH(bool, doubleClic);
    Banc banc;
    banc.ouvrir();
    const QImage avant = banc.outils->dessin();

    if (doubleClic)
        QTest::mouseDClick(banc.imageTNI(), bouton, touches, Blanc);
    else
        QTest::mousePress(banc.imageTNI(), bouton, touches, Blanc);
    // The press alone must leave the drawing unchanged.
    QCOMPARE(banc.outils->dessin(), avant);
    if (touches != Qt::NoModifier) {
        // Only the rows with a held key also drag, through `deplacer`, because the key must travel
        // with each move.
        banc.deplacer(Blanc + QPoint(20, 0), touches);
        banc.deplacer(Blanc + QPoint(20, 20), touches);
        QCOMPARE(banc.outils->dessin(), avant);
    }
    // The release ends the press, so the next row starts from a clean state.
    QTest::mouseRelease(banc.imageTNI(), bouton, touches, Blanc);
}

void TestOutilsTNI::ctrlRelacheEnCoursDeTrait()
{
    Banc banc;
    banc.ouvrir();
    // The first stroke runs from (130,10) to (130,20). Its end point is where the later line must
    // start.
    const QPoint finPrecedent = Blanc + QPoint(-20, -40);
    banc.tracer({Blanc - QPoint(20, 50), finPrecedent});
    const QImage avant = banc.outils->dessin();

    // The Ctrl press at (170,100) and the Ctrl move to (170,90) must draw nothing.
    QTest::mousePress(banc.imageTNI(), Qt::LeftButton, Qt::ControlModifier, Blanc + QPoint(20, 40));
    banc.deplacer(Blanc + QPoint(20, 30), Qt::ControlModifier);
    QCOMPARE(banc.outils->dessin(), avant);

    // Ctrl released: the line starts where the previous stroke ended.
    const QPoint fin = Blanc + QPoint(20, 40);
    QTest::mouseMove(banc.imageTNI(), fin);
    QTest::mouseRelease(banc.imageTNI(), Qt::LeftButton, {}, fin);
    const QImage apres = banc.outils->dessin();
    // The line joins (130,20) to (170,100). Its midpoint (150,60) is Blanc, which must be black,
    // like the end point.
    QCOMPARE(couleurEn(apres, (finPrecedent + fin) / 2), 0x000000);
    QCOMPARE(couleurEn(apres, fin), 0x000000);
    // The point (170,88) lies near the place of the Ctrl move, and it must stay white.
    QCOMPARE(couleurEn(apres, Blanc + QPoint(20, 30) + QPoint(0, -2)), 0xFFFFFF);
}

void TestOutilsTNI::premierAppuiApresChangement_data()
{
    QTest::addColumn<QString>("avant");
    QTest::addColumn<bool>("unPixel");

    // After the eraser or after clearing, the first press marks exactly one pixel. After a plain
    // colour change, the 15-pixel width already applies to the press.
    QTest::newRow("stylo après la gomme") << "gomme" << true;
    QTest::newRow("après effacer") << "effacer" << true;
    QTest::newRow("nouvelle couleur sans gomme") << "couleur" << false;
}

void TestOutilsTNI::premierAppuiApresChangement()
{
    QFETCH(QString, avant);
    QFETCH(bool, unPixel);
    Banc banc;
    banc.ouvrir();
    // The btnEp3 button sets a width of 15, which the check at the end measures.
    banc.cliquer("btnEp3");
    // A stroke is drawn first, so that clearing or changing tools follows real work.
    banc.tracer({Rouge, Noir});
    if (avant == u"gomme")
        banc.cliquer("btnGommer");
    else if (avant == u"effacer")
        banc.cliquer("btnEffacerDessin");
    banc.cliquer("btnCoul1");
    const QImage page = banc.outils->dessin();

    QTest::mousePress(banc.imageTNI(), Qt::LeftButton, {}, Blanc);
    const QImage appui = banc.outils->dessin();
    QCOMPARE(pixelsDifferents(page, appui) == 1, unPixel);
    // The btnCoul1 pen has the same colour as the red band, so the pressed pixel shows it.
    QCOMPARE(couleurEn(appui, Blanc), RougeTexte);

    // From the first movement on, the stroke has the chosen width.
    QTest::mouseMove(banc.imageTNI(), Blanc + QPoint(20, 0));
    QTest::mouseRelease(banc.imageTNI(), Qt::LeftButton, {}, Blanc + QPoint(20, 0));
    // Column x 160 lies in the middle of the stroke from x 150 to 170.
    QCOMPARE(epaisseurEnColonne(page, banc.outils->dessin(), Blanc.x() + 10), 15);
}

void TestOutilsTNI::effacerGardeLOutil_data()
{
    QTest::addColumn<QString>("outil");
    QTest::addColumn<QString>("largeur");
    QTest::addColumn<QPoint>("ou");
    QTest::addColumn<TCouleur>("attendu");
    QTest::addColumn<int>("epaisseur");
    QTest::addColumn<int>("pixelsAppui");

    const auto rangee = [](const char *nom, const char *outil, const char *largeur, QPoint ou, TCouleur attendu,
                           int epaisseur, int pixelsAppui) {
        QTest::newRow(nom) << QString::fromLatin1(outil) << QString::fromLatin1(largeur) << ou << attendu
                           << epaisseur << pixelsAppui;
    };
    // The pixelsAppui column gives how many pixels the press alone changes: 1 for a tool that
    // marks the cleared picture, and 0 where the mark shows no change.
    rangee("stylo rouge", "btnCoul1", "btnEp3", Blanc, 0x0000FF, 15, 1);
    rangee("stylo blanc sur texte rouge", "btnCoul8", "btnEp2", Rouge, 0xFFFFFF, 10, 1);
    rangee("surligneur jaune sur blanc", "btnSurligne6", "btnep4", Blanc, 0x00FFFF, 30, 1);
    // The highlighter lets black text show through.
    rangee("surligneur jaune sur noir", "btnSurligne6", "btnEp3", Noir, 0x000000, 0, 0);
    // The widest button, btnEp5, sets a width of 40 for the stroke measured at the end.
    rangee("surligneur bleu clair sur blanc", "btnSurligne5", "btnEp5", Blanc, 0xFFD5F1, 40, 1);
    // The eraser stays the eraser: on the cleared picture it changes nothing.
    rangee("gomme", "btnGommer", "btnEp3", Blanc, 0xFFFFFF, 0, 0);
}

// "effacer" takes the drawing away and nothing else: the next stroke is
// drawn with the tool, colour and width chosen before it (its press with a
// 1-pixel pen, as after any new picture).
void TestOutilsTNI::effacerGardeLOutil()
{
    // Each row chooses a tool and a width, draws, clears, and then draws again with no new choice.
    QFETCH(QString, outil);
    QFETCH(QString, largeur);
    QFETCH(QPoint, ou);
    QFETCH(int, epaisseur);
    QFETCH(int, pixelsAppui);
    Banc banc;
    banc.ouvrir();
    banc.cliquer(qPrintable(outil));
    banc.cliquer(qPrintable(largeur));
    // The stroke at y 110 crosses all four bands, so clearing has something to remove.
    banc.tracer({QPoint(5, 110), QPoint(4 * Bande - 5, 110)});

    banc.cliquer("btnEffacerDessin");
    const QImage fond = banc.outils->ImageFond;
    // Clearing brings the drawing back to exactly the snapshot.
    QCOMPARE(banc.outils->dessin(), fond);

    // The press is 20 pixels left of ou and the release 20 pixels right of it, so the thickness is
    // measured at the middle of the stroke.
    QTest::mousePress(banc.imageTNI(), Qt::LeftButton, {}, ou - QPoint(20, 0));
    QCOMPARE(pixelsDifferents(fond, banc.outils->dessin()), pixelsAppui);
    QTest::mouseMove(banc.imageTNI(), ou + QPoint(20, 0));
    QTest::mouseRelease(banc.imageTNI(), Qt::LeftButton, {}, ou + QPoint(20, 0));

    const QImage dessin = banc.outils->dessin();
    QTEST(couleurEn(dessin, ou), "attendu");
    QCOMPARE(epaisseurEnColonne(fond, dessin, ou.x()), epaisseur);
}

void TestOutilsTNI::clicheDUnControleCache()
{
    Banc banc;
    banc.ouvrir();
    QVERIFY(banc.scrollBox->isHidden());
    // The page changes its content under the open toolbar, then takes a snapshot.
    colorer(banc.rouge, 0x408000);
    // A new snapshot must still capture the hidden control with its new colour. The drawing takes
    // this snapshot too.
    banc.outils->PreparerImageTNI();
    QCOMPARE(couleurEn(banc.outils->ImageFond, Rouge), 0x408000);
    QCOMPARE(couleurEn(banc.outils->dessin(), Rouge), 0x408000);
    QCOMPARE(couleurEn(banc.outils->ImageFond, Blanc), 0xFFFFFF);
    // The snapshot has the work area's own size, 240×120.
    QCOMPARE(banc.outils->ImageFond.size(), banc.scrollBox->size());
}

void TestOutilsTNI::clavierPendantLesOutils_data()
{
    QTest::addColumn<bool>("parLaReinitialisation");
    QTest::newRow("fermés par btnEdit") << false;
    QTest::newRow("fermés par la réinitialisation") << true;
}

// A text box of the work area that has the keyboard gets nothing while the
// drawing covers it, and has the keyboard again when the tools close. The
// keys come through the page's window, as the keyboard's do.
void TestOutilsTNI::clavierPendantLesOutils()
{
    QFETCH(bool, parLaReinitialisation);
    Banc banc;
    // The text box is put inside the work area, so the drawing covers it when the tools open.
    auto *saisie = new QLineEdit(banc.scrollBox);
    saisie->setGeometry(10, 10, 100, 24);
    saisie->show();
    saisie->setFocus();
    // The keys go to the page's window. Qt then sends them to the focused widget, as real keyboard
    // input would.
    QWindow *fenetre = banc.page->windowHandle();
    QVERIFY(fenetre);
    QTest::keyClick(fenetre, 'a');
    QCOMPARE(saisie->text(), QStringLiteral("a"));

    banc.ouvrir();
    QTest::keyClick(fenetre, 'b');
    QTest::keyClick(fenetre, Qt::Key_Tab);
    QTest::keyClick(fenetre, 'c');
    // Neither the letters nor the Tab typed while the tools are open reach the text box.
    QCOMPARE(saisie->text(), QStringLiteral("a"));

    // Both ways of closing must give the keyboard back, so the next letter gives "ad".
    if (parLaReinitialisation)
        banc.outils->ReinitialiserOutilsTNI();
    else
        banc.ouvrir();
    QVERIFY(!banc.outils->estOuvert());
    QTest::keyClick(fenetre, 'd');
    QCOMPARE(saisie->text(), QStringLiteral("ad"));
}

void TestOutilsTNI::reouverture_data()
{
    QTest::addColumn<bool>("clicheAOuverture");
    QTest::newRow("cliché à chaque ouverture") << true;
    QTest::newRow("cliché pris par la page") << false;
}

void TestOutilsTNI::reouverture()
{
    QFETCH(bool, clicheAOuverture);
    MembreTNI membre = Banc::membreParDefaut();
    membre.clicheAOuverture = clicheAOuverture;
    Banc banc(membre);
    // When the page takes the snapshot, it is taken once here, before the first opening.
    if (!clicheAOuverture)
        banc.outils->PreparerImageTNI();
    banc.ouvrir();
    banc.tracer({Blanc, Blanc + QPoint(10, 10)});
    banc.ouvrir();
    // The band is recoloured while the tools are closed, so only a new snapshot can see the
    // change.
    colorer(banc.rouge, 0x00FF00);

    banc.ouvrir();

    const QImage dessin = banc.outils->dessin();
    // With a snapshot at each opening, the earlier stroke is gone and the new band colour shows.
    // Without one, the stroke and the old red stay.
    QCOMPARE(couleurEn(dessin, Blanc) == 0x000000, !clicheAOuverture);
    QCOMPARE(couleurEn(dessin, Rouge), clicheAOuverture ? 0x00FF00 : RougeTexte);
    if (clicheAOuverture)
        QCOMPARE(dessin, banc.outils->ImageFond);
}

void TestOutilsTNI::reinitialisation_data()
{
    QTest::addColumn<QStringList>("clics");
    // Each row leaves a different tool state that is not the default before the reset.
    QTest::newRow("surligneur large") << QStringList{"btnSurligne5", "btnEp5"};
    QTest::newRow("gomme après stylo blanc") << QStringList{"btnCoul8", "btnEp2", "btnGommer"};
    QTest::newRow("gomme après surligneur") << QStringList{"btnSurligne2", "btnGommer"};
}

void TestOutilsTNI::reinitialisation()
{
    QFETCH(QStringList, clics);
    Banc banc;
    banc.ouvrir();
    for (const QString &nom : clics)
        banc.cliquer(qPrintable(nom));

    banc.outils->ReinitialiserOutilsTNI();

    // The reset gives a 3-pixel pen of colour 0, with neither eraser nor highlighter mode. btnEp1
    // is then marked 0 and the other width buttons grey, and the tools are closed.
    QCOMPARE(banc.outils->EpaisseurTrait, 3);
    QCOMPARE(banc.outils->CouleurTrait, 0);
    QVERIFY(!banc.outils->ModeGomme);
    QVERIFY(!banc.outils->ModeSurligneur);
    QCOMPARE(banc.bouton("btnEp1")->couleur(), 0);
    for (const char *nom : {"btnEp2", "btnEp3", "btnep4", "btnEp5"})
        QCOMPARE(banc.bouton(nom)->couleur(), TCouleur(0x808080));
    QVERIFY(!banc.outils->estOuvert());
    QVERIFY(banc.imageTNI()->isHidden());
    QVERIFY(banc.scrollBox->isVisible());

    // The next opening draws with the black 3-pixel pen.
    banc.ouvrir();
    const QImage page = banc.outils->dessin();
    // The check uses the red band, so the black stroke is told apart from the band colour.
    banc.tracer({Rouge - QPoint(10, 0), Rouge + QPoint(10, 0)});
    QCOMPARE(couleurEn(banc.outils->dessin(), Rouge), 0x000000);
    QCOMPARE(epaisseurEnColonne(page, banc.outils->dessin(), Rouge.x()), 3);
}

// Every new picture comes with a fresh pen; the snapshot of the work area
// then takes the tool's pen.
void TestOutilsTNI::nouvelleImageCrayonNeuf()
{
    // The chosen tool is a red pen of width 30, from btnCoul1 and btnep4.
    Banc banc;
    banc.ouvrir();
    banc.cliquer("btnCoul1");
    banc.cliquer("btnep4");
    QCOMPARE(banc.outils->crayon().largeur, 30);

    // Setting any picture resets the pen to 1 pixel, black, in copy mode, whatever tool was
    // chosen.
    banc.outils->mettreImage(banc.outils->ImageFond);
    QCOMPARE(banc.outils->crayon().largeur, 1);
    QCOMPARE(banc.outils->crayon().couleur, 0x000000);
    QCOMPARE(int(banc.outils->crayon().mode), int(DessinTNI::ModeCrayon::Copie));

    // The snapshot takes the chosen tool's pen back: width 30 and colour 0x0000FF, still in copy
    // mode.
    banc.outils->PreparerImageTNI();
    QCOMPARE(banc.outils->crayon().largeur, 30);
    QCOMPARE(banc.outils->crayon().couleur, 0x0000FF);
    QCOMPARE(int(banc.outils->crayon().mode), int(DessinTNI::ModeCrayon::Copie));
}

void TestOutilsTNI::dessinSousLaBarreEtLeTitre_data()
{
    QTest::addColumn<QString>("classe");
    // Every page of the program that carries the tools, those to come too.
    ProgrammeTest programme;
    // The whole program is started, and each top-level window with an OutilsTNI child gives a row
    // named after the window. Requiring at least 10 rows catches a search that finds almost
    // nothing.
    programme.demarrer();
    QStringList classes;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->findChild<OutilsTNI *>())
            classes.append(w->objectName());
    classes.sort();
    QVERIFY(classes.size() >= 10);
    for (const QString &c : std::as_const(classes))
        QTest::newRow(qPrintable(c)) << c;
}

// Scrolled far down or up, the drawing passes under the bar and the title:
// every point of them still reaches their own controls.
void TestOutilsTNI::dessinSousLaBarreEtLeTitre()
{
    QFETCH(QString, classe);
    ProgrammeTest programme;
    programme.demarrer();
    // The page is fetched by the class name of its row. The member record then names its bar.
    auto *page = qobject_cast<Page *>(Registre::fenetre(classe));
    QVERIFY(page);
    auto *outils = page->findChild<OutilsTNI *>();
    const MembreTNI *membre = membreTNI(classe);
    QVERIFY(outils && membre);
    page->show();
    // btnEditClick is called directly, the same way `clics` in the scroll test prepares its page.
    outils->btnEditClick();
    QVERIFY(outils->estOuvert());
    QWidget *barre = page->findChild<QWidget *>(membre->barre);
    QVERIFY(barre);

    // Nothing of the zone is the drawing at any point (a grid of 4 pixels).
    const auto rienDuDessin = [&](QWidget *zone) {
        // Each point of the zone is checked on a 4-pixel grid, mapped to page coordinates. childAt
        // there must never return the drawing.
        for (int y = 0; y < zone->height(); y += 4)
            for (int x = 0; x < zone->width(); x += 4) {
                QWidget *dessus = page->childAt(zone->mapTo(page, QPoint(x, y)));
                if (dessus && (dessus == outils->imageTNI()))
                    return false;
            }
        return true;
    };
    // Scrolled until the drawing overlaps the zone (bar below, title above).
    QWidget *image = outils->imageTNI();
    // The keyboard dictations and the letter pages name their scroll buttons
    // btnBas and btnHaut; the letter pages have no title panel.
    const auto bouton = [&](const char *nom, const char *autreNom) {
        // The first name is tried, then the second. A null result makes the row fail at the
        // QVERIFY2 below.
        auto *b = page->findChild<QAbstractButton *>(QLatin1String(nom));
        return b ? b : page->findChild<QAbstractButton *>(QLatin1String(autreNom));
    };
    // Scrolling down is checked against the bar and scrolling up against the title. A page without
    // a title panel has a null zone and skips that pair.
    const std::array<std::tuple<QAbstractButton *, QWidget *>, 2> trajets{{
        {bouton("btnScrollBas", "btnBas"), barre},
        {bouton("btnScrollHaut", "btnHaut"), page->labelTitre},
    }};
    for (const auto &[b, zone] : trajets) {
        if (!zone)
            continue;
        QVERIFY2(b, "scroll button");
        // The zone's rectangle is mapped into the drawing's parent, so it compares with the
        // drawing's geometry.
        const QRect place(image->parentWidget()->mapFrom(page, zone->mapTo(page, QPoint(0, 0))), zone->size());
        // The loop clicks until the drawing overlaps the zone, with at most 100 clicks. This keeps
        // the row from hanging on a page where they never meet.
        for (int i = 0; i < 100 && !image->geometry().intersects(place); ++i)
            b->click();
        // On the letter pages the buttons move the whole letter panel, so the
        // drawing never reaches the bar; what matters is checked all the same.
        // Two steps more, well into it.
        b->click();
        b->click();
        // The check passes only if the bar or title stays on top of the drawing at every sampled
        // point.
        QVERIFY2(rienDuDessin(zone), qPrintable(b->objectName()));
    }
    // The tools are closed and the page hidden before the row's program object goes out of scope.
    outils->btnEditClick();
    page->hide();
}

// What the screen shows once a stroke is drawn: the window's own picture (its
// backing store), not a fresh rendering, so a stroke that is never repainted,
// or repainted at another place, shows.
void TestOutilsTNI::traitVisibleALEcran()
{
    Banc banc;
    // The backing store exists once the window is exposed. Waiting makes sure there is a picture
    // to read.
    QVERIFY(QTest::qWaitForWindowExposed(banc.page.get()));
    banc.ouvrir();
    const auto ecran = [&](QPoint dansImage) {
        // Pending events are processed first, so any scheduled repaint reaches the backing store
        // before a pixel is read.
        QCoreApplication::processEvents();
        // The paint device is read as a QImage, which holds for a raster backing store. The point
        // is mapped from the drawing to the page, because the store covers the whole window.
        auto *image = static_cast<const QImage *>(banc.page->backingStore()->paintDevice());
        return depuisQColor(image->pixelColor(banc.imageTNI()->mapTo(banc.page.get(), dansImage)));
    };
    // QTRY_COMPARE retries while processing events, so the first paint after opening has time to
    // arrive.
    QTRY_COMPARE(ecran(Blanc), 0xFFFFFF);
    QTRY_COMPARE(ecran(Rouge), RougeTexte);

    // The stroke runs from x 140 to 160 at y 60 with the 3-pixel pen.
    banc.tracer({Blanc - QPoint(10, 0), Blanc + QPoint(10, 0)});
    QTRY_COMPARE(ecran(Blanc), 0x000000);
    // Rows 3 pixels above and below lie outside the stroke. x 163 lies past its end, so all three
    // stay white.
    QCOMPARE(ecran(Blanc + QPoint(0, 3)), 0xFFFFFF);
    QCOMPARE(ecran(Blanc - QPoint(0, 3)), 0xFFFFFF);
    QCOMPARE(ecran(Blanc + QPoint(13, 0)), 0xFFFFFF);

    // Moved by the page, the drawing is shown at its new place.
    banc.imageTNI()->move(banc.imageTNI()->pos() + QPoint(0, 20));
    // Blanc is still read in the drawing's own coordinates, so black there means the stroke was
    // repainted 20 pixels lower.
    QTRY_COMPARE(ecran(Blanc), 0x000000);
}

// QTEST_MAIN creates the application and runs the slots. The included .moc file supplies the
// meta-object code for the class declared in this file.
QTEST_MAIN(TestOutilsTNI)
#include "tst_outilstni.moc"
