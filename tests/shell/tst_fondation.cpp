/*
 * Qt Test suite for the program's shared layer: the timer, the creation list, JSON layouts,
 * reading param.ini, title sizing, colours, sounds, the modal stack of pages, dimming covers,
 * error boxes and the screen cursors. Most tests build a ProgrammeTest, often start it with
 * demarrer(), and then drive the global pages FPagePrincipale, FPagePrincipale2, FFinExercice and
 * FFinProgramme. Because ShowModal blocks, each modal test first hands pendantAffichage a callback
 * that runs while that window is shown, and the callback must close the window before ShowModal
 * can return. Qt Test runs the slots in the order they are declared, so that order is part of the
 * tests.
 */
#include <QFontMetrics>
#include <QFrame>
#include <QGlyphRun>
#include <QTextLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QMessageBox>
#include <QWindow>
#include <QtMath>
#include <QtTest>

#include "Outils.h"

#include "ProgrammeTest.h"
#include "app/Fenetres.h"
#include "app/TFPagePrincipale.h"
#include "app/TFPagePrincipale2.h"
#include "shell/BoiteErreur.h"
#include "shell/BoutonImage.h"
#include "shell/Curseurs.h"
#include "shell/DisableForm.h"
#include "core/Polices.h"
#include "shell/Disposition.h"
#include "shell/PanneauBordure.h"
#include "shell/Minuteur.h"
#include "shell/Services.h"
#include "shell/TFFinExercice.h"
#include "shell/TFFinProgramme.h"

namespace {
// A page that counts its activations and can open the end dialog over itself.
class PageEssai : public Page
{
public:
    // Built on Page with the "TFPagePrincipale2" layout, so it gets that layout's controls
    // (btnSortie among them) but none of that page's own code.
    explicit PageEssai(Services &services) : Page(services, QStringLiteral("TFPagePrincipale2")) {}
    // Counters read by the tests: one activation for each showing, and one fermeture for each
    // normal close.
    int activations = 0;
    int fermetures = 0;

protected:
    void FormActivate() override { ++activations; }
    void FormClose() override { ++fermetures; }
};

// Every layout the program carries, present and to come.
QStringList classesDisposees()
{
    // Each JSON file in the :/layouts resource folder gives one class name, its file name without
    // ".json"; for example ":/layouts/TFPagePrincipale.json" gives "TFPagePrincipale".
    QStringList classes;
    for (const QString &f : QDir(QStringLiteral(":/layouts")).entryList({QStringLiteral("*.json")}, QDir::Files))
        classes.append(QFileInfo(f).completeBaseName());
    return classes;
}

void lignesDesDispositions()
{
    // One "classe" row per layout, named after the class, so each layout test runs once for every
    // class.
    QTest::addColumn<QString>("classe");
    for (const QString &c : classesDisposees())
        QTest::newRow(qPrintable(c)) << c;
}

QJsonArray controlesDe(const QString &classe)
{
    // A file that cannot be opened, or JSON without a "controles" array, gives an empty array, and
    // the caller's loop then does nothing.
    QFile f(Disposition::cheminDisposition(classe));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object().value(u"controles").toArray();
}

// Pixels of the caption's dark ink (the rim is a light grey) lying in the
// outer `marge` pixels of a button drawn on white.
int encreAuBord(BoutonImage *b, int marge)
{
    // The button is drawn onto a white image, so any pixel darker than grey 120 counts as caption
    // ink.
    QImage image(b->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    b->render(&image);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // A pixel is in the band if it lies within marge of any edge; with marge set to half
            // the height, the band covers the whole button.
            const bool bord = x < marge || y < marge || x >= image.width() - marge || y >= image.height() - marge;
            // The bool adds 0 or 1 to the count.
            n += bord && qGray(image.pixel(x, y)) < 120;
        }
    return n;
}

bool couverte(QWidget *w)
{
    return w->findChild<QFrame *>(QStringLiteral("DisableFrame"), Qt::FindDirectChildrenOnly) != nullptr;
}
} // namespace

// Slots run in declaration order, and the modal tests depend on the global pages' state left by
// the tests before them.
class TestFondation : public QObject
{
    Q_OBJECT
private slots:
    void minuteurNeRedemarrePasSiActif();
    void minuteurNouvelIntervalleRedemarre();
    void minuteurIntervalleNulNeDeclenchePas();
    void listeDeCreationDansLOrdre();
    void chaqueFenetreTrouveSesControles();
    void parametresParDefautSansFichier();
    void ligneDeParametreInvalideGardeLesDefauts();
    void afficherTitreMesureLeTexte_data();
    void afficherTitreMesureLeTexte();
    void colorerBoutonCouleurChaude();
    void jouerSonIgnoreUnFichierAbsent();
    void activationUneFoisParAffichage();
    void fenetreDetruitePendantSonAffichage();
    void echapEtRetourFermentLaPage();
    void questionQuitterSurTroisPagesNonRestaure();
    void aucuneLigatureSurLesPages();
    void controlesDansLaBordureDuPanneau_data();
    void controlesDansLaBordureDuPanneau();
    void titreNeCachePasLaBordure();
    void legendesGardentUneMarge_data();
    void legendesGardentUneMarge();
    void legendesLonguesLoinDuBord_data();
    void legendesLonguesLoinDuBord();
    void boiteErreurEnTexteSimple();
    void dialogueNeSeMinimisePasSeul_data();
    void dialogueNeSeMinimisePasSeul();
    void dialogueCentreAChaqueAffichage();
    // Last but one: its terminate request ends every later nested loop at once.
    void questionQuitterOuiTermine();
    void finExerciceSeFermeAuClavier_data();
    void finExerciceSeFermeAuClavier();
    void couvertureAssombrieAMoitie();
    void fermetureParLeGestionnaireDeFenetres();
    void alignementCentreDeLaDisposition();
    void boiteErreurAjouteLePoint_data();
    void boiteErreurAjouteLePoint();
    void curseursEnregistres_data();
    void curseursEnregistres();
};

void TestFondation::minuteurNeRedemarrePasSiActif()
{
    // Started, then started again 120 ms later: at most 300 ms may remain, whereas a restart would
    // leave about 400.
    Minuteur m(nullptr, 400);
    m.demarrer();
    QTest::qWait(120);
    m.demarrer();
    QVERIFY(m.estActif());
    QVERIFY2(m.tempsRestant() <= 300, "a second start must not restart the count");
}

void TestFondation::minuteurNouvelIntervalleRedemarre()
{
    Minuteur m(nullptr, 400);
    m.demarrer();
    QTest::qWait(120);
    m.definirIntervalle(400); // the same value changes nothing
    QVERIFY(m.tempsRestant() <= 300);
    // A new value restarts the count, so more than 900 of the 1000 ms remain.
    m.definirIntervalle(1000);
    QVERIFY(m.tempsRestant() > 900);
    QSignalSpy declenchements(&m, &Minuteur::declenche);
    // Once stopped, the timer emits nothing even when declencher is called.
    m.arreter();
    m.declencher();
    QCOMPARE(declenchements.count(), 0);
}

void TestFondation::minuteurIntervalleNulNeDeclenchePas()
{
    // With a zero interval the timer counts as active, yet tempsRestant is -1 and it never fires;
    // setting 10 ms makes it fire.
    Minuteur m(nullptr, 0);
    QSignalSpy declenchements(&m, &Minuteur::declenche);
    m.demarrer();
    QVERIFY(m.estActif());
    QCOMPARE(m.tempsRestant(), -1);
    QTest::qWait(30);
    QCOMPARE(declenchements.count(), 0);
    m.definirIntervalle(10);
    QTRY_VERIFY(declenchements.count() > 0);
}

void TestFondation::listeDeCreationDansLOrdre()
{
    const auto &liste = listeCreation();
    // 52 entries with 52 distinct class names, and the classes at positions 0, 1, 27, 48 and 51
    // are fixed.
    QCOMPARE(liste.size(), std::size_t(52));
    QSet<QString> noms;
    for (const auto &entree : liste)
        noms.insert(QLatin1String(entree.classe));
    QCOMPARE(noms.size(), 52);
    QCOMPARE(QLatin1String(liste.front().classe), QLatin1String("TFPagePrincipale"));
    QCOMPARE(QLatin1String(liste[1].classe), QLatin1String("TFApp"));
    QCOMPARE(QLatin1String(liste[27].classe), QLatin1String("TFLectureOrdreTNI"));
    QCOMPARE(QLatin1String(liste[48].classe), QLatin1String("TFparam"));
    QCOMPARE(QLatin1String(liste[51].classe), QLatin1String("TFAIDEPage3Dictees"));
}

void TestFondation::chaqueFenetreTrouveSesControles()
{
    ProgrammeTest programme;
    programme.demarrer();
    QVERIFY(QFile::exists(QStringLiteral(":/layouts/TFPagePrincipale.json")));
    QVERIFY(QFile::exists(QStringLiteral(":/images/sortie.png")));
    // Only top-level widgets that are Pages are checked. Each one must have found every control
    // its layout names and have a PanelPage.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *page = qobject_cast<Page *>(w)) {
            QVERIFY2(page->nomsManquants().isEmpty(),
                     qPrintable(page->classe() + QStringLiteral(": ") + page->nomsManquants().join(QStringLiteral(", "))));
            QVERIFY(page->PanelPage);
        }
    }
    // Starting the program must report no errors.
    QVERIFY2(programme.erreurs.isEmpty(), qPrintable(programme.erreurs.join(u'\n')));
}

void TestFondation::parametresParDefautSansFichier()
{
    ProgrammeTest programme;
    programme.demarrer();
    QFile f(programme.repertoire() + QStringLiteral("param.ini"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Without a file, start writes these five CRLF lines: the panel offset x and y, the
    // background, the font colour and white.
    QCOMPARE(f.readAll(), QByteArray("0\r\n0\r\n32768\r\n255\r\n16777215\r\n"));
    QCOMPARE(FPagePrincipale->services().CouleurFond, 32768);
    QCOMPARE(FPagePrincipale->services().CouleurPolice, 255);
    QCOMPARE(FPagePrincipale->services().CouleurBlanc, 0xFFFFFF);
    QCOMPARE(FPagePrincipale->PanelPage->pos(), QPoint(0, 0));
    // Colours keep red in the low byte, so 32768 (0x008000) is green (0, 128, 0).
    QCOMPARE(FPagePrincipale->palette().color(QPalette::Window), QColor(0, 128, 0));
    QCOMPARE(FPagePrincipale->services().CurseurSurligneur5, 8);
    QCOMPARE(FPagePrincipale2->labelTitre->text(), QStringLiteral(" Leçon 16 page 31 démonstration "));
}

void TestFondation::ligneDeParametreInvalideGardeLesDefauts()
{
    ProgrammeTest programme;
    // The fourth line is not an integer. The 40, 30 and 255 read before it are kept, the error is
    // reported, and the rest use the defaults.
    programme.ecrireParam("40\r\n30\r\n255\r\nabc\r\n16777215\r\n");
    programme.demarrer();
    QCOMPARE(programme.erreurs, QStringList{QStringLiteral("'abc' n'est pas une valeur entière correcte.")});
    // What was read stays; the rest takes the defaults, and the lesson goes on.
    QCOMPARE(FPagePrincipale->services().CouleurFond, 255);
    QCOMPARE(FPagePrincipale->services().CouleurPolice, 255);
    QCOMPARE(FPagePrincipale->PanelPage->pos(), QPoint(40, 30));
    QCOMPARE(FPagePrincipale->services().NumLecon, QStringLiteral("16"));
    // The offset read from the file applies to every page's panel, not only the main one.
    QCOMPARE(FPagePrincipale2->PanelPage->pos(), QPoint(40, 30));
    QFile f(programme.repertoire() + QStringLiteral("param.ini"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY2(f.readAll().contains("abc"), "the teacher's file is not rewritten");
}

void TestFondation::afficherTitreMesureLeTexte_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("largeurMin");
    QTest::addColumn<int>("largeurMax");
    // The title font is Liberation Sans 8 points (10.7 pixels at 96 dpi): a
    // space is 569/2048 of it, 3 pixels; the title, about 160 pixels.
    QTest::newRow("espace") << QStringLiteral(" ") << 2 << 4;
    QTest::newRow("titre") << QStringLiteral(" Leçon 16 page 30 démonstration ") << 140 << 185;
}

void TestFondation::afficherTitreMesureLeTexte()
{
    QFETCH(QString, texte);
    QFETCH(int, largeurMin);
    QFETCH(int, largeurMax);
    ProgrammeTest programme;
    QLabel titre;
    // The label starts at 185 x 21. AfficherTitre sets its width to the text's width and keeps the
    // height at 21.
    titre.resize(185, 21);
    programme.services().AfficherTitre(&titre, texte);
    QCOMPARE(titre.text(), texte);
    QVERIFY2(titre.width() >= largeurMin && titre.width() <= largeurMax, qPrintable(QString::number(titre.width())));
    QCOMPARE(titre.height(), 21);
    QCOMPARE(titre.palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(titre.palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // Exactly the text, no margin: each space more adds one space's width.
    const int une = titre.width();
    programme.services().AfficherTitre(&titre, texte + texte);
    // Doubling the text must double the width, give or take one pixel of rounding.
    QVERIFY2(std::abs(titre.width() - 2 * une) <= 1, qPrintable(QString::number(titre.width())));
}

void TestFondation::colorerBoutonCouleurChaude()
{
    ProgrammeTest programme;
    programme.demarrer();
    // btnMots has white as its normal colour and 0xFFFFF0 as its hot colour; with red in the low
    // byte, 0xF0 gives red 240, that is (240, 255, 255).
    auto *b = FPagePrincipale->findChild<BoutonImage *>(QStringLiteral("btnMots"));
    QCOMPARE(b->couleurNormale(), 0xFFFFFF);
    QCOMPARE(b->couleurChaude(), 0xFFFFF0);
    QCOMPARE(versQColor(b->couleurChaude()), QColor(240, 255, 255));
}

void TestFondation::jouerSonIgnoreUnFichierAbsent()
{
    // No data and only bon.mp3 on disk, so the path to the missing file is skipped: it is neither
    // played nor stops the current sound.
    ProgrammeTest programme(ProgrammeTest::Donnees::Aucune);
    programme.ecrireSon(QStringLiteral("bon.mp3"));
    programme.demarrer();
    const QString bon = programme.repertoire() + QStringLiteral("sons/bon.mp3");
    FPagePrincipale->services().JouerSon(bon);
    FPagePrincipale->services().JouerSon(programme.repertoire() + QStringLiteral("sons/absent.mp3"));
    QCOMPARE(programme.son->joues, QStringList{bon});
    QCOMPARE(programme.son->arrets, 0);
    FPagePrincipale->services().JouerSon(bon);
    QCOMPARE(programme.son->joues.size(), 2);
    QCOMPARE(programme.son->arrets, 1); // the first is stopped before the second starts
}

void TestFondation::activationUneFoisParAffichage()
{
    ProgrammeTest programme;
    programme.demarrer();
    PageEssai page(programme.services());
    page.FormCreate();
    bool finVue = false;
    // The callback runs inside page's ShowModal, and by then the page has been activated once.
    pendantAffichage(&page, [&] {
        QCOMPARE(page.activations, 1);
        pendantAffichage(FFinExercice, [&] {
            finVue = true;
            // While the end dialog is shown, the stack lists the page and then the dialog, bottom
            // first.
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
    // A second showing activates the page again, so the count becomes 2.
    pendantAffichage(&page, [&] { page.Close(); });
    page.ShowModal();
    QCOMPARE(page.activations, 2);
    QVERIFY(Fenetre::pileModale().isEmpty());
}

void TestFondation::fenetreDetruitePendantSonAffichage()
{
    // One page on its own, without the rest of the program.
    ProgrammeTest programme;
    // The page is on the heap so the callback can delete it during its own ShowModal; the QPointer
    // shows whether it was deleted.
    auto *page = new PageEssai(programme.services());
    page->FormCreate();
    const QPointer<PageEssai> vivante(page);
    pendantAffichage(page, [page] { delete page; });
    // A page deleted while shown ends its show with mrCancel and is taken off the stack.
    QCOMPARE(page->ShowModal(), int(Fenetre::mrCancel));
    QVERIFY(!vivante);
    QVERIFY(Fenetre::pileModale().isEmpty());
}

void TestFondation::echapEtRetourFermentLaPage()
{
    ProgrammeTest programme;
    programme.demarrer();
    // The main page is shown so that the second page can be opened from its button.
    FPagePrincipale->show();
    bool vue = false;
    pendantAffichage(FPagePrincipale2, [&] {
        vue = true;
        QVERIFY(FPagePrincipale2->isVisible());
        // Esc closes the second page and returns control to the button click.
        QTest::keyClick(FPagePrincipale2, Qt::Key_Escape);
    });
    cliquer(FPagePrincipale, "btnPagePrincipale2");
    QVERIFY(vue);
    QVERIFY(!FPagePrincipale2->isVisible());
    // The second showing is closed by the page's own back button, and the main page stays visible.
    pendantAffichage(FPagePrincipale2, [&] { cliquer(FPagePrincipale2, "btnPagePrincipale2"); });
    cliquer(FPagePrincipale, "btnPagePrincipale2");
    QVERIFY(Fenetre::pileModale().isEmpty());
    QVERIFY(FPagePrincipale->isVisible());
}

void TestFondation::questionQuitterSurTroisPagesNonRestaure()
{
    ProgrammeTest programme;
    programme.demarrer();
    FPagePrincipale->show();
    PageEssai essai(programme.services());
    essai.FormCreate();
    bool question = false;
    pendantAffichage(FPagePrincipale2, [&] {
        pendantAffichage(&essai, [&] {
            // Third level: the quit question, asked from the test page's btnSortie below.
            pendantAffichage(FFinProgramme, [&] {
                question = true;
                QVERIFY(couverte(FPagePrincipale));
                QVERIFY(couverte(FPagePrincipale2));
                QVERIFY(couverte(&essai));
                QVERIFY(!couverte(FFinProgramme));
                QCOMPARE(FFinProgramme->palette().color(QPalette::Window), QColor(0, 128, 0));
                // Dimmed to half: the main page's white panel shows grey 128.
                QCOMPARE(FPagePrincipale->grab().toImage().pixelColor(590, 250), QColor(128, 128, 128));
                // "non" returns to the test page with the covers removed.
                cliquer(FFinProgramme, "btnNon");
            });
            cliquer(&essai, "btnSortie");
            QVERIFY(!couverte(FPagePrincipale));
            QVERIFY(!couverte(&essai));
            QCOMPARE(Fenetre::pileModale(), (QList<Fenetre *>{FPagePrincipale2, &essai}));
            QCOMPARE(essai.activations, 1);
            essai.Close();
        });
        essai.ShowModal();
        FPagePrincipale2->Close();
    });
    FPagePrincipale2->ShowModal();
    QVERIFY(question);
    QVERIFY(!Fenetre::terminaisonDemandee());
}

void TestFondation::questionQuitterOuiTermine()
{
    ProgrammeTest programme;
    programme.demarrer();
    FPagePrincipale->show();
    PageEssai essai(programme.services());
    essai.FormCreate();
    pendantAffichage(FPagePrincipale2, [&] {
        pendantAffichage(&essai, [&] {
            // Enter answers the question here; the Esc below is what opens it.
            pendantAffichage(FFinProgramme, [&] { QTest::keyClick(FFinProgramme, Qt::Key_Return); });
            QTest::keyClick(FPagePrincipale, Qt::Key_Escape); // Esc on the main page asks too
        });
        essai.ShowModal();
    });
    FPagePrincipale2->ShowModal();
    QVERIFY(Fenetre::terminaisonDemandee());
    QVERIFY(Fenetre::pileModale().isEmpty());
    // Terminating skips FormClose, and it still hides the page.
    QCOMPARE(essai.fermetures, 0); // the pages leave without their close step
    QVERIFY(!essai.isVisible());
}

void TestFondation::finExerciceSeFermeAuClavier_data()
{
    QTest::addColumn<int>("touche");
    QTest::newRow("entree") << int(Qt::Key_Return);
    QTest::newRow("echap") << int(Qt::Key_Escape);
}

void TestFondation::finExerciceSeFermeAuClavier()
{
    QFETCH(int, touche);
    ProgrammeTest programme;
    programme.demarrer();
    pendantAffichage(FFinExercice, [&] { QTest::keyClick(FFinExercice, Qt::Key(touche)); });
    FFinExercice->ShowModal();
    QVERIFY(!FFinExercice->isVisible());
    QVERIFY(!Fenetre::terminaisonDemandee());
}

// The cover of a dimmed dialog: the page's picture, every colour byte halved
// (ties to even), laid over the whole page in front of everything.
void TestFondation::couvertureAssombrieAMoitie()
{
    ProgrammeTest programme;
    // Decalage moves the panel to (300, 200), so (700, 210) falls on the white panel and (100,
    // 100) on the green background.
    programme.services().Decalage = QPoint(300, 200);
    Page page(programme.services(), QStringLiteral("TFPagePrincipale2"));
    page.FormCreate();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTest::qWait(50);
    const QPoint fond(100, 100), panneau(700, 210); // the panel at 300, 200 is white there
    QCOMPARE(page.grab().toImage().pixelColor(fond), QColor(0, 128, 0));
    QCOMPARE(page.grab().toImage().pixelColor(panneau), QColor(255, 255, 255));

    // A darkening of 50 halves each colour byte.
    DisableForm(&page, 50);
    DisableForm(&page, 50); // a covered window is not covered twice
    const auto couvertures = page.findChildren<QFrame *>(QStringLiteral("DisableFrame"), Qt::FindDirectChildrenOnly);
    // A single cover, exactly the size of the page.
    QCOMPARE(couvertures.size(), 1);
    QCOMPARE(couvertures[0]->geometry(), page.rect());
    QVERIFY(couvertures[0]->isVisible());
    // At each sample point, the corner (0, 0) included, the cover or one of its children is the
    // widget hit, so it lies above every control.
    for (QPoint p : {fond, panneau, QPoint(0, 0)}) {
        QWidget *devant = page.childAt(p);
        QVERIFY(devant == couvertures[0] || couvertures[0]->isAncestorOf(devant));
    }
    // What the page shows now: green 128 gives 64, white 255 gives 128.
    const QImage vue = page.grab().toImage();
    // 128 / 2 gives 64 exactly.
    QCOMPARE(vue.pixelColor(fond), QColor(0, 64, 0));
    QCOMPARE(vue.pixelColor(panneau), QColor(128, 128, 128));

    // EnableForm removes the cover rather than hiding it, and the original colours come back.
    EnableForm(&page);
    QVERIFY(!page.findChild<QFrame *>(QStringLiteral("DisableFrame")));
    QCOMPARE(page.grab().toImage().pixelColor(fond), QColor(0, 128, 0));
}

// The window manager's close button (or Alt+F4) closes a page as its own
// back button does.
void TestFondation::fermetureParLeGestionnaireDeFenetres()
{
    ProgrammeTest programme;
    PageEssai page(programme.services());
    page.FormCreate();
    // close() from the window manager returns false: Qt does not close the widget, yet the modal
    // show ends, FormClose runs once and the page is hidden.
    pendantAffichage(&page, [&] { QVERIFY(!page.close()); });
    page.ShowModal();
    QVERIFY(!page.isVisible());
    QCOMPARE(page.fermetures, 1);
    QVERIFY(Fenetre::pileModale().isEmpty());
}

void TestFondation::alignementCentreDeLaDisposition()
{
    ProgrammeTest programme;
    // The dialog is built without starting the program, so its label's alignment comes from the
    // layout alone.
    TFFinProgramme dialogue(programme.services());
    auto *quoi = dialogue.findChild<QLabel *>(QStringLiteral("labelQuoi"));
    QVERIFY(quoi);
    QCOMPARE(quoi->alignment(), Qt::AlignCenter);
    // Drawn centred: as much white on the left of the text as on its right.
    const QImage image = quoi->grab().toImage();
    // gauche starts past the right edge and droite at -1. droite > gauche therefore needs dark
    // pixels in at least two columns.
    int gauche = image.width(), droite = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
            }
    QVERIFY(droite > gauche);
    // The left margin gauche is compared with the right margin width - 1 - droite; for example,
    // width 100 with ink from 30 to 68 gives 30 and 31, which passes.
    QVERIFY2(std::abs(gauche - (image.width() - 1 - droite)) <= 2,
             qPrintable(QStringLiteral("%1 | %2").arg(gauche).arg(image.width() - 1 - droite)));
}

void TestFondation::boiteErreurAjouteLePoint_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("affiche");
    // A full stop is added after a letter, but not when the message already ends in one, nor after
    // "-".
    QTest::newRow("lettre") << "Fichier introuvable" << "Fichier introuvable.";
    QTest::newRow("déjà un point") << "Fini." << "Fini.";
    QTest::newRow("tiret, avant le point") << "a-" << "a-";
}

// The error box itself, as the teacher sees it: the message with its full
// stop, the program's name as title, a stop icon and OK.
void TestFondation::boiteErreurAjouteLePoint()
{
    QFETCH(QString, message);
    QFETCH(QString, affiche);
    // No observer is set, so afficherErreur shows a real box. The zero-delay timer finds it as the
    // active modal widget, reads it and accepts it so that the call returns.
    definirObservateurErreurs(nullptr);
    QString texte, titre;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QMessageBox::StandardButtons boutons;
    QTimer::singleShot(0, [&] {
        auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(boite);
        texte = boite->text();
        titre = boite->windowTitle();
        icone = boite->icon();
        boutons = boite->standardButtons();
        boite->accept();
    });
    afficherErreur(message);
    QCOMPARE(texte, affiche);
    // The title is the test executable's name, which is the application name under QTEST_MAIN.
    QCOMPARE(titre, QStringLiteral("tst_fondation"));
    QCOMPARE(icone, QMessageBox::Critical);
    QCOMPARE(boutons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestFondation::curseursEnregistres_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QPoint>("pointChaud");
    // The pen's hotspot is (2, 29) and every other cursor's is (15, 15); rows 4 to 8 are
    // surligneurs 1 to 5.
    QTest::newRow("1 stylo") << 1 << QPoint(2, 29);
    QTest::newRow("2 gomme") << 2 << QPoint(15, 15);
    QTest::newRow("3 surligner") << 3 << QPoint(15, 15);
    for (int n = 4; n <= 8; ++n)
        QTest::addRow("%d surligneur %d", n, n - 3) << n << QPoint(15, 15);
}

// The main page registers the eight 32 x 32 cursors under 1 to 8.
void TestFondation::curseursEnregistres()
{
    QFETCH(int, numero);
    ProgrammeTest programme;
    TFPagePrincipale principale(programme.services());
    principale.FormCreate();
    // Only the page's FormCreate registers the cursors; the number 9 is not registered and gives
    // the arrow.
    const QCursor c = curseurEcran(numero);
    QCOMPARE(c.shape(), Qt::BitmapCursor);
    QTEST(c.hotSpot(), "pointChaud");
    QCOMPARE(c.pixmap().size(), QSize(32, 32));
    QCOMPARE(curseurEcran(9).shape(), Qt::ArrowCursor);
}

// Every text of every page, present and to come, is drawn letter by letter.
void TestFondation::aucuneLigatureSurLesPages()
{
    ProgrammeTest programme;
    programme.demarrer();
    // Laying out "fin" gives 3 glyphs when the font draws letter by letter; a "fi" ligature would
    // merge two letters and give 2.
    const auto lettreParLettre = [](const QFont &police) {
        QTextLayout mise(QStringLiteral("fin"), police);
        mise.beginLayout();
        mise.createLine();
        mise.endLayout();
        int n = 0;
        for (const QGlyphRun &r : mise.glyphRuns())
            n += int(r.glyphIndexes().size());
        return n == 3;
    };
    int vus = 0;
    // Only top-level Fenetre windows are checked. More than 100 labels proves the walk reached the
    // pages; buttons are checked through their caption font but not counted.
    for (QWidget *fenetre : QApplication::topLevelWidgets()) {
        if (!qobject_cast<Fenetre *>(fenetre))
            continue;
        for (QLabel *l : fenetre->findChildren<QLabel *>()) {
            QVERIFY2(lettreParLettre(l->font()), qPrintable(fenetre->objectName() + u'.' + l->objectName()));
            ++vus;
        }
        for (BoutonImage *b : fenetre->findChildren<BoutonImage *>())
            QVERIFY2(lettreParLettre(b->policeLegende()), qPrintable(fenetre->objectName() + u'.' + b->objectName()));
    }
    QVERIFY(vus > 100);
}

void TestFondation::controlesDansLaBordureDuPanneau_data()
{
    lignesDesDispositions();
}

// A control at (x, y) in a bordered panel sits x, y pixels inside the rim.
void TestFondation::controlesDansLaBordureDuPanneau()
{
    QFETCH(QString, classe);
    QWidget hote;
    QVERIFY(Disposition::appliquer(&hote, classe));
    int vus = 0;
    for (const auto &v : controlesDe(classe)) {
        const QJsonObject d = v.toObject();
        const QString parent = d.value(u"parent").toString();
        auto *panneau = parent.isEmpty() ? nullptr : hote.findChild<PanneauBordure *>(parent);
        const QJsonArray geo = d.value(u"geo").toArray();
        // Only controls whose parent is a PanneauBordure and that have a four-number geo are
        // checked.
        if (!panneau || geo.size() != 4)
            continue;
        QWidget *w = hote.findChild<QWidget *>(d.value(u"nom").toString());
        QVERIFY(w);
        // The rim is one pixel wide, so geo (8, 16) is expected at (9, 17) inside the panel.
        const QPoint attendu(geo[0].toInt() + 1, geo[1].toInt() + 1);
        QVERIFY2(w->mapTo(panneau, QPoint(0, 0)) == attendu, qPrintable(w->objectName()));
        ++vus;
    }
    if (vus == 0)
        QSKIP("no bordered panel with controls in this layout");
}

void TestFondation::titreNeCachePasLaBordure()
{
    ProgrammeTest programme;
    programme.demarrer();
    const QImage image = FPagePrincipale2->PanelPage->grab().toImage();
    const QLabel *titre = FPagePrincipale2->labelTitre;
    QVERIFY(titre->width() > 20);
    // The rim runs unbroken along the top and left; the white title starts
    // inside it.
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(image.pixelColor(i, 0), QColor(Qt::black));
        QCOMPARE(image.pixelColor(0, i), QColor(Qt::black));
    }
    QCOMPARE(image.pixelColor(5, 1), QColor(Qt::white));
    QCOMPARE(titre->mapTo(FPagePrincipale2->PanelPage, QPoint(0, 0)), QPoint(1, 1));
}

void TestFondation::legendesGardentUneMarge_data()
{
    lignesDesDispositions();
}

void TestFondation::legendesGardentUneMarge()
{
    QFETCH(QString, classe);
    QWidget hote;
    QVERIFY(Disposition::appliquer(&hote, classe));
    const auto boutons = hote.findChildren<BoutonImage *>();
    for (BoutonImage *b : boutons) {
        if (b->text().isEmpty())
            continue;
        // The caption must fit inside the button inset by 2 pixels on each side; an 80 x 24 button
        // leaves 76 x 20 from (2, 2). Buttons without text are skipped.
        const QRectF dedans = QRectF(b->rect()).adjusted(2, 2, -2, -2);
        QVERIFY2(dedans.contains(b->rectLegende()),
                 qPrintable(QStringLiteral("%1 \"%2\": %3,%4 %5x%6 in %7x%8")
                                .arg(b->objectName(), b->text())
                                .arg(b->rectLegende().x()).arg(b->rectLegende().y())
                                .arg(b->rectLegende().width()).arg(b->rectLegende().height())
                                .arg(b->width()).arg(b->height())));
    }
}

void TestFondation::legendesLonguesLoinDuBord_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("nom");
    QTest::newRow("guide des syllabes") << "TFPageSyllabes1" << "btnGuideSyllabe";
    QTest::newRow("recentrer") << "TFPageSyllabes1" << "btnMileu";
}

// The two captions that touched their rims, as drawn.
void TestFondation::legendesLonguesLoinDuBord()
{
    QFETCH(QString, classe);
    QFETCH(QString, nom);
    QWidget hote;
    QVERIFY(Disposition::appliquer(&hote, classe));
    auto *b = hote.findChild<BoutonImage *>(nom);
    QVERIFY(b);
    // With half the height as the margin the band covers the whole button, so this only proves
    // there is ink.
    QVERIFY(encreAuBord(b, b->height() / 2) > 0); // there is a caption to see
    // No ink may lie within MargeLegende pixels of any edge.
    QCOMPARE(encreAuBord(b, BoutonImage::MargeLegende), 0);
}

void TestFondation::boiteErreurEnTexteSimple()
{
    definirObservateurErreurs(nullptr);
    bool vue = false;
    // afficherErreur blocks, so a 10 ms timer looks for the visible box. It stops itself, checks
    // that the label shows the tags as plain text, and closes the box.
    QTimer guet;
    guet.setInterval(10);
    connect(&guet, &QTimer::timeout, this, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *boite = qobject_cast<QMessageBox *>(w);
            if (!boite || !boite->isVisible())
                continue;
            guet.stop();
            auto *texte = boite->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            vue = texte && texte->textFormat() == Qt::PlainText
                  && texte->text().contains(QStringLiteral("'<b>4</b>0'"));
            boite->close();
        }
    });
    guet.start();
    afficherErreur(QStringLiteral("'<b>4</b>0' n'est pas une valeur entière correcte"));
    QVERIFY2(vue, "the message is not shown as plain text");
}

void TestFondation::dialogueNeSeMinimisePasSeul_data()
{
    QTest::addColumn<QString>("dialogue");
    QTest::newRow("fin d'exercice") << "TFFinExercice";
    QTest::newRow("quitter") << "TFFinProgramme";
}

// The window manager may minimise a dialog on its own: the program follows
// it, and comes back whole when any of its windows is restored.
void TestFondation::dialogueNeSeMinimisePasSeul()
{
    QFETCH(QString, dialogue);
    ProgrammeTest programme;
    programme.demarrer();
    FPagePrincipale->show();
    // The row's name chooses which of the two global dialogs is minimised.
    Fenetre *boite = dialogue == u"TFFinExercice" ? static_cast<Fenetre *>(FFinExercice)
                                                  : static_cast<Fenetre *>(FFinProgramme);
    bool vu = false;
    pendantAffichage(FPagePrincipale2, [&] {
        pendantAffichage(boite, [&] {
            vu = true;
            // As the window manager does it, through the platform window.
            boite->windowHandle()->setWindowStates(Qt::WindowMinimized);
            QTRY_VERIFY(FPagePrincipale->isMinimized());
            QVERIFY(FPagePrincipale2->isMinimized());
            FPagePrincipale->windowHandle()->setWindowStates(Qt::WindowNoState);
            QTRY_VERIFY(!boite->isMinimized());
            QVERIFY(!FPagePrincipale2->isMinimized());
            QVERIFY(!FPagePrincipale->isMinimized());
            boite->Close();
        });
        // The end dialog is shown with plain ShowModal and the quit question with
        // ShowModalDisabled, which dims the pages behind at 50.
        if (boite == FFinExercice)
            boite->ShowModal();
        else
            ShowModalDisabled(boite, 50);
        FPagePrincipale2->Close();
    });
    FPagePrincipale2->ShowModal();
    QVERIFY(vu);
    QVERIFY(!Fenetre::terminaisonDemandee());
}

void TestFondation::dialogueCentreAChaqueAffichage()
{
    ProgrammeTest programme;
    programme.demarrer();
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    QList<QRect> cadres;
    // Two showings, each recording the frame geometry and then closing.
    for (int i = 0; i < 2; ++i) {
        pendantAffichage(FFinExercice, [&] {
            cadres.append(FFinExercice->frameGeometry());
            FFinExercice->Close();
        });
        FFinExercice->ShowModal();
    }
    QCOMPARE(cadres.size(), 2);
    // Both showings give the same frame, centred within one pixel of the primary screen's centre.
    QCOMPARE(cadres[1], cadres[0]);
    QVERIFY(qAbs(cadres[0].center().x() - centre.x()) <= 1);
    QVERIFY(qAbs(cadres[0].center().y() - centre.y()) <= 1);
    QCOMPARE(FFinExercice->windowTitle(), QString());
}

QTEST_MAIN(TestFondation)
#include "tst_fondation.moc"
