/*
 * Checks the placement rules for the lesson's labels in a zone 934 wide. Words flow in rows; a
 * second pass alternates bold and regular and repacks each row with the new widths; sentence boxes
 * are stacked down the zone. Each row of data gives sizes or left edges in and compares the
 * positions or boxes that come out.
 */
#include <QtTest>

#include "core/reading/MiseEnPageItems.h"

using namespace MiseEnPageItems;

namespace {
constexpr int zone = 934;

// A width table where bold text is wider than regular text, as in Verdana.
struct Largeurs
{
    // One width per item in each style, indexed by item number. operator() is the width callback
    // that passeGrasRegulier calls.
    QList<int> gras, regulier;
    int operator()(int i, bool g) const { return g ? gras[i] : regulier[i]; }
};
} // namespace

// Lets QTest hold a Largeurs in a data column.
Q_DECLARE_METATYPE(Largeurs)

class TestMiseEnPageItems : public QObject
{
    Q_OBJECT
private slots:
    void flux_data();
    void flux();
    void passeGrasRegulier_data();
    void passeGrasRegulier();
    void phrases_data();
    void phrases();
};

void TestMiseEnPageItems::flux_data()
{
    QTest::addColumn<QList<QSize>>("tailles");
    QTest::addColumn<QList<QPoint>>("attendus");

    // Left edges step by width plus 50: 5, then 5 + 100 + 50 = 155, then 155 + 80 + 50 = 285.
    QTest::newRow("three short words on the top row")
        << QList<QSize>{{100, 58}, {80, 58}, {120, 58}}
        << QList<QPoint>{{5, 10}, {155, 10}, {285, 10}};
    // 455 + 400 + 50 = 905 still fits; 905 + 100 + 50 does not.
    QTest::newRow("new row one label height plus 50 below")
        << QList<QSize>{{400, 58}, {400, 58}, {100, 40}}
        << QList<QPoint>{{5, 10}, {455, 10}, {5, 100}};
    // 5 + 869 + 50 = 924, the largest end a row accepts.
    QTest::newRow("869 wide fits alone on the top row")
        << QList<QSize>{{869, 58}} << QList<QPoint>{{5, 10}};
    // 5 + 870 + 50 = 925 overflows even an empty row. The label starts a new row at 10 + 58 + 50 =
    // 118, and the next label at 118 + 58 + 50 = 226.
    QTest::newRow("870 wide leaves the top row empty")
        << QList<QSize>{{870, 58}, {50, 58}} << QList<QPoint>{{5, 118}, {5, 226}};
    // 5 + 100 + 50 = 155; 155 + 719 + 50 = 924 is not greater than 924.
    QTest::newRow("second label ending exactly at the margin stays")
        << QList<QSize>{{100, 58}, {719, 58}, {720, 58}}
        << QList<QPoint>{{5, 10}, {155, 10}, {5, 118}};
}

void TestMiseEnPageItems::flux()
{
    QFETCH(QList<QSize>, tailles);
    QFETCH(QList<QPoint>, attendus);
    CurseurFlux curseur;
    QList<QPoint> places;
    // One cursor carries the position from label to label. A new row's top adds the height of the
    // label being placed: in the second row, 10 + 40 + 50 = 100.
    for (const QSize &t : tailles)
        places.append(placerDansFlux(curseur, t, zone));
    QCOMPARE(places, attendus);
}

void TestMiseEnPageItems::passeGrasRegulier_data()
{
    QTest::addColumn<QList<int>>("gauches");
    QTest::addColumn<Largeurs>("largeurs");
    QTest::addColumn<QList<bool>>("gras");
    QTest::addColumn<QList<int>>("gauchesAttendues");

    const Largeurs l{{100, 100, 100, 100, 100, 100}, {80, 80, 80, 80, 80, 80}};
    QTest::newRow("one row alternates and is packed again")
        << QList<int>{5, 155, 305} << l << QList<bool>{true, false, true}
        << QList<int>{5, 155, 285};
    // Six items make three rows of two, and the row starts go bold, regular, bold. In the row that
    // starts regular, the bold second word sits at 5 + 80 + 50 = 135.
    QTest::newRow("row starts alternate bold and regular")
        << QList<int>{5, 155, 5, 155, 5, 155} << l
        << QList<bool>{true, false, false, true, true, false}
        << QList<int>{5, 155, 5, 135, 5, 155};
    // A regular row start makes the next word bold, measured bold.
    const Largeurs inegales{{200, 300, 120}, {150, 240, 90}};
    // Item 1 starts its row regular, so item 2 is bold at 5 + 240 + 50 = 295. This uses item 1's
    // regular width, not its bold 300.
    QTest::newRow("widths of the new style set the next left")
        << QList<int>{5, 5, 205} << inegales << QList<bool>{true, false, true}
        << QList<int>{5, 5, 295};
}

void TestMiseEnPageItems::passeGrasRegulier()
{
    QFETCH(QList<int>, gauches);
    QFETCH(Largeurs, largeurs);
    QFETCH(QList<bool>, gras);
    QFETCH(QList<int>, gauchesAttendues);
    const auto styles = MiseEnPageItems::passeGrasRegulier(gauches, largeurs);
    QList<bool> grasObtenus;
    QList<int> gauchesObtenues;
    for (const auto &s : styles) {
        grasObtenus.append(s.gras);
        gauchesObtenues.append(s.gauche);
    }
    QCOMPARE(grasObtenus, gras);
    QCOMPARE(gauchesObtenues, gauchesAttendues);
}

void TestMiseEnPageItems::phrases_data()
{
    QTest::addColumn<QList<QSize>>("tailles");
    QTest::addColumn<QList<QRect>>("boites");
    QTest::addColumn<QList<bool>>("multilignes");

    // Boxes start at left 20. A one-line box is 116 high (2 × 58), and the next box starts 50
    // below it: 10 + 116 + 50 = 176.
    QTest::newRow("two short sentences")
        << QList<QSize>{{300, 58}, {500, 58}}
        << QList<QRect>{{20, 10, 300, 116}, {20, 176, 500, 116}} << QList<bool>{false, false};
    QTest::newRow("864 wide stays on one line")
        << QList<QSize>{{864, 58}} << QList<QRect>{{20, 10, 864, 116}} << QList<bool>{false};
    // A sentence too wide for one line gets a box 900 wide and 174 high (3 × 58). The next box
    // follows at 10 + 174 + 50 = 234.
    QTest::newRow("865 wide becomes a 900 box three lines high")
        << QList<QSize>{{865, 58}, {100, 58}}
        << QList<QRect>{{20, 10, 900, 174}, {20, 234, 100, 116}} << QList<bool>{true, false};
}

void TestMiseEnPageItems::phrases()
{
    QFETCH(QList<QSize>, tailles);
    QFETCH(QList<QRect>, boites);
    QFETCH(QList<bool>, multilignes);
    const auto obtenues = rangerPhrases(tailles, zone);
    // The size is compared first, so a missing box fails here before boites is indexed past its
    // end.
    QCOMPARE(obtenues.size(), boites.size());
    for (int i = 0; i < obtenues.size(); ++i) {
        const auto &b = obtenues[i];
        QCOMPARE(QRect(b.gauche, b.haut, b.largeur, b.hauteur), boites[i]);
        QCOMPARE(b.multiligne, multilignes[i]);
    }
}

QTEST_APPLESS_MAIN(TestMiseEnPageItems)
#include "tst_miseenpageitems.moc"
