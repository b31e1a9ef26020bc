// The reading pages: what the six share (run, counter, captions, cleaning,
// end of a run, failures, scrolling, layout) and the delayed display of the
// two item pages.

#include <QElapsedTimer>
#include <QFrame>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSet>

#include "LectureTest.h"
#include "core/whiteboard/DessinTNI.h"
#include "core/Polices.h"
#include "shell/BoiteErreur.h"
#include "shell/Registre.h"
#include "shell/BoutonCouleur.h"
#include "shell/PanneauBordure.h"
#include "shell/Services.h"
#include "shell/TFFinProgramme.h"
#include "whiteboard/CaptureControle.h"
#include "whiteboard/OutilsTNI.h"

using namespace lecture;

class TestLectures : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase once before the first test, init and cleanup around every row of
    // every test, and cleanupTestCase once after the last, so the shared programme below lives for
    // the whole run.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // Each *_data slot fills the table that the test of the same name reads with QFETCH, and Qt
    // Test runs that test once per row, under the row's name.
    void dispositionDeLaBarre_data();
    void dispositionDeLaBarre();
    void parcoursComplet_data();
    void parcoursComplet();
    void nettoyageDesLignes_data();
    void nettoyageDesLignes();
    void fichierVideDonneUnElementVide_data();
    void fichierVideDonneUnElementVide();
    void unSeulElementJamaisDePrecedent_data();
    void unSeulElementJamaisDePrecedent();
    void fichierManquant_data();
    void fichierManquant();
    void messageDuFichierSurUnePageVidee_data();
    void messageDuFichierSurUnePageVidee();
    void compteurSurPrecedent_data();
    void compteurSurPrecedent();
    void deuxClicsRapidesUnSeulAffichage_data();
    void deuxClicsRapidesUnSeulAffichage();
    void finDeSerieAnnuleLAffichageEnAttente_data();
    void finDeSerieAnnuleLAffichageEnAttente();
    // It has no _data partner, so it runs once, on the ordered item page only, because it measures
    // real time.
    void affichageUneDemiSecondeApresLeClic();
    void fermetureRemetLesLibellesAuMasculin_data();
    void fermetureRemetLesLibellesAuMasculin();
    void sortieEtAideGardentLaSerie_data();
    void sortieEtAideGardentLaSerie();
    void ordreAChaqueSerie_data();
    void ordreAChaqueSerie();
    void defilement_data();
    void defilement();
    void tailleDuTexte_data();
    void tailleDuTexte();
    void imageVideDeLaZone_data();
    void imageVideDeLaZone();
    void clichesDuTableauAuFilDeLaSerie_data();
    void clichesDuTableauAuFilDeLaSerie();
    void phrasesDeLaLeconSurUneLigne_data();
    void phrasesDeLaLeconSurUneLigne();

private:
    // Created in initTestCase and released in cleanupTestCase. Every row shares it, so a file one
    // test writes (abc.txt) is still there for later tests, and its erreurs list would pile up
    // across rows if init did not clear it.
    std::unique_ptr<ProgrammeTest> m_programme;
};

namespace {
// Fills the single "classe" column with one row per page given by toutesLesPages, each row named
// after its class, so a failure names the page.
void lignesDesPages()
{
    QTest::addColumn<QString>("classe");
    for (const QString &c : toutesLesPages())
        QTest::newRow(qPrintable(c)) << c;
}

// Clicks "suivant", then lets the delay pass, so on return the next item is on screen whether or
// not the page delays its display.
void versLElementSuivant(TFLecture *p)
{
    cliquer(p, "btnSuivant");
    laisserPasserLeDelai(p);
}

// The work area's home top: 113 on the sentence pages, 110 on the others.
int hautAccueil(const QString &classe)
{
    // The test is on the class name, so all three sentence pages match,
    // TFLectureAleatoireFlashPhrases included, and get 113. TFLectureOrdreTNI gets 110.
    return classe.contains(QLatin1String("Phrases")) ? 113 : 110;
}

// Takes the list by value and returns a sorted copy, so a shuffled run can be compared with the
// file's order without regard to position.
QStringList tries(QStringList l)
{
    l.sort();
    return l;
}
} // namespace

void TestLectures::initTestCase()
{
    // abc.txt (lines a, b, c) is written once here. Several tests open it and never rewrite it, so
    // no test may change or delete it.
    m_programme = std::make_unique<ProgrammeTest>(ProgrammeTest::Donnees::Aucune);
    m_programme->ecrireTexte(QStringLiteral("abc.txt"), lignes({"a", "b", "c"}));
    m_programme->demarrer();
    FPagePrincipale->show();
}

void TestLectures::init()
{
    // erreurs collects the messages the error observer receives instead of showing a box. Clearing
    // it here lets each row check only its own messages.
    m_programme->erreurs.clear();
}

void TestLectures::cleanup()
{
    // Drops any pendantAffichage handler a row left unused, then fails the row that left a window
    // modal, before the next row inherits it.
    oublierAffichages();
    QVERIFY(Fenetre::pileModale().isEmpty());
}

void TestLectures::cleanupTestCase()
{
    m_programme.reset();
}

void TestLectures::dispositionDeLaBarre_data()
{
    lignesDesPages();
}

void TestLectures::dispositionDeLaBarre()
{
    QFETCH(QString, classe);
    TFLecture *p = page(classe);
    QVERIFY(p);
    // nomsManquants lists the child names the page looked for and did not find. They are joined
    // with commas into the failure message.
    QVERIFY2(p->nomsManquants().isEmpty(), qPrintable(p->nomsManquants().join(u',')));
    const VarianteLecture &v = p->variante();
    auto *barre = enfant<QFrame>(p, QStringLiteral("panelButtons"));
    QVERIFY(barre);
    QCOMPARE(barre->geometry(), QRect(3, 653, 974, 44));
    // The bar's parent is the inner widget of the bordered PanelPage, not PanelPage itself, so its
    // 3,653 origin is measured inside the border.
    QCOMPARE(barre->parentWidget(), PanneauBordure::interieurDe(p->PanelPage));

    // Each pair is a button name and its x. All are 35x40 at y 1. Exit, reduce and help sit 36
    // pixels apart (1, 37, 73), and the main-page button ends at 939 + 35 = 974, the bar's width.
    const QList<std::pair<const char *, int>> standard{
        {"btnSortie", 1}, {"btnReduire", 37}, {"btnAide", 73}, {"btnPagePrincipale2", 939}};
    for (const auto &[nom, x] : standard) {
        auto *b = enfant<BoutonImage>(barre, QLatin1String(nom));
        QVERIFY2(b, nom);
        QCOMPARE(b->geometry(), QRect(x, 1, 35, 40));
    }
    QCOMPARE(enfant(barre, QStringLiteral("btnSortie"))->toolTip(), QStringLiteral("Sortie de la leçon"));
    // btnReduire carries the same tooltip as btnSortie.
    QCOMPARE(enfant(barre, QStringLiteral("btnReduire"))->toolTip(), QStringLiteral("Sortie de la leçon"));
    QCOMPARE(enfant(barre, QStringLiteral("btnAide"))->toolTip(), QStringLiteral("Aide"));
    // The item panel starts at 109, one pixel past the help button's right edge at 73 + 35 = 108.
    QCOMPARE(enfant(barre, QStringLiteral("PanelItems"))->x(), 109);
    // Label5 holds the word between the two numbers of the "n sur N" counter.
    QCOMPARE(texte(p, "Label5"), QStringLiteral("sur"));

    // Every caption the buttons ever show fits inside them.
    const QList<std::pair<const char *, QStringList>> libelles{
        {"btnPrecedent", {QStringLiteral("précédent"), QStringLiteral("précédente")}},
        {"btnSuivant", {QStringLiteral("commencer"), QStringLiteral("suivant"), QStringLiteral("suivante")}},
        {"btnMileu", {QStringLiteral("recentrer")}},
        {"btnReafficher", {QStringLiteral("réafficher flash")}},
        {"btnReafficherNonFlash", {QStringLiteral("réafficher ")}},
    };
    // Every caption each button can take must fit in the button's width less 6 pixels of margin,
    // measured with the button's own font.
    for (const auto &[nom, textes] : libelles) {
        auto *b = enfant<BoutonImage>(barre, QLatin1String(nom));
        // A missing button passes only on a page that is not flash and only for the two réafficher
        // buttons. A flash page must have all five.
        if (!b) {
            QVERIFY2(!v.flash && QByteArray(nom).startsWith("btnReafficher"), nom);
            continue;
        }
        for (const QString &t : textes)
            QVERIFY2(QFontMetrics(b->font()).horizontalAdvance(t) <= b->width() - 6,
                     qPrintable(QStringLiteral("%1: \"%2\"").arg(QLatin1String(nom), t)));
    }

    auto *zone = enfant<QFrame>(p, QStringLiteral("ScrollBox"));
    QVERIFY(zone);
    // The work area is 950 wide at x 13. Its height is 420 on sentence pages, 304 on the flash
    // item page and 300 on the others. Its top comes from hautAccueil.
    const int hauteurZone = v.phrases ? 420 : (v.flash ? 304 : 300);
    QCOMPARE(zone->geometry(), QRect(13, hautAccueil(classe), 950, hauteurZone));
    auto *texteZone = enfant<QLabel>(zone, QStringLiteral("labelTexte"));
    QVERIFY(texteZone);
    QCOMPARE(texteZone->geometry(), v.phrases ? QRect(15, 22, 920, 380) : QRect(18, 25, 915, 250));
    // Only the sentence pages wrap their text, which fits their taller 920x380 label.
    QCOMPARE(texteZone->wordWrap(), v.phrases);

    // The flash pages have no toolbar; the others' open toolbar lies over no
    // button but those it is meant to hide.
    QCOMPARE(enfant(barre, QStringLiteral("btnEdit")) != nullptr, !v.flash);
    // Flash pages have a duration combo instead of the edit button, and outils() returns null for
    // them.
    QCOMPARE(enfant(barre, QStringLiteral("ComboDuree")) != nullptr, v.flash);
    QCOMPARE(p->outils() != nullptr, !v.flash);
    if (!v.flash) {
        // membreTNI gives the page's toolbar placement. Its gauche must be the x of PanelTni in
        // the bar.
        const MembreTNI *membre = membreTNI(classe);
        QVERIFY(membre);
        auto *panelTni = enfant<QFrame>(barre, QStringLiteral("PanelTni"));
        QVERIFY(panelTni);
        QCOMPARE(panelTni->x(), membre->gauche);
        // The toolbar panel is painted in the bar's window colour, and the bar in the services'
        // CouleurFond, so the panel does not stand out.
        QCOMPARE(panelTni->palette().color(QPalette::Window), barre->palette().color(QPalette::Window));
        QCOMPARE(barre->palette().color(QPalette::Window), versQColor(FPagePrincipale->services().CouleurFond));
        QStringList recouverts;
        // Only the bar's direct button children are checked, and only their rectangles: any that
        // intersects the toolbar panel's rectangle counts as covered. The list is sorted so the
        // comparison does not depend on child order.
        for (auto *b : barre->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
            if (b->geometry().intersects(panelTni->geometry()))
                recouverts << b->objectName();
        recouverts.sort();
        // Only the ordered sentence reading's bar has buttons under the toolbar.
        const QStringList prevus = classe == QLatin1String("TFLecturePhrasesOrdreTNI")
                                       ? QStringList{QStringLiteral("btnPrecedent"), QStringLiteral("btnSuivant")}
                                       : QStringList{};
        QCOMPARE(recouverts, prevus);
    }
}

void TestLectures::parcoursComplet_data()
{
    QTest::addColumn<QString>("classe");
    // feminins is passed to the opener. precedent and suivant are the captions the "précédent" and
    // "suivant" buttons must show for that row.
    QTest::addColumn<bool>("feminins");
    QTest::addColumn<QString>("precedent");
    QTest::addColumn<QString>("suivant");
    const QString m1 = QStringLiteral("précédent"), m2 = QStringLiteral("suivant");
    const QString f1 = QStringLiteral("précédente"), f2 = QStringLiteral("suivante");
    for (const char *c : {"TFLectureOrdreTNI", "TFLectureAleatoireTNI", "TFLectureAleatoireFlash"}) {
        // Each item page runs twice, once per flag value, expecting the masculine or the feminine
        // captions.
        QTest::addRow("%s masculin", c) << QString::fromLatin1(c) << false << m1 << m2;
        QTest::addRow("%s feminin", c) << QString::fromLatin1(c) << true << f1 << f2;
    }
    // The sentence pages ignore the flag.
    for (const char *c : {"TFLecturePhrasesOrdreTNI", "TFLecturePhrasesAleatoireTNI", "TFLectureAleatoireFlashPhrases"})
        QTest::addRow("%s", c) << QString::fromLatin1(c) << false << f1 << f2;
}

void TestLectures::parcoursComplet()
{
    QFETCH(QString, classe);
    QFETCH(bool, feminins);
    QFETCH(QString, precedent);
    QFETCH(QString, suivant);
    TFLecture *p = page(classe);
    QVERIFY(p);
    // Written again on every row, because each row deletes it before ending its run.
    m_programme->ecrireTexte(QStringLiteral("parcours.txt"), lignes({"a", "b", "c"}));
    auto *affichage = enfant<QLabel>(p, QStringLiteral("labelTexte"));
    // The lambda's checks run while the page is open from parcours.txt. The last argument is the
    // flag written for the page before it opens.
    ouvrir(p, QStringLiteral("parcours.txt"), [&] {
        // Before any click the run sits before its first item: index -1, counter 0 of 3,
        // "commencer", no "précédent", empty text.
        QCOMPARE(compteur(p), QStringLiteral("0 sur 3"));
        QCOMPARE(texte(p, "btnSuivant"), QStringLiteral("commencer"));
        QCOMPARE(texte(p, "btnPrecedent"), precedent);
        QVERIFY(!visible(p, "btnPrecedent"));
        QCOMPARE(affichage->text(), QString());
        QCOMPARE(p->IndexCourant, -1);
        QCOMPARE(p->NbItems, 3);
        const QStringList abc{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        // Random pages shuffle on opening, so only the set of items is compared. Ordered pages
        // keep the file's order.
        if (p->variante().aleatoire)
            QCOMPARE(tries(p->ListeItems), abc);
        else
            QCOMPARE(p->ListeItems, abc);

        for (int k = 0; k < 3; ++k) {
            cliquer(p, "btnSuivant");
            QCOMPARE(texte(p, "btnSuivant"), suivant);
            // On delayed pages the click does not yet move labelCompteEnc: on the second click (k
            // = 1) it still shows "1" until the delay passes, then the counter reads "2 sur 3".
            if (p->variante().affichageDiffere) {
                // Nothing yet: the item and its counter come half a second later.
                QCOMPARE(affichage->text(), QString());
                QCOMPARE(texte(p, "labelCompteEnc"), QString::number(k));
                laisserPasserLeDelai(p);
            }
            QCOMPARE(affichage->text(), p->ListeItems.at(k));
            QVERIFY(!affichage->isHidden());
            QCOMPARE(compteur(p), QStringLiteral("%1 sur 3").arg(k + 1));
            // "précédent" appears from the second item on, since the first has nothing before it.
            QCOMPARE(visible(p, "btnPrecedent"), k >= 1);
        }
        // The end of the run does not read the file again.
        m_programme->supprimerTexte(QStringLiteral("parcours.txt"));
        const QStringList avant = p->ListeItems;
        // Ending the run returns to the state before the first click, with the same items. Random
        // pages may reshuffle, hence the sorted comparison below.
        finirLaSerie(p);
        QCOMPARE(compteur(p), QStringLiteral("0 sur 3"));
        QCOMPARE(texte(p, "btnSuivant"), QStringLiteral("commencer"));
        QVERIFY(!visible(p, "btnPrecedent"));
        QCOMPARE(affichage->text(), QString());
        QCOMPARE(p->IndexCourant, -1);
        QCOMPARE(tries(p->ListeItems), tries(avant));
        // The file is already gone, so an empty error list shows the end of the run did not try to
        // read it.
        QVERIFY(m_programme->erreurs.isEmpty());
        // The run starts again.
        versLElementSuivant(p);
        QCOMPARE(affichage->text(), p->ListeItems.at(0));
        QCOMPARE(compteur(p), QStringLiteral("1 sur 3"));
    }, feminins);
    // Only the opener writes the title.
    QCOMPARE(p->labelTitre->text(), QStringLiteral(" essai, lecture "));
}

void TestLectures::nettoyageDesLignes_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QByteArray>("ligne");
    QTest::addColumn<QString>("affiche");
    // Each page gets four rows, each a single raw line with the text the page must show.
    for (const QString &c : toutesLesPages()) {
        // Only the ordered item page trims before removing "$".
        const bool rognerDabord = c == u"TFLectureOrdreTNI";
        // "a $" on the ordered item page: trimming first leaves "a $", and removing "$" leaves "a
        // ". The other pages remove "$" first, giving "a ", then trim it to "a".
        QTest::addRow("%s a-blanc-dollar", qPrintable(c)) << c << QByteArray("a $") << (rognerDabord ? "a " : "a");
        QTest::addRow("%s dollar-blanc-a", qPrintable(c)) << c << QByteArray("$ a") << (rognerDabord ? " a" : "a");
        // Every "$" is removed, not only the first, whatever the order of steps.
        QTest::addRow("%s le chat", qPrintable(c)) << c << QByteArray("$le$ chat") << "le chat";
        // The raw byte is not UTF-8; the row expects the page to decode it as the single-byte code
        // page the row is named after, and to drop the leading tab and trailing blank.
        QTest::addRow("%s cp1252", qPrintable(c)) << c << QByteArray("\tl\xe9gende ") << "légende";
    }
}

void TestLectures::nettoyageDesLignes()
{
    QFETCH(QString, classe);
    QFETCH(QByteArray, ligne);
    QFETCH(QString, affiche);
    TFLecture *p = page(classe);
    // The appended CRLF makes a file of exactly one line, the line under test.
    m_programme->ecrireTexte(QStringLiteral("ligne.txt"), ligne + "\r\n");
    ouvrir(p, QStringLiteral("ligne.txt"), [&] {
        versLElementSuivant(p);
        QCOMPARE(texte(p, "labelTexte"), affiche);
    });
}

void TestLectures::fichierVideDonneUnElementVide_data()
{
    lignesDesPages();
}

void TestLectures::fichierVideDonneUnElementVide()
{
    QFETCH(QString, classe);
    TFLecture *p = page(classe);
    m_programme->ecrireTexte(QStringLiteral("vide.txt"), QByteArray());
    ouvrir(p, QStringLiteral("vide.txt"), [&] {
        // An empty file still gives a run of one empty item, not an empty run, and raises no
        // error.
        QCOMPARE(p->ListeItems, QStringList{QString()});
        QCOMPARE(compteur(p), QStringLiteral("0 sur 1"));
        versLElementSuivant(p);
        QCOMPARE(texte(p, "labelTexte"), QString());
        QCOMPARE(compteur(p), QStringLiteral("1 sur 1"));
        finirLaSerie(p);
        QCOMPARE(compteur(p), QStringLiteral("0 sur 1"));
    });
    QVERIFY(m_programme->erreurs.isEmpty());
}

void TestLectures::unSeulElementJamaisDePrecedent_data()
{
    lignesDesPages();
}

void TestLectures::unSeulElementJamaisDePrecedent()
{
    QFETCH(QString, classe);
    TFLecture *p = page(classe);
    m_programme->ecrireTexte(QStringLiteral("seul.txt"), lignes({"seul"}));
    ouvrir(p, QStringLiteral("seul.txt"), [&] {
        // Two runs, so the rule also holds after a run ends and starts again. "précédent" is
        // checked after the click, after the delay and after the end.
        for (int tour = 0; tour < 2; ++tour) {
            cliquer(p, "btnSuivant");
            QVERIFY(!visible(p, "btnPrecedent"));
            laisserPasserLeDelai(p);
            QCOMPARE(texte(p, "labelTexte"), QStringLiteral("seul"));
            QVERIFY(!visible(p, "btnPrecedent"));
            finirLaSerie(p);
            QVERIFY(!visible(p, "btnPrecedent"));
        }
    });
}

void TestLectures::fichierManquant_data()
{
    lignesDesPages();
}

void TestLectures::fichierManquant()
{
    QFETCH(QString, classe);
    TFLecture *p = page(classe);
    // Leaves the page mid-run on the second of abc.txt's items, so the next opening must clear
    // what this one showed.
    ouvrir(p, QStringLiteral("abc.txt"), [&] {
        versLElementSuivant(p);
        versLElementSuivant(p);
    });
    QVERIFY(m_programme->erreurs.isEmpty());
    ouvrir(p, QStringLiteral("absent.txt"), [&] {
        // The message names the path under textes/, as it is looked up.
        QCOMPARE(m_programme->erreurs, QStringList{QStringLiteral("Fichier introuvable : « textes/absent.txt ».")});
        QVERIFY(p->ListeItems.isEmpty());
        QCOMPARE(p->NbItems, 0);
        // Emptied before the file was read: nothing of the last opening.
        QCOMPARE(compteur(p), QStringLiteral("0 sur 0"));
        QCOMPARE(texte(p, "labelTexte"), QString());
        // No item outside the (empty) list is ever read: the next click ends.
        finirLaSerie(p);
        QCOMPARE(compteur(p), QStringLiteral("0 sur 0"));
        QCOMPARE(texte(p, "labelTexte"), QString());
    });
    // Still one message: ending the empty run inside the opening reported nothing more.
    QCOMPARE(m_programme->erreurs.size(), 1);
}

void TestLectures::messageDuFichierSurUnePageVidee_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("compteurApres");
    for (const QString &c : toutesLesPages()) {
        // One over-long file per page: each is reported once per run.
        QTest::addRow("%s trop long", qPrintable(c))
            << c << QStringLiteral("long %1.txt").arg(c) << QStringLiteral("trop long") << QStringLiteral("0 sur 999");
        QTest::addRow("%s introuvable", qPrintable(c))
            << c << QStringLiteral("absent.txt") << QStringLiteral("Fichier introuvable : « textes/absent.txt ».")
            << QStringLiteral("0 sur 0");
    }
}

// The page is shared by its openers: the message about one opener's file
// must not come over the last item another opener left on it.
void TestLectures::messageDuFichierSurUnePageVidee()
{
    QFETCH(QString, classe);
    QFETCH(QString, fichier);
    QFETCH(QString, message);
    QFETCH(QString, compteurApres);
    TFLecture *p = page(classe);
    // Only the too-long rows write a file. The missing-file rows rely on absent.txt never being
    // written by any test.
    if (message == QLatin1String("trop long"))
        m_programme->ecrireTexte(fichier, QByteArray("lapin\r\n").repeated(1000));
    // Leaves the page on its last item, 3 of 3 with "précédent" showing: the state the message
    // must not appear over.
    ouvrir(p, QStringLiteral("abc.txt"), [&] {
        for (int k = 0; k < 3; ++k)
            versLElementSuivant(p);
        QCOMPARE(compteur(p), QStringLiteral("3 sur 3"));
        QVERIFY(visible(p, "btnPrecedent"));
    });

    // The real error box this time; what the page shows under it is read
    // while the box is up, then the box is closed as the teacher does.
    struct Vue
    {
        QString message, element, compteur, suivant;
        bool precedent;
    };
    QList<Vue> sousLaBoite;
    // With no observer the page shows its real box. The scope guard restores the collecting
    // observer when the test returns, failed checks included.
    definirObservateurErreurs(nullptr);
    const auto remettre = qScopeGuard([programme = m_programme.get()] {
        definirObservateurErreurs([programme](const QString &m) { programme->erreurs << m; });
    });
    // Polls every 10 ms. Each tick that finds a visible QMessageBox as the active modal widget
    // records the page under it and accepts the box, so the opening is not left blocked.
    QTimer guet;
    guet.setInterval(10);
    connect(&guet, &QTimer::timeout, p, [&] {
        auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!boite || !boite->isVisible())
            return;
        sousLaBoite.append({boite->text(), texte(p, "labelTexte"), compteur(p), texte(p, "btnSuivant"),
                            visible(p, "btnPrecedent")});
        boite->accept();
    });
    guet.start();
    ouvrir(p, fichier, [&] {
        // Stopped first, so no later box is counted. Exactly one box must have come up while the
        // page opened.
        guet.stop();
        QCOMPARE(sousLaBoite.size(), 1);
        const Vue &vue = sousLaBoite.first();
        QVERIFY2(vue.message.contains(message), qPrintable(vue.message));
        QCOMPARE(vue.element, QString());
        // Even the too-long rows show 0 of 0 under the box: the page was emptied before the file
        // was read, and only after the box does it show 0 of 999.
        QCOMPARE(vue.compteur, QStringLiteral("0 sur 0"));
        QCOMPARE(vue.suivant, QStringLiteral("commencer"));
        QVERIFY(!vue.precedent);
        // After the box: the run of what could be read, at its start.
        QCOMPARE(compteur(p), compteurApres);
        QCOMPARE(texte(p, "labelTexte"), QString());
        QCOMPARE(texte(p, "btnSuivant"), QStringLiteral("commencer"));
        QVERIFY(!visible(p, "btnPrecedent"));
        // The toolbar, opened now, draws over the empty work area too.
        if (OutilsTNI *outils = p->outils()) {
            cliquer(p, "btnEdit");
            QVERIFY(outils->estOuvert());
            QCOMPARE(outils->dessin(), CaptureControle(enfant<QFrame>(p, QStringLiteral("ScrollBox"))));
        }
    });
}

void TestLectures::compteurSurPrecedent_data()
{
    QTest::addColumn<QString>("classe");
    // compteurImmediat is what labelCompteEnc shows right after "précédent", before any delay
    // passes. elementImmediat says whether the first item is already back by then.
    QTest::addColumn<QString>("compteurImmediat");
    QTest::addColumn<bool>("elementImmediat");
    // The ordered item page still shows "2" and no text until the delay. The random item page
    // shows "1" at once, and every other page shows "1" and the item at once.
    QTest::newRow("ordre") << "TFLectureOrdreTNI" << "2" << false;
    QTest::newRow("aleatoire") << "TFLectureAleatoireTNI" << "1" << false;
    QTest::newRow("phrases ordre") << "TFLecturePhrasesOrdreTNI" << "1" << true;
    QTest::newRow("phrases aleatoire") << "TFLecturePhrasesAleatoireTNI" << "1" << true;
    QTest::newRow("flash") << "TFLectureAleatoireFlash" << "1" << true;
    QTest::newRow("flash phrases") << "TFLectureAleatoireFlashPhrases" << "1" << true;
}

void TestLectures::compteurSurPrecedent()
{
    QFETCH(QString, classe);
    QFETCH(QString, compteurImmediat);
    QFETCH(bool, elementImmediat);
    TFLecture *p = page(classe);
    ouvrir(p, QStringLiteral("abc.txt"), [&] {
        versLElementSuivant(p);
        versLElementSuivant(p);
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("2"));
        cliquer(p, "btnPrecedent");
        // "précédent" from the second item goes to index 0 at once, which hides the button,
        // whatever the display does.
        QCOMPARE(p->IndexCourant, 0);
        QVERIFY(!visible(p, "btnPrecedent"));
        QCOMPARE(texte(p, "labelCompteEnc"), compteurImmediat);
        QCOMPARE(texte(p, "labelTexte"), elementImmediat ? p->ListeItems.at(0) : QString());
        laisserPasserLeDelai(p);
        // Once the delay has passed, every page agrees: count 1 and the first item.
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("1"));
        QCOMPARE(texte(p, "labelTexte"), p->ListeItems.at(0));
    });
}

void TestLectures::deuxClicsRapidesUnSeulAffichage_data()
{
    // Only the two item pages, the ones that delay through Timer1.
    QTest::addColumn<QString>("classe");
    QTest::newRow("ordre") << "TFLectureOrdreTNI";
    QTest::newRow("aleatoire") << "TFLectureAleatoireTNI";
}

void TestLectures::deuxClicsRapidesUnSeulAffichage()
{
    QFETCH(QString, classe);
    TFLecture *p = page(classe);
    Minuteur *timer1 = minuteur(p, "Timer1");
    QVERIFY(timer1);
    // Timer1 runs for 500 ms and is idle before any opening.
    QCOMPARE(timer1->intervalle(), 500);
    QVERIFY(!timer1->estActif());
    ouvrir(p, QStringLiteral("abc.txt"), [&] {
        cliquer(p, "btnSuivant");
        // Time left after the first click. After the second it may not be larger, so the second
        // click cannot have restarted the 500 ms.
        const int restant = timer1->tempsRestant();
        cliquer(p, "btnSuivant");
        // The second click does not restart the half second.
        QVERIFY(timer1->tempsRestant() <= restant);
        // Each click moves the index at once (0, then 1) while the display waits, so the label
        // stays empty, the count stays "0" and "précédent" already shows for index 1.
        QCOMPARE(p->IndexCourant, 1);
        QCOMPARE(texte(p, "labelTexte"), QString());
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("0"));
        QVERIFY(visible(p, "btnPrecedent"));
        // One firing shows the item at the current index, 1, with count 2. The timer then stops,
        // so the skipped item 0 is never displayed.
        timer1->declencher();
        QCOMPARE(texte(p, "labelTexte"), p->ListeItems.at(1));
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("2"));
        QVERIFY2(!timer1->estActif(), "one display only");
    });
}

void TestLectures::finDeSerieAnnuleLAffichageEnAttente_data()
{
    // The same two item pages.
    deuxClicsRapidesUnSeulAffichage_data();
}

void TestLectures::finDeSerieAnnuleLAffichageEnAttente()
{
    QFETCH(QString, classe);
    TFLecture *p = page(classe);
    Minuteur *timer1 = minuteur(p, "Timer1");
    ouvrir(p, QStringLiteral("abc.txt"), [&] {
        versLElementSuivant(p);
        versLElementSuivant(p);
        cliquer(p, "btnSuivant"); // the last item, still pending
        QVERIFY(timer1->estActif());
        finirLaSerie(p);
        // Ending the run stops the timer, so the pending third item never appears over the reset 0
        // of 3.
        QVERIFY(!timer1->estActif());
        QCOMPARE(compteur(p), QStringLiteral("0 sur 3"));
        QCOMPARE(texte(p, "labelTexte"), QString());
    });
}

void TestLectures::affichageUneDemiSecondeApresLeClic()
{
    TFLecture *p = page(QStringLiteral("TFLectureOrdreTNI"));
    Minuteur *timer1 = minuteur(p, "Timer1");
    QVERIFY(timer1);
    ouvrir(p, QStringLiteral("abc.txt"), [&] {
        // Measures wall time from just before the click to the moment the item appears.
        QElapsedTimer chrono;
        chrono.start();
        cliquer(p, "btnSuivant");
        // The click only starts the half-second delay; the item comes when
        // it fires, however late a busy machine lets it fire.
        QCOMPARE(timer1->intervalle(), 500);
        QVERIFY(timer1->estActif());
        QCOMPARE(texte(p, "labelTexte"), QString());
        // Polls for up to 20 s, so a slow machine only delays the pass.
        QTRY_COMPARE_WITH_TIMEOUT(texte(p, "labelTexte"), QStringLiteral("a"), 20000);
        // At least 450 ms: 50 ms of leeway under the 500 ms interval for timer coarseness.
        QVERIFY2(chrono.elapsed() >= 450, qPrintable(QString::number(chrono.elapsed())));
        QCOMPARE(texte(p, "labelCompteEnc"), QStringLiteral("1"));
    });
}

void TestLectures::fermetureRemetLesLibellesAuMasculin_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<bool>("parEchap");
    // The three item pages, each closed once by Escape and once by the main-page button, with a
    // display pending.
    for (const char *c : {"TFLectureOrdreTNI", "TFLectureAleatoireTNI", "TFLectureAleatoireFlash"}) {
        QTest::addRow("%s echap", c) << QString::fromLatin1(c) << true;
        QTest::addRow("%s retour", c) << QString::fromLatin1(c) << false;
    }
}

void TestLectures::fermetureRemetLesLibellesAuMasculin()
{
    QFETCH(QString, classe);
    QFETCH(bool, parEchap);
    TFLecture *p = page(classe);
    // The pending display runs on TimerDelai on the flash page and on Timer1 on the others.
    Minuteur *t = minuteur(p, p->variante().flash ? "TimerDelai" : "Timer1");
    QVERIFY(t);
    // Opened with the flag true, so the captions start out feminine. The click leaves a display
    // pending before the page is closed.
    ouvrir(p, QStringLiteral("abc.txt"), [&] {
        QCOMPARE(texte(p, "btnPrecedent"), QStringLiteral("précédente"));
        cliquer(p, "btnSuivant");
        QVERIFY(t->estActif());
        if (parEchap)
            QTest::keyClick(p, Qt::Key_Escape);
        else
            cliquer(p, "btnPagePrincipale2");
    }, true);
    // Closing resets the flag to masculine and stops the pending display, whichever way the page
    // was closed.
    QVERIFY(!p->LibellesFeminins);
    QVERIFY(!t->estActif());
    // An opener that does not write the flag gets the masculine captions.
    ouvrir(p, QStringLiteral("abc.txt"), [&] {
        QCOMPARE(texte(p, "btnPrecedent"), QStringLiteral("précédent"));
        cliquer(p, "btnSuivant");
        QCOMPARE(texte(p, "btnSuivant"), QStringLiteral("suivant"));
    }, std::nullopt);
}

void TestLectures::sortieEtAideGardentLaSerie_data()
{
    lignesDesPages();
}

void TestLectures::sortieEtAideGardentLaSerie()
{
    QFETCH(QString, classe);
    TFLecture *p = page(classe);
    ouvrir(p, QStringLiteral("abc.txt"), [&] {
        versLElementSuivant(p);
        versLElementSuivant(p);
        const QStringList ordre = p->ListeItems;
        const QString affiche = texte(p, "labelTexte");
        // The help window the page opens for its own class.
        Fenetre *aide = Registre::aide(classe);
        QVERIFY(aide);
        bool aideVue = false;
        // Registers a handler that runs when the help window is shown and closes it with Escape,
        // so the click below returns. An unused handler is dropped in cleanup.
        pendantAffichage(aide, [&] {
            aideVue = true;
            QTest::keyClick(aide, Qt::Key_Escape);
        });
        cliquer(p, "btnAide");
        QVERIFY(aideVue);
        bool question = false;
        // The exit button asks first. Answering "non" must leave the page open and modal, with its
        // run untouched.
        pendantAffichage(FFinProgramme, [&] {
            question = true;
            cliquer(FFinProgramme, "btnNon");
        });
        cliquer(p, "btnSortie");
        QVERIFY(question);
        QVERIFY(p->estModale());
        // Same order, index 1, text and "2 sur 3" as before help and exit: neither restarted nor
        // reshuffled the run.
        QCOMPARE(p->ListeItems, ordre);
        QCOMPARE(p->IndexCourant, 1);
        QCOMPARE(texte(p, "labelTexte"), affiche);
        QCOMPARE(compteur(p), QStringLiteral("2 sur 3"));
        QVERIFY(visible(p, "btnPrecedent"));
    });
}

void TestLectures::ordreAChaqueSerie_data()
{
    lignesDesPages();
}

void TestLectures::ordreAChaqueSerie()
{
    QFETCH(QString, classe);
    TFLecture *p = page(classe);
    // Eight items, enough that two random orders of them are rarely equal (8! = 40320 orders).
    const QStringList fichier{QStringLiteral("un"),  QStringLiteral("deux"), QStringLiteral("trois"),
                              QStringLiteral("quatre"), QStringLiteral("cinq"), QStringLiteral("six"),
                              QStringLiteral("sept"), QStringLiteral("huit")};
    // Joined by CRLF with no line end after the last, so the file holds exactly these eight lines.
    m_programme->ecrireTexte(QStringLiteral("huit.txt"), fichier.join(QStringLiteral("\r\n")).toLatin1());
    // The order of each run, by opening.
    QList<QStringList> ordres;
    // Three openings of three runs each. Every run is read through and ended, and its order is
    // stored as one comma-joined string.
    for (int ouverture = 0; ouverture < 3; ++ouverture) {
        ordres.append(QStringList());
        ouvrir(p, QStringLiteral("huit.txt"), [&] {
            for (int serie = 0; serie < 3; ++serie) {
                // Whatever the order, each run holds exactly the file's eight items.
                QCOMPARE(tries(p->ListeItems), tries(fichier));
                ordres.last().append(p->ListeItems.join(u','));
                for (int k = 0; k < fichier.size(); ++k)
                    versLElementSuivant(p);
                finirLaSerie(p);
            }
        });
    }
    if (!p->variante().aleatoire) {
        // Ordered pages: every run of every opening is in the file's order.
        for (const QStringList &series : ordres)
            QCOMPARE(series, QStringList(3, fichier.join(u',')));
        return;
    }
    // Three runs of eight items that all come out alike would be a broken
    // shuffle: a new order after every "exercice terminé"...
    for (const QStringList &series : ordres)
        QVERIFY2(QSet<QString>(series.begin(), series.end()).size() > 1,
                 "no new shuffle after \"exercice terminé\"");
    // ...and a new seed at every opening, which starts from the file's order.
    const QSet<QString> premiers{ordres[0][0], ordres[1][0], ordres[2][0]};
    // Only the first run of each opening is compared, so a seed repeated across openings shows up
    // even when later runs differ.
    QVERIFY2(premiers.size() > 1, "two openings give the same order");
}

void TestLectures::defilement_data()
{
    lignesDesPages();
}

void TestLectures::defilement()
{
    QFETCH(QString, classe);
    TFLecture *p = page(classe);
    const int accueil = hautAccueil(classe);
    auto *zone = enfant<QFrame>(p, QStringLiteral("ScrollBox"));
    // On pages with a toolbar, its drawing image must follow the work area up and down. Flash
    // pages skip the check.
    const auto verifierImage = [&] {
        if (QWidget *image = p->outils() ? p->outils()->imageTNI() : nullptr)
            QCOMPARE(image->y(), zone->y());
    };
    ouvrir(p, QStringLiteral("abc.txt"), [&] {
        QCOMPARE(zone->y(), accueil);
        // Each click moves the area 20 pixels: ten up take it 200 above home, and one down brings
        // it back to 180 above.
        for (int i = 0; i < 10; ++i)
            cliquer(p, "btnScrollHaut");
        QCOMPARE(zone->y(), accueil - 200);
        verifierImage();
        cliquer(p, "btnScrollBas");
        QCOMPARE(zone->y(), accueil - 180);
        verifierImage();
        // "recentrer" brings the area back home and leaves x at 13.
        cliquer(p, "btnMileu");
        QCOMPARE(zone->y(), accueil);
        verifierImage();
        QCOMPARE(zone->x(), 13);
        for (int i = 0; i < 3; ++i)
            cliquer(p, "btnScrollBas");
    });
    // Closing does not bring the area home: after three clicks down it is still 60 pixels low.
    QCOMPARE(zone->y(), accueil + 60);
    // Each opening brings the work area home.
    ouvrir(p, QStringLiteral("abc.txt"), [&] { QCOMPARE(zone->y(), accueil); });
}

void TestLectures::tailleDuTexte_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("ligne");
    // The expected font size in points, which the test converts to pixels with pixelsDepuisPoints.
    QTest::addColumn<int>("points");
    // A 60-letter word, too wide at full size, so the item page shrinks it to 19 points.
    const QString mot = QString(60, u'm');
    // Three copies of one sentence, too long for one line, so sentence pages drop to 49 points.
    const QString phrase = QStringLiteral("Le petit chat de la voisine dort au soleil sur le mur du jardin. ").repeated(3).trimmed();
    QTest::newRow("lettre") << "TFLectureOrdreTNI" << "a" << 99;
    QTest::newRow("mot trop large") << "TFLectureAleatoireTNI" << mot << 19;
    QTest::newRow("lettre flash") << "TFLectureAleatoireFlash" << "a" << 99;
    QTest::newRow("phrase courte") << "TFLecturePhrasesOrdreTNI" << "Il lit." << 99;
    QTest::newRow("phrase longue") << "TFLecturePhrasesAleatoireTNI" << phrase << 49;
    QTest::newRow("phrase longue flash") << "TFLectureAleatoireFlashPhrases" << phrase << 49;
}

void TestLectures::tailleDuTexte()
{
    QFETCH(QString, classe);
    QFETCH(QString, ligne);
    QFETCH(int, points);
    TFLecture *p = page(classe);
    // No line end, so the file is the single line under test.
    m_programme->ecrireTexte(QStringLiteral("taille.txt"), ligne.toLatin1());
    ouvrir(p, QStringLiteral("taille.txt"), [&] {
        versLElementSuivant(p);
        auto *affichage = enfant<QLabel>(p, QStringLiteral("labelTexte"));
        QCOMPARE(affichage->text(), ligne);
        QCOMPARE(affichage->font().pixelSize(), pixelsDepuisPoints(points));
        // The font changes, not the label, which keeps its fixed size.
        QCOMPARE(affichage->size(), p->variante().phrases ? QSize(920, 380) : QSize(915, 250));
        auto *calcul = enfant<QLabel>(p, QStringLiteral("LabelTexteCalcul"));
        QVERIFY(calcul->isHidden());
        // The hidden measuring label is set one point above the displayed size.
        QCOMPARE(calcul->font().pixelSize(), pixelsDepuisPoints(points + 1));
    });
}

void TestLectures::imageVideDeLaZone_data()
{
    lignesDesPages();
}

void TestLectures::imageVideDeLaZone()
{
    QFETCH(QString, classe);
    TFLecture *p = page(classe);
    // Pages without the blank picture must leave ImageVide null.
    if (!p->variante().imageVide) {
        QVERIFY(p->ImageVide.isNull());
        return;
    }
    auto *zone = enfant<QFrame>(p, QStringLiteral("ScrollBox"));
    QCOMPARE(p->ImageVide.size(), zone->size());
    // Checks the corners and centre only: (949, 299) is the last pixel of a 950x300 area, and it
    // falls inside the 304-high flash area too.
    for (const QPoint pt : {QPoint(0, 0), QPoint(475, 150), QPoint(949, 299)})
        QCOMPARE(p->ImageVide.pixelColor(pt), QColor(Qt::white));
}

void TestLectures::clichesDuTableauAuFilDeLaSerie_data()
{
    QTest::addColumn<QString>("classe");
    // Only non-flash pages, the ones with a toolbar.
    for (const QString &c : toutesLesPages())
        if (!c.contains(u"Flash"))
            QTest::newRow(qPrintable(c)) << c;
}

void TestLectures::clichesDuTableauAuFilDeLaSerie()
{
    QFETCH(QString, classe);
    TFLecture *p = page(classe);
    OutilsTNI *outils = p->outils();
    QVERIFY(outils);
    auto *zone = enfant<QFrame>(p, QStringLiteral("ScrollBox"));
    const bool differe = p->variante().affichageDiffere;
    // True only for a non-null image that is entirely white once converted to RGB32, so a format
    // difference alone does not fail the check.
    const auto blanc = [](const QImage &image) {
        QImage vide(image.size(), QImage::Format_RGB32);
        vide.fill(Qt::white);
        return !image.isNull() && image.convertToFormat(QImage::Format_RGB32) == vide;
    };
    // The drawing shows the work area as it is now.
    const auto montreLaZone = [&] { return outils->dessin() == CaptureControle(zone); };

    ouvrir(p, QStringLiteral("abc.txt"), [&] {
        // Before the toolbar opens: closed, a 3-pixel line and an all-white drawing.
        QVERIFY(!outils->estOuvert());
        QCOMPARE(outils->EpaisseurTrait, 3);
        QVERIFY(blanc(outils->dessin()));
        cliquer(p, "btnEdit");
        QVERIFY(outils->estOuvert());
        // Opening the toolbar hides the work area and puts the drawing image exactly in its place.
        QVERIFY(zone->isHidden());
        QCOMPARE(outils->imageTNI()->geometry(), zone->geometry());

        // The open toolbar lies over the ordered sentence page's buttons; the
        // handlers are still what the buttons would run.
        p->btnSuivantClick();
        // On delayed pages the drawing shows the blank picture until the delay passes, and only
        // then the item.
        if (differe) {
            QCOMPARE(outils->dessin(), p->ImageVide);
            laisserPasserLeDelai(p);
        }
        QVERIFY(!blanc(outils->dessin()));
        QVERIFY(montreLaZone());

        // A red 30-pixel pen is chosen on this item.
        outils->btnCoul1Click(p->findChild<BoutonCouleur *>(QStringLiteral("btnCoul1")));
        outils->btnEp1Click(p->findChild<BoutonCouleur *>(QStringLiteral("btnep4")));
        p->btnSuivantClick();
        if (differe) {
            // "suivant" blanks the picture, and the drawing with it, for the
            // delay; like every new picture it comes with a fresh pen.
            QCOMPARE(outils->dessin(), p->ImageVide);
            QCOMPARE(outils->crayon().largeur, 1);
            QCOMPARE(outils->crayon().couleur, 0x000000);
            QCOMPARE(int(outils->crayon().mode), int(DessinTNI::ModeCrayon::Copie));
            laisserPasserLeDelai(p);
        }
        // The item's snapshot takes the chosen pen again.
        QCOMPARE(outils->crayon().largeur, 30);
        QCOMPARE(outils->crayon().couleur, 0x0000FF);
        const QImage avecB = outils->dessin();
        QVERIFY(montreLaZone());
        // Goes back one item. The drawing must change to show it, after the delay on delayed
        // pages.
        p->btnPrecedentClick();
        if (differe) {
            // "précédent" keeps the old picture until the item is shown.
            QCOMPARE(outils->dessin(), avecB);
            laisserPasserLeDelai(p);
        }
        QVERIFY(outils->dessin() != avecB);
        QVERIFY(montreLaZone());

        // Two more items bring the run to its third and last item, so finirLaSerie ends it.
        p->btnSuivantClick();
        laisserPasserLeDelai(p);
        p->btnSuivantClick();
        laisserPasserLeDelai(p);
        finirLaSerie(p);
        // The toolbar stays open, over the empty work area.
        QVERIFY(outils->estOuvert());
        QVERIFY(blanc(outils->dessin()));
        // The toolbar image still follows the work area while the toolbar stays open over the
        // empty run.
        for (int i = 0; i < 2; ++i)
            cliquer(p, "btnScrollHaut");
        QCOMPARE(outils->imageTNI()->y(), zone->y());
    });
    // Closing the page closes the toolbar.
    QVERIFY(!outils->estOuvert());
    QVERIFY(!zone->isHidden());
    QVERIFY(outils->imageTNI()->isHidden());
}

void TestLectures::phrasesDeLaLeconSurUneLigne_data()
{
    QTest::addColumn<QString>("classe");
    // The two sentence pages whose lesson files are checked, ordered and flash.
    for (const char *c : {"TFLecturePhrasesOrdreTNI", "TFLectureAleatoireFlashPhrases"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

// A sentence fitted at a size above the smallest is meant for one line: the
// 920-pixel label must draw it on one line, as its own layout breaks it.
void TestLectures::phrasesDeLaLeconSurUneLigne()
{
    QFETCH(QString, classe);
    TFLecture *p = page(classe);
    auto *affichage = enfant<QLabel>(p, QStringLiteral("labelTexte"));
    int vues = 0;
    // Each real lesson file is read from LECON_SOURCE_DIR/textes and written into the test
    // programme's texts under the same name.
    for (const QString fichier : {QStringLiteral("16 phrases N1.txt"), QStringLiteral("16 phrases N2.txt")}) {
        QFile lecon(qEnvironmentVariable("LECON_SOURCE_DIR") + QStringLiteral("/textes/") + fichier);
        QVERIFY(lecon.open(QIODevice::ReadOnly));
        m_programme->ecrireTexte(fichier, lecon.readAll());
        ouvrir(p, fichier, [&] {
            // Walks every sentence of the file once, each fitted to its own size.
            for (int i = 0; i < p->NbItems; ++i) {
                versLElementSuivant(p);
                const QString phrase = affichage->text();
                QVERIFY(!phrase.isEmpty());
                const QFont f = affichage->font();
                // Sizes at or below 49 points are the ones allowed to wrap.
                if (f.pixelSize() <= pixelsDepuisPoints(49))
                    continue; // too long even at 50 points: wrapped on purpose
                const QFontMetrics m(f);
                // Lays the sentence out as the label would: in its contents rect, with its
                // alignment and word wrap.
                const QRect trace = m.boundingRect(affichage->contentsRect(),
                                                   int(affichage->alignment()) | Qt::TextWordWrap, phrase);
                // Under one and a half line heights means it took a single line.
                QVERIFY2(trace.height() < m.height() * 3 / 2,
                         qPrintable(QStringLiteral("\"%1\" at %2 px").arg(phrase).arg(f.pixelSize())));
                ++vues;
            }
        });
    }
    // At least one sentence must have been checked at a large size, or the loop proved nothing.
    QVERIFY(vues > 0);
}

// QTEST_MAIN builds the application and runs the class. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestLectures)
#include "tst_lectures.moc"
