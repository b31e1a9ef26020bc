/*
 * Data-driven QtTest checks of three Parametrage functions against a fixed 980 x 700 panel:
 * positionCentree for the centred position on a screen, placerPanneau for how a stored x, y is
 * kept on a screen, and plageAffichee for the minimum and maximum shown for a value. Each _data
 * slot builds rows that the matching slot fetches by column name and compares, and the test runs
 * without a QApplication.
 */
#include "core/settings/Parametrage.h"

#include <QTest>

#include <limits>

using namespace Parametrage;

namespace {
constexpr qint32 k_max = std::numeric_limits<qint32>::max();
constexpr qint32 k_min = std::numeric_limits<qint32>::min();
// Panel size shared by every row; each expected point below is derived from it and the screen
// size.
const QSize k_panneau(980, 700);
} // namespace

class TestParametrage : public QObject
{
    Q_OBJECT
private slots:
    void recentrage_data();
    void recentrage();
    void placement_data();
    void placement();
    void plage_data();
    void plage();
};

void TestParametrage::recentrage_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::addColumn<QPoint>("panneau");

    // Half the screen minus half the panel on each axis, with integer halving: 1920 / 2 - 980 / 2
    // = 470 and 1080 / 2 - 700 / 2 = 190.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QPoint(470, 190);
    QTest::newRow("1024x768") << QSize(1024, 768) << QPoint(22, 34);
    QTest::newRow("odd sizes halve down") << QSize(1025, 769) << QPoint(22, 34);
    QTest::newRow("exactly the panel") << QSize(980, 700) << QPoint(0, 0);
    // 979 / 2 - 490 = -1: the panel goes just off the left edge.
    QTest::newRow("one pixel narrower") << QSize(979, 699) << QPoint(-1, -1);
    QTest::newRow("800x600") << QSize(800, 600) << QPoint(-90, -50);
    QTest::newRow("1981x1701 still fits") << QSize(1981, 1701) << QPoint(500, 500);
    // The centred position is not capped at 500: one more pixel each way gives 501, 501.
    QTest::newRow("1982x1702 over the range") << QSize(1982, 1702) << QPoint(501, 501);
    QTest::newRow("3840x2160") << QSize(3840, 2160) << QPoint(1430, 730);
    QTest::newRow("wide and low") << QSize(2560, 600) << QPoint(790, -50);
}

void TestParametrage::recentrage()
{
    QFETCH(QSize, ecran);
    QFETCH(QPoint, panneau);
    QCOMPARE(positionCentree(ecran, k_panneau), panneau);
}

void TestParametrage::placement_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::addColumn<qint32>("x");
    QTest::addColumn<qint32>("y");
    QTest::addColumn<QPoint>("panneau");

    // 1920 x 1080: the dialog reaches 0..500 on both axes; the panel is seen
    // whole from 0 to 940 across and 0 to 380 down.
    const QSize hd(1920, 1080);
    QTest::newRow("hd defaults") << hd << 0 << 0 << QPoint(0, 0);
    QTest::newRow("hd highest the dialog sets") << hd << 500 << 500 << QPoint(500, 500);
    QTest::newRow("hd centred") << hd << 470 << 190 << QPoint(470, 190);
    // On a screen larger than the panel the position is clamped to 0 .. screen minus panel: x 501
    // is under 940 and kept, while y 501 passes 1080 - 700 = 380.
    QTest::newRow("hd one past the dialog") << hd << 501 << 501 << QPoint(501, 380);
    QTest::newRow("hd one before") << hd << -1 << -1 << QPoint(0, 0);
    // The extreme ints clamp to the same bounds, 940 and 380, with no overflow.
    QTest::newRow("hd largest ints") << hd << k_max << k_max << QPoint(940, 380);
    QTest::newRow("hd smallest ints") << hd << k_min << k_min << QPoint(0, 0);
    QTest::newRow("hd mixed") << hd << k_min << k_max << QPoint(0, 380);
    // 800 x 600, smaller than the panel: centred is -90, -50.
    const QSize petit(800, 600);
    QTest::newRow("small inside") << petit << 40 << 30 << QPoint(40, 30);
    QTest::newRow("small centred") << petit << -90 << -50 << QPoint(-90, -50);
    QTest::newRow("small highest") << petit << 500 << 500 << QPoint(500, 500);
    // On a screen smaller than the panel, a value outside centred .. 500 falls back to centred
    // rather than to the nearer bound: -91 and the largest int both give -90, -50.
    QTest::newRow("small past centred") << petit << -91 << -51 << QPoint(-90, -50);
    QTest::newRow("small largest ints") << petit << k_max << k_max << QPoint(-90, -50);
    QTest::newRow("small smallest ints") << petit << k_min << k_min << QPoint(-90, -50);
    // 3840 x 2160: "recentrer" sets 1430, 730; seen whole up to 2860, 1460.
    const QSize uhd(3840, 2160);
    QTest::newRow("uhd centred") << uhd << 1430 << 730 << QPoint(1430, 730);
    // x 2000 stays under 3840 - 980 = 2860; y 2000 passes 2160 - 700 = 1460 and is clamped.
    QTest::newRow("uhd past centred") << uhd << 2000 << 2000 << QPoint(2000, 1460);
    QTest::newRow("uhd largest ints") << uhd << k_max << k_max << QPoint(2860, 1460);
}

void TestParametrage::placement()
{
    QFETCH(QSize, ecran);
    QFETCH(qint32, x);
    QFETCH(qint32, y);
    QFETCH(QPoint, panneau);
    QCOMPARE(placerPanneau(x, y, ecran, k_panneau), panneau);
}

void TestParametrage::plage_data()
{
    QTest::addColumn<int>("valeur");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    // The expected range is 0 .. 500, widened to take in the value: a negative value becomes the
    // minimum, one above 500 the maximum.
    QTest::newRow("left of the screen") << -90 << -90 << 500;
    QTest::newRow("zero") << 0 << 0 << 500;
    QTest::newRow("inside") << 120 << 0 << 500;
    QTest::newRow("top") << 500 << 0 << 500;
    QTest::newRow("centred on a large screen") << 1430 << 0 << 1430;
}

void TestParametrage::plage()
{
    QFETCH(int, valeur);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    const Plage p = plageAffichee(valeur);
    QCOMPARE(p.minimum, minimum);
    QCOMPARE(p.maximum, maximum);
}

QTEST_APPLESS_MAIN(TestParametrage)
#include "tst_parametrage.moc"
