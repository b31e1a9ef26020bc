#include "core/Polices.h"

#include <QTest>

class TestPolices : public QObject
{
    Q_OBJECT

private slots:
    void pixelsDepuisPoints_data();
    void pixelsDepuisPoints();
    void policeVerdana();
};

void TestPolices::pixelsDepuisPoints_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pixels");

    // points × 96 / 72, to the nearest pixel.
    QTest::newRow("9") << 9 << 12;
    QTest::newRow("10") << 10 << 13;   // 13.33
    QTest::newRow("11") << 11 << 15;   // 14.67
    QTest::newRow("19") << 19 << 25;   // 25.33
    QTest::newRow("20") << 20 << 27;   // 26.67
    QTest::newRow("36") << 36 << 48;
    QTest::newRow("50") << 50 << 67;   // 66.67
    QTest::newRow("99") << 99 << 132;
    QTest::newRow("100") << 100 << 133; // 133.33
}

void TestPolices::pixelsDepuisPoints()
{
    QFETCH(int, points);
    QFETCH(int, pixels);
    QCOMPARE(::pixelsDepuisPoints(points), pixels);
}

void TestPolices::policeVerdana()
{
    const QFont grasse = ::policeVerdana(36, true);
    QCOMPARE(grasse.family(), QStringLiteral("Verdana"));
    QCOMPARE(grasse.pixelSize(), 48);
    QVERIFY(grasse.bold());
    QVERIFY(!::policeVerdana(50).bold());
    QCOMPARE(::policeVerdana(50).pixelSize(), 67);
}

QTEST_MAIN(TestPolices)
#include "tst_polices.moc"
