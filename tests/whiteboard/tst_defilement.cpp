// The scroll buttons and "recentrer" of the pages: the work area, or the
// drawing image while the whiteboard tools are open, 20 pixels a click.
#include <QFrame>
#include <QtTest>

#include <memory>

#include "ProgrammeTest.h"
#include "shell/BoutonImage.h"
#include "shell/Page.h"
#include "shell/PanneauBordure.h"
#include "whiteboard/Defilement.h"
#include "whiteboard/OutilsTNI.h"

Q_DECLARE_METATYPE(Defilement::Image)

namespace {

// The work area starts at top 50; its home, where "recentrer" puts it, is 70.
constexpr int Depart = 50;
constexpr int Accueil = 70;

struct Banc
{
    Banc()
    {
        page = std::make_unique<Page>(programme.services(), QStringLiteral("TFPagePrincipale2"));
        QWidget *interieur = PanneauBordure::interieurDe(page->PanelPage);
        zone = new QFrame(interieur);
        zone->setObjectName(QStringLiteral("ScrollBox"));
        zone->setGeometry(18, Depart, 240, 120);
        auto *barre = new QFrame(interieur);
        barre->setObjectName(QStringLiteral("panelButtons"));
        barre->setGeometry(1, 653, 974, 46);
        auto *btnEdit = new BoutonImage(barre);
        btnEdit->setObjectName(QStringLiteral("btnEdit"));
        MembreTNI membre;
        membre.page = QStringLiteral("TFPageMots1");
        membre.controleCouvert = QStringLiteral("ScrollBox");
        membre.barre = QStringLiteral("panelButtons");
        outils = new OutilsTNI(page.get(), membre);
        page->show();
        outils->ReinitialiserOutilsTNI();
    }

    // The drawing image laid over the work area by an opening, then the
    // tools left open or closed.
    void preparer(bool ouvert)
    {
        outils->btnEditClick();
        QCOMPARE(outils->imageTNI()->y(), Depart);
        if (!ouvert)
            outils->btnEditClick();
        QCOMPARE(outils->estOuvert(), ouvert);
    }

    ProgrammeTest programme;
    std::unique_ptr<Page> page;
    QFrame *zone = nullptr;
    OutilsTNI *outils = nullptr;
};

} // namespace

class TestDefilement : public QObject
{
    Q_OBJECT
private slots:
    void clics_data();
    void clics();
    void sansOutilsNiZone();
};

void TestDefilement::clics_data()
{
    QTest::addColumn<Defilement::Image>("image");
    QTest::addColumn<bool>("ouvert");
    // h: up, b: down, r: "recentrer", a: home at a showing of the page.
    QTest::addColumn<QString>("clics");
    QTest::addColumn<int>("hautZone");
    QTest::addColumn<int>("hautImage");

    using I = Defilement::Image;
    // Text, reading, preparation and keyboard dictation pages: the drawing
    // takes the box's top, open or not.
    QTest::newRow("suit, fermé, bas bas") << I::Suit << false << "bb" << 90 << 90;
    QTest::newRow("suit, ouvert, haut") << I::Suit << true << "h" << 30 << 30;
    QTest::newRow("suit, ouvert, haut puis recentrer") << I::Suit << true << "hhhr" << Accueil << Accueil;
    // Handwritten dictation: the drawing follows only while the tools are open.
    QTest::newRow("suit ouvert, fermé, bas") << I::SuitOuvert << false << "b" << 70 << Depart;
    QTest::newRow("suit ouvert, fermé, recentrer") << I::SuitOuvert << false << "bbr" << Accueil << Depart;
    QTest::newRow("suit ouvert, ouvert, bas bas") << I::SuitOuvert << true << "bb" << 90 << 90;
    QTest::newRow("suit ouvert, ouvert, recentrer") << I::SuitOuvert << true << "hr" << Accueil << Accueil;
    // Item pages: with the tools open only the drawing moves, and
    // "recentrer" puts its top at the home top; closed, the work area moves.
    QTest::newRow("seule, ouvert, bas bas haut") << I::SeuleOuvert << true << "bbh" << Depart << 70;
    QTest::newRow("seule, ouvert, recentrer") << I::SeuleOuvert << true << "hhhr" << Depart << Accueil;
    QTest::newRow("seule, ouvert, accueil") << I::SeuleOuvert << true << "hha" << Accueil << 10;
    QTest::newRow("seule, fermé, haut haut") << I::SeuleOuvert << false << "hh" << 10 << Depart;
    QTest::newRow("seule, fermé, recentrer") << I::SeuleOuvert << false << "hhr" << Accueil << Depart;
    // Letter pages: the drawing lies inside the panel that moves.
    QTest::newRow("aucune, ouvert, bas") << I::Aucune << true << "b" << 70 << Depart;
    QTest::newRow("aucune, fermé, haut recentrer") << I::Aucune << false << "hr" << Accueil << Depart;
}

void TestDefilement::clics()
{
    QFETCH(Defilement::Image, image);
    QFETCH(bool, ouvert);
    QFETCH(QString, clics);
    Banc banc;
    banc.preparer(ouvert);
    Defilement defilement(Defilement::widget(banc.zone), Accueil, banc.outils, image);
    for (QChar c : std::as_const(clics)) {
        switch (c.unicode()) {
        case 'h': defilement.monter(); break;
        case 'b': defilement.descendre(); break;
        case 'r': defilement.recentrer(); break;
        case 'a': defilement.accueil(); break;
        default: QFAIL("unknown click");
        }
    }
    QTEST(banc.zone->y(), "hautZone");
    QTEST(banc.outils->imageTNI()->y(), "hautImage");
    QCOMPARE(banc.outils->estOuvert(), ouvert);
}

// The flash readings have no tools; a page whose work area is missing from
// its layout keeps its buttons harmless.
void TestDefilement::sansOutilsNiZone()
{
    Banc banc;
    banc.preparer(true);
    Defilement sansOutils(Defilement::widget(banc.zone), Accueil, nullptr, Defilement::Image::Suit);
    sansOutils.descendre();
    QCOMPARE(banc.zone->y(), Depart + 20);
    sansOutils.recentrer();
    QCOMPARE(banc.zone->y(), Accueil);

    Defilement sansZone(Defilement::widget(nullptr), Accueil, banc.outils, Defilement::Image::SuitOuvert);
    sansZone.descendre();
    sansZone.recentrer();
    sansZone.accueil();
    QCOMPARE(banc.outils->imageTNI()->y(), Depart);
    QCOMPARE(banc.zone->y(), Accueil);
}

QTEST_MAIN(TestDefilement)
#include "tst_defilement.moc"
