// The dictation menu and the three preparation pages: the way from page 31,
// the sentence and its sound, and exactly what the seven buttons hand over.

#include <QFrame>

#include "DicteeTest.h"
#include "app/TFPagePrincipale2.h"
#include "dictation/TFPageDictees.h"
#include "dictation/TFPagePrepDictee1.h"
#include "dictation/TFPagePrepDictee2.h"
#include "dictation/TFPagePrepDictee3.h"
#include "reading/TFLectureAleatoireFlash.h"
#include "reading/TFLectureAleatoireTNI.h"
#include "reading/TFLectureOrdreTNI.h"
#include "shell/BoutonImage.h"
#include "shell/Etiquette.h"
#include "shell/Services.h"
#include "whiteboard/OutilsTNI.h"

using namespace dictee;

namespace {

// Maps 1, 2 and 3 to the three preparation pages; QList::value returns a null pointer for any
// other number, so preparation(0) or preparation(4) gives nullptr rather than reading out of
// range.
TFPagePrepDictee *preparation(int n)
{
    const QList<TFPagePrepDictee *> pages{FPagePrepDictee1, FPagePrepDictee2, FPagePrepDictee3};
    return pages.value(n - 1);
}

// Runs `etapes` while `page` is shown by a click on `bouton` of `depuis`,
// then closes it.
void parLeBouton(QWidget *depuis, const char *bouton, Fenetre *page, const std::function<void()> &etapes)
{
    // Stays false if the click never shows `page`, so the QVERIFY2 below fails and reports the
    // button's name.
    bool vu = false;
    // The handler must be registered before the click, because the click is what shows the page;
    // it closes the page itself after `etapes`, ending the showing that the click started.
    pendantAffichage(page, [&] {
        vu = true;
        etapes();
        page->Close();
    });
    cliquer(depuis, QLatin1String(bouton));
    QVERIFY2(vu, bouton);
}

} // namespace

// Every test drives the same started program and its global pages, so each test must leave the
// pages closed and the modal stack empty.
class TestPreparationsDictees : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cheminDepuisLaPage31_data();
    void cheminDepuisLaPage31();
    void dispositions();
    void titres();
    void bullesDuCadre();
    void boutonsDePhraseTransparents();
    void imageDuMotSuivantADroite();
    void legendes_data();
    void legendes();
    void phraseLueAChaqueClic();
    void phraseSansFichier();
    void survolDeLaPhrase();
    void boutonsDExercice_data();
    void boutonsDExercice();
    void fichiersEcritsAChaqueOuverture();
    void activationRemetLaZone();

private:
    // Created once in initTestCase with the lesson data and shared by every test; init resets its
    // error list and sound recorder before each one.
    std::unique_ptr<ProgrammeTest> m_programme;
};

void TestPreparationsDictees::initTestCase()
{
    m_programme = std::make_unique<ProgrammeTest>(ProgrammeTest::Donnees::Lecon);
    m_programme->demarrer();
    FPagePrincipale->show();
}

void TestPreparationsDictees::init()
{
    // The error list, the played sounds and the stop count are cleared here so that each test sees
    // only its own, e.g. boutonsDExercice expects exactly one played sound after a single click.
    m_programme->erreurs.clear();
    m_programme->son->joues.clear();
    m_programme->son->arrets = 0;
}

void TestPreparationsDictees::cleanup()
{
    oublierAffichages();
    // A page that a test shows and never closes stays on the modal stack, so this check fails that
    // test rather than a later one.
    QVERIFY(Fenetre::pileModale().isEmpty());
}

void TestPreparationsDictees::cheminDepuisLaPage31_data()
{
    // Each number selects both the menu button "btnDictee<n>" and preparation(n).
    QTest::addColumn<int>("numero");
    QTest::newRow("dictée 1") << 1;
    QTest::newRow("dictée 2") << 2;
    QTest::newRow("dictée 3") << 3;
}

// The handlers nest from the outside in: the main page's handler clicks btnDictees, the menu's
// handler clicks the sentence button, and only the innermost sets `vu`. All of them are in place
// before ShowModal starts the chain.
void TestPreparationsDictees::cheminDepuisLaPage31()
{
    QFETCH(int, numero);
    bool vu = false;
    pendantAffichage(FPagePrincipale2, [&] {
        parLeBouton(FPagePrincipale2, "btnDictees", FPageDictees, [&] {
            parLeBouton(FPageDictees, qPrintable(QStringLiteral("btnDictee%1").arg(numero)),
                        preparation(numero), [&] {
                            vu = true;
                            QCOMPARE(preparation(numero)->numero(), numero);
                            // Three modal pages are expected: the main page, the dictation menu
                            // and the preparation page on top of them.
                            QCOMPARE(Fenetre::pileModale().size(), 3);
                        });
        });
        // Runs after both nested clicks have returned; closing the main page lets the ShowModal
        // below return.
        FPagePrincipale2->Close();
    });
    FPagePrincipale2->ShowModal();
    QVERIFY(vu);
}

// Every control that a page asks for is in its layout, and the pictures load.
void TestPreparationsDictees::dispositions()
{
    const QList<Page *> pages{FPageDictees, FPagePrepDictee1, FPagePrepDictee2, FPagePrepDictee3,
                              FDicteeM,     FDicteeMAM,       FDicteeManuscriteMAM};
    for (Page *p : pages) {
        QVERIFY(p);
        // nomsManquants lists the control names the page asked for and did not find; it is joined
        // into the failure message so the missing names show.
        QVERIFY2(p->nomsManquants().isEmpty(), qPrintable(p->classe() + ": " + p->nomsManquants().join(' ')));
        for (auto *b : p->findChildren<BoutonImage *>())
            QVERIFY2(!b->text().isEmpty() || !b->image().isNull(), qPrintable(p->classe() + ' ' + b->objectName()));
    }
}

void TestPreparationsDictees::titres()
{
    const QString page31 = m_programme->services().TitrePage31;
    // Titles are built as a leading space, then TitrePage31 from the services, then a suffix that
    // ends in a space.
    QCOMPARE(FPageDictees->labelTitre->text(), u' ' + page31 + QStringLiteral(", dictées "));
    for (int n = 1; n <= 3; ++n)
        QCOMPARE(preparation(n)->labelTitre->text(), u' ' + page31 + QStringLiteral(", préparation dictée "));
    // The menu's sentence buttons: one line each, the first a picture.
    auto *dictee1 = enfant<BoutonImage>(FPageDictees, "btnDictee1");
    // The first sentence is shown only as a 940 x 87 picture, which is why its caption is empty.
    QCOMPARE(dictee1->image().size(), QSize(940, 87));
    QCOMPARE(dictee1->text(), QString());
    QCOMPARE(texte(FPageDictees, "btnDictee2"), QStringLiteral("Nous allons à tâtons sur le chemin."));
    QCOMPARE(texte(FPageDictees, "btnDictee3"), QStringLiteral("Nous invitons nos amis."));
}

// The quit and minimise buttons of the dictation pages, the preparation pages
// and the menu say "Sortie de la leçon", the help button "Aide".
void TestPreparationsDictees::bullesDuCadre()
{
    const QList<Page *> pages{FPageDictees, FPagePrepDictee1, FPagePrepDictee2, FPagePrepDictee3,
                              FDicteeM,     FDicteeMAM,       FDicteeManuscriteMAM};
    for (Page *p : pages) {
        for (const char *nom : {"btnSortie", "btnReduire"})
            QCOMPARE(enfant(p, nom)->toolTip(), QStringLiteral("Sortie de la leçon"));
        QCOMPARE(enfant(p, "btnAide")->toolTip(), QStringLiteral("Aide"));
    }
}

// The menu's sentences lie on the white box with no face or rim of their own.
void TestPreparationsDictees::boutonsDePhraseTransparents()
{
    QWidget *boite = enfant(FPageDictees, "ScrollBox");
    // The box is grabbed as a whole, so the sampled pixels are what lies under each button as
    // drawn.
    const QImage vue = boite->grab().toImage();
    const QColor blanc = versQColor(m_programme->services().CouleurBlanc);
    for (const char *nom : {"btnDictee1", "btnDictee2", "btnDictee3"}) {
        const QRect g = enfant(boite, nom)->geometry();
        // Five probes per button: the middles of its left and right edges, its top and bottom
        // edges 5 px in from the left, and 2 px inside the top-left corner. Any face or rim drawn
        // there would differ from the services' white.
        for (QPoint p : {QPoint(g.left(), g.center().y()), QPoint(g.right(), g.center().y()),
                         QPoint(g.left() + 5, g.top()), QPoint(g.left() + 5, g.bottom()), g.topLeft() + QPoint(2, 2)})
            QVERIFY2(vue.pixelColor(p) == blanc,
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(nom).arg(p.x()).arg(p.y())));
    }
}

// Of the listening buttons, only "mot(s) suivant(s)" has its loudspeaker on
// the right, after its caption.
void TestPreparationsDictees::imageDuMotSuivantADroite()
{
    // The two pages name their re-read button differently, "btnRelectuer" and "btnRelecture", so
    // each page comes paired with its own name.
    const QList<QPair<Page *, const char *>> pages{{FDicteeMAM, "btnRelectuer"},
                                                   {FDicteeManuscriteMAM, "btnRelecture"}};
    for (const auto &[page, relecture] : pages) {
        for (const char *nom : {"btnDebut", "btnMotPrecedent", "btnMotSuivant", "btnReecouterLemot", relecture}) {
            auto *b = enfant<BoutonImage>(page, nom);
            QVERIFY2(b, nom);
            const QRect image = b->rectImage();
            QVERIFY2(!image.isEmpty(), nom);
            if (qstrcmp(nom, "btnMotSuivant") == 0) {
                // The image ends 3 px before the right edge: for a button 200 px wide,
                // image.right() must be 196.
                QCOMPARE(image.right(), b->width() - 1 - 3);
                QVERIFY2(b->rectLegende().right() < image.left(), qPrintable(page->classe()));
            } else {
                // Every other listening button keeps a 3 px margin on the left instead, with its
                // caption starting after the image.
                QCOMPARE(image.left(), 3);
                QVERIFY2(b->rectLegende().left() > image.right(), qPrintable(page->classe() + ' ' + nom));
            }
        }
    }
}

void TestPreparationsDictees::legendes_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("phrase");
    // Labels start with a space, and row 1's sentence keeps a CR LF break before its last word.
    QTest::newRow("1") << 1 << QStringLiteral(" Sur son coussin, le chat Minus\r\n ronronne.");
    QTest::newRow("2") << 2 << QStringLiteral(" Nous allons à tâtons sur le chemin.");
    QTest::newRow("3") << 3 << QStringLiteral(" Nous invitons nos amis.");
}

void TestPreparationsDictees::legendes()
{
    QFETCH(int, numero);
    QFETCH(QString, phrase);
    TFPagePrepDictee *p = preparation(numero);
    QCOMPARE(texte(p, "labelTexte"), phrase);
    // The captions are compared exactly, including the double space in the first and the "\n"
    // breaks in two of them.
    const QList<QPair<const char *, QString>> boutons{
        {"btnLectureOrdre", QStringLiteral("Lecture  des mots dans l'ordre")},
        {"btnLectureAleat", QStringLiteral("lecture aléatoire \ndes mots")},
        {"btnLectureFlash", QStringLiteral("lecture flash des mots")},
        {"btnDicteeMots", QStringLiteral("dictée des mots au clavier")},
        {"btnDicteeEntiere", QStringLiteral("dictée entière au clavier")},
        {"btnDicteeMotsManuscrite", QStringLiteral("dictée manuscrite\ndes mots")},
        {"btnDicteeManuscrite", QStringLiteral("dictée manuscrite entière")},
    };
    for (const auto &[nom, legende] : boutons)
        QCOMPARE(texte(p, nom), legende);
    QVERIFY(p->nomsManquants().isEmpty());
}

void TestPreparationsDictees::phraseLueAChaqueClic()
{
    // Three clicks on the same label: one with the lesson file as it is, one after rewriting it
    // with blanks, one after emptying it. The played names come back in that order.
    TFPagePrepDictee *p = FPagePrepDictee3;
    auto *label = enfant<Etiquette>(p, "labelTexte");
    ouvrir<TFPagePrepDictee>(p, [](TFPagePrepDictee *) {}, [&] {
        emit label->clic();
        // Blanks and all: the line names its sound as it stands.
        m_programme->ecrireTexte("16 prep dictee3.txt", " Nous invitons nos amis. \r\n");
        // The rewritten line names a new sound file, which is created here next to the line that
        // names it.
        m_programme->ecrireSon(" Nous invitons nos amis. .mp3");
        emit label->clic();
        // An empty file names the sound ".mp3".
        m_programme->ecrireTexte("16 prep dictee3.txt", QByteArray());
        m_programme->ecrireSon(".mp3");
        emit label->clic();
    });
    // Expected paths are the program folder, then "sons/", then the sentence and ".mp3". With
    // "Nous invitons nos amis." this gives "Nous invitons nos amis..mp3", with two dots.
    const QString sons = m_programme->repertoire() + "sons/";
    QCOMPARE(m_programme->son->joues, (QStringList{sons + "Nous invitons nos amis..mp3",
                                                   sons + " Nous invitons nos amis. .mp3", sons + ".mp3"}));
    // Closing the page stops its sound.
    QVERIFY(m_programme->son->arrets >= 1);
    // Puts back the sentence as the lesson holds it, so later tests that read page 3's file see
    // the first of the three names.
    m_programme->ecrireTexte("16 prep dictee3.txt", "Nous invitons nos amis.\r\n");
}

void TestPreparationsDictees::phraseSansFichier()
{
    TFPagePrepDictee *p = FPagePrepDictee2;
    // The sentence file is removed before opening, so the click must report the missing file, play
    // nothing and leave the page modal.
    m_programme->supprimerTexte("16 prep dictee2.txt");
    ouvrir<TFPagePrepDictee>(p, [](TFPagePrepDictee *) {}, [&] {
        emit enfant<Etiquette>(p, "labelTexte")->clic();
        QCOMPARE(m_programme->erreurs, QStringList{QStringLiteral("Fichier introuvable : « textes/16 prep dictee2.txt ».")});
        QVERIFY(p->estModale());
    });
    QCOMPARE(m_programme->son->joues, QStringList{});
    // Written back as 8-bit bytes, the encoding the lesson files are read in, so later tests find
    // page 2's sentence again.
    m_programme->ecrireTexte("16 prep dictee2.txt", "Nous allons \xE0 t\xE2tons sur le chemin.\r\n");
}

void TestPreparationsDictees::survolDeLaPhrase()
{
    auto *label = enfant<Etiquette>(FPagePrepDictee1, "labelTexte");
    // Works without the page being shown: entering sets the label to the services' CouleurPolice,
    // and leaving sets it back to plain black.
    emit label->entree();
    QCOMPARE(label->couleurTexte(), versQColor(m_programme->services().CouleurPolice));
    emit label->sortie();
    QCOMPARE(label->couleurTexte(), QColor(Qt::black));
}

void TestPreparationsDictees::boutonsDExercice_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("titre");

    // Each row gives the button, the preparation page it is clicked on, and the title suffix that
    // the exercise page must then show; the pages are spread so that all three are used.
    QTest::newRow("ordre") << "btnLectureOrdre" << 1 << ", mots de la dictée, lecture dans l'ordre ";
    QTest::newRow("aléatoire") << "btnLectureAleat" << 2 << ", mots de la dictée, lecture aléatoire ";
    QTest::newRow("flash") << "btnLectureFlash" << 3 << ", mots de la dictée, lecture flash ";
    QTest::newRow("mots au clavier") << "btnDicteeMots" << 2 << ", dictée des mots ";
    QTest::newRow("entière au clavier") << "btnDicteeEntiere" << 1 << ", dictée ";
    QTest::newRow("manuscrite des mots") << "btnDicteeMotsManuscrite" << 3 << ", dictée des mots ";
    QTest::newRow("manuscrite entière") << "btnDicteeManuscrite" << 3 << ", dictée ";
}

void TestPreparationsDictees::boutonsDExercice()
{
    QFETCH(QString, bouton);
    QFETCH(int, numero);
    QFETCH(QString, titre);

    // For numero 2 these are "16 prep dictee2 mots.txt", "16 prep dictee2.txt" and "16 prep
    // dictee2 exercices.txt".
    const QString n = QString::number(numero);
    const QString mots = "16 prep dictee" + n + " mots.txt";
    const QString entier = "16 prep dictee" + n + ".txt";
    const QString exercices = "16 prep dictee" + n + " exercices.txt";
    // Both manuscript buttons open the same page; ModeEntiere tells them apart below.
    const QHash<QString, Fenetre *> cibles{
        {"btnLectureOrdre", FLectureOrdreTNI},      {"btnLectureAleat", FLectureAleatoireTNI},
        {"btnLectureFlash", FLectureAleatoireFlash}, {"btnDicteeMots", FDicteeM},
        {"btnDicteeEntiere", FDicteeMAM},           {"btnDicteeMotsManuscrite", FDicteeManuscriteMAM},
        {"btnDicteeManuscrite", FDicteeManuscriteMAM},
    };
    Fenetre *cible = cibles.value(bouton);
    // An unknown button name gives a null target from value() and fails here.
    QVERIFY(cible);
    TFPagePrepDictee *p = preparation(numero);
    ouvrir<TFPagePrepDictee>(p, [](TFPagePrepDictee *) {}, [&] {
        // The sentence is playing; the button stops it before the exercise shows.
        emit enfant<Etiquette>(p, "labelTexte")->clic();
        QCOMPARE(m_programme->son->joues.size(), 1);
        // The stop count is taken while the sentence plays, so the button must add exactly one
        // stop before the exercise shows.
        const int arrets = m_programme->son->arrets;
        parLeBouton(p, qPrintable(bouton), cible, [&] {
            QCOMPARE(m_programme->son->arrets, arrets + 1);
            auto *page = static_cast<Page *>(cible);
            QCOMPARE(page->labelTitre->text(), u' ' + m_programme->services().TitrePage31 + titre);
            // The checks branch on the page's type. Reading pages get the exercises file with
            // LibellesFeminins off. Keyboard pages get the words file, and FDicteeMAM also gets
            // the whole-sentence file. Anything else must be the manuscript page.
            if (auto *lecture = qobject_cast<TFLecture *>(cible)) {
                QCOMPARE(lecture->FichierDonnees, exercices);
                QVERIFY(!lecture->LibellesFeminins);
            } else if (auto *clavier = qobject_cast<TFDicteeClavier *>(cible)) {
                QCOMPARE(clavier->FichierMots, mots);
                if (cible == FDicteeMAM)
                    QCOMPARE(clavier->FichierDictee, entier);
                QVERIFY(visible(cible, "PanelItems"));
                // labelMax shows the count of items that the page loaded.
                QCOMPARE(texte(cible, "labelMax"), QString::number(clavier->NbMots()));
            } else {
                auto *manuscrite = qobject_cast<TFDicteeManuscriteMAM *>(cible);
                QVERIFY(manuscrite);
                QCOMPARE(manuscrite->FichierMots, mots);
                QCOMPARE(manuscrite->FichierDictee, entier);
                // Only btnDicteeManuscrite opens the page in whole mode, and the re-read button is
                // shown exactly then.
                QCOMPARE(manuscrite->ModeEntiere, bouton == "btnDicteeManuscrite");
                QCOMPARE(visible(cible, "btnRelecture"), manuscrite->ModeEntiere);
                QVERIFY(visible(cible, "PanelItems"));
            }
            QVERIFY(m_programme->erreurs.isEmpty());
        });
    });
}

void TestPreparationsDictees::fichiersEcritsAChaqueOuverture()
{
    // The same exercise page is opened from page 1 and then from page 2. A different first item
    // shows that the words file is read again at each opening and not kept from the first.
    ouvrir<TFPagePrepDictee>(FPagePrepDictee1, [](TFPagePrepDictee *) {}, [&] {
        parLeBouton(FPagePrepDictee1, "btnDicteeMots", FDicteeM, [&] {
            QCOMPARE(FDicteeM->ListeMots.value(0), QStringLiteral("Sur son coussin,"));
        });
    });
    ouvrir<TFPagePrepDictee>(FPagePrepDictee2, [](TFPagePrepDictee *) {}, [&] {
        parLeBouton(FPagePrepDictee2, "btnDicteeMots", FDicteeM, [&] {
            QCOMPARE(FDicteeM->ListeMots.value(0), QStringLiteral("Nous allons"));
        });
    });
}

void TestPreparationsDictees::activationRemetLaZone()
{
    TFPagePrepDictee *p = FPagePrepDictee1;
    QWidget *zone = enfant(p, "ScrollBox");
    ouvrir<TFPagePrepDictee>(p, [](TFPagePrepDictee *) {}, [&] {
        // Each scroll-down click moves the box 20 px, so two clicks take it from 112 to 152.
        QCOMPARE(zone->y(), 112);
        cliquer(p, "btnScrollBas");
        cliquer(p, "btnScrollBas");
        // An exercise shown over the page leaves the box where it was.
        parLeBouton(p, "btnLectureOrdre", FLectureOrdreTNI, [] {});
        QCOMPARE(zone->y(), 152);
        cliquer(p, "btnEdit");
        QVERIFY(p->outils()->estOuvert());
        // Opened after scrolling, the whiteboard image starts at the box's position and then moves
        // with it; one scroll-up click takes both to 132.
        QCOMPARE(p->outils()->imageTNI()->y(), 152);
        cliquer(p, "btnScrollHaut");
        QCOMPARE(zone->y(), 132);
        QCOMPARE(p->outils()->imageTNI()->y(), 132);
    });
    // Closing the page closes the whiteboard tools.
    QVERIFY(!p->outils()->estOuvert());
    ouvrir<TFPagePrepDictee>(p, [](TFPagePrepDictee *) {}, [&] {
        // Reopening puts the box back at 112 with the tools closed, and btnMileu leaves it there.
        QCOMPARE(zone->y(), 112);
        QVERIFY(!p->outils()->estOuvert());
        cliquer(p, "btnMileu");
        QCOMPARE(zone->y(), 112);
    });
}

QTEST_MAIN(TestPreparationsDictees)
#include "tst_preparationsdictees.moc"
