#include "core/writing/EncreLettre.h"

#include <QImage>
#include <QTest>

class TestEncreLettre : public QObject
{
    Q_OBJECT

private slots:
    void segment_data();
    void segment();
};

void TestEncreLettre::segment_data()
{
    QTest::addColumn<QPoint>("de");
    QTest::addColumn<QPoint>("vers");
    QTest::addColumn<QRect>("encre"); // the inked pixels' bounding box

    // An 11-pixel pen reaches 5 pixels each side of its path.
    QTest::newRow("point") << QPoint(20, 20) << QPoint(20, 20) << QRect(QPoint(15, 15), QPoint(25, 25));
    QTest::newRow("horizontal") << QPoint(10, 20) << QPoint(30, 20) << QRect(QPoint(5, 15), QPoint(35, 25));
    QTest::newRow("vertical, vers le haut") << QPoint(20, 30) << QPoint(20, 12)
                                            << QRect(QPoint(15, 7), QPoint(25, 35));
    QTest::newRow("au bord, rogné") << QPoint(2, 3) << QPoint(2, 3) << QRect(QPoint(0, 0), QPoint(7, 8));
}

void TestEncreLettre::segment()
{
    QFETCH(QPoint, de);
    QFETCH(QPoint, vers);
    QFETCH(QRect, encre);

    QImage im(60, 50, QImage::Format_RGB32);
    im.fill(Qt::white);
    const QRect zone = encrerSegment(im, de, vers);

    QRect noirs;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const QRgb c = im.pixel(x, y) & 0xFFFFFF;
            QVERIFY2(c == 0x000000 || c == 0xFFFFFF, "no shade: the ink is crisp");
            if (c == 0)
                noirs |= QRect(x, y, 1, 1);
        }
    QCOMPARE(noirs, encre);
    // The page repaints only the returned zone: it must hold all the ink.
    QVERIFY(zone.contains(noirs));
    QVERIFY(im.rect().contains(zone));
    // Both ends are inked, with the pen's round cap.
    QCOMPARE(im.pixel(de) & 0xFFFFFF, 0u);
    QCOMPARE(im.pixel(vers) & 0xFFFFFF, 0u);
}

QTEST_APPLESS_MAIN(TestEncreLettre)
#include "tst_encrelettre.moc"
