#include "help/GeometrieFleche.h"

#include <QTest>

using namespace GeometrieFleche;

class TestGeometrieFleche : public QObject
{
    Q_OBJECT
private slots:
    void depart_data();
    void depart();
    void tete();
};

void TestGeometrieFleche::depart_data()
{
    QTest::addColumn<QRect>("bulle");
    QTest::addColumn<QPointF>("cible");
    QTest::addColumn<QPointF>("attendu");
    // A callout covering x 100 to 200 and y 100 to 140: its outer edges.
    const QRect b(100, 100, 100, 40);
    QTest::newRow("below, straight down") << b << QPointF(150, 300) << QPointF(150, 140);
    QTest::newRow("below, far left: kept off the corner") << b << QPointF(0, 300) << QPointF(106, 140);
    QTest::newRow("above, far right") << b << QPointF(900, 10) << QPointF(194, 100);
    QTest::newRow("to the right, level") << b << QPointF(400, 120) << QPointF(200, 120);
    QTest::newRow("to the left, near the top") << b << QPointF(20, 101) << QPointF(100, 106);
    QTest::newRow("tiny callout: its middle") << QRect(0, 0, 8, 8) << QPointF(0, 50) << QPointF(4, 8);
}

void TestGeometrieFleche::depart()
{
    QFETCH(QRect, bulle);
    QFETCH(QPointF, cible);
    QFETCH(QPointF, attendu);
    QCOMPARE(GeometrieFleche::depart(bulle, cible), attendu);
}

void TestGeometrieFleche::tete()
{
    // A line going right: the head's tip is the end, its base 10 pixels back,
    // 4 pixels either side.
    const QPolygonF t = GeometrieFleche::tete(QLineF(0, 0, 50, 0));
    QCOMPARE(t.size(), 3);
    QCOMPARE(t[0], QPointF(50, 0));
    QCOMPARE(t[1].x(), 40.0);
    QCOMPARE(t[2].x(), 40.0);
    QCOMPARE(qAbs(t[1].y() - t[2].y()), 8.0);
    QVERIFY(GeometrieFleche::tete(QLineF(5, 5, 5, 5)).isEmpty());
}

QTEST_APPLESS_MAIN(TestGeometrieFleche)
#include "tst_geometriefleche.moc"
