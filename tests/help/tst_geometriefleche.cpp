#include "help/GeometrieFleche.h"

#include <QTest>

using namespace GeometrieFleche;

class TestGeometrieFleche : public QObject
{
    Q_OBJECT
private slots:
    void depart_data();
    void depart();
    void jusquAuBordDuControle_data();
    void jusquAuBordDuControle();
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

void TestGeometrieFleche::jusquAuBordDuControle_data()
{
    QTest::addColumn<QPointF>("cible");
    QTest::addColumn<QRectF>("controle");
    QTest::addColumn<QPointF>("bout");
    // From the callout covering x 100 to 200 and y 100 to 140.
    // Straight down from (160, 140) into a button whose top is at 300.
    QTest::newRow("straight down") << QPointF(160, 320) << QRectF(140, 300, 40, 40) << QPointF(160, 298);
    // From (200, 120) to the right into a button whose left edge is at 400.
    QTest::newRow("to the right") << QPointF(420, 120) << QRectF(400, 100, 40, 40) << QPointF(398, 120);
    // At 45 degrees from (194, 140): through y 220 at x 274, still left of the
    // button, then in through its left edge at (280, 226); 2 pixels back along
    // the line is 1.414 on each axis.
    QTest::newRow("diagonal, in through the side")
        << QPointF(294, 240) << QRectF(280, 220, 40, 40) << QPointF(278.586, 224.586);
    QTest::newRow("an area laid out at run time: the spot") << QPointF(160, 320) << QRectF() << QPointF(160, 320);
}

void TestGeometrieFleche::jusquAuBordDuControle()
{
    QFETCH(QPointF, cible);
    QFETCH(QRectF, controle);
    QFETCH(QPointF, bout);
    const QLineF t = GeometrieFleche::trace(QRect(100, 100, 100, 40), cible, controle);
    QVERIFY2(qAbs(t.p2().x() - bout.x()) < 0.01 && qAbs(t.p2().y() - bout.y()) < 0.01,
             qPrintable(QStringLiteral("%1, %2").arg(t.p2().x()).arg(t.p2().y())));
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

    // A line that turns: the head lies along its last part, here going up.
    const QPolygonF coudee = GeometrieFleche::tete(QPolygonF({{0, 0}, {50, 0}, {50, -40}}));
    QCOMPARE(coudee.size(), 3);
    QCOMPARE(coudee[0], QPointF(50, -40));
    QCOMPARE(coudee[1].y(), -30.0);
    QCOMPARE(coudee[2].y(), -30.0);
    QCOMPARE(qAbs(coudee[1].x() - coudee[2].x()), 8.0);
    QVERIFY(GeometrieFleche::tete(QPolygonF({{5, 5}})).isEmpty());
}

QTEST_APPLESS_MAIN(TestGeometrieFleche)
#include "tst_geometriefleche.moc"
