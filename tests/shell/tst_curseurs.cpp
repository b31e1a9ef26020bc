// The screen cursors that the main page registers.
#include <QtTest>

#include "ProgrammeTest.h"
#include "app/TFPagePrincipale.h"
#include "shell/Curseurs.h"

class TestCurseurs : public QObject
{
    Q_OBJECT
private slots:
    void curseursEnregistres_data();
    void curseursEnregistres();
};

void TestCurseurs::curseursEnregistres_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QPoint>("pointChaud");
    QTest::newRow("1 stylo") << 1 << QPoint(2, 29);
    QTest::newRow("2 gomme") << 2 << QPoint(15, 15);
    QTest::newRow("3 surligner") << 3 << QPoint(15, 15);
    // Numbers 4 to 8 are highlighters 1 to 5, each with its hot spot at the centre, 15, 15.
    for (int n = 4; n <= 8; ++n)
        QTest::addRow("%d surligneur %d", n, n - 3) << n << QPoint(15, 15);
}

// The main page registers the eight 32 x 32 cursors under 1 to 8.
void TestCurseurs::curseursEnregistres()
{
    QFETCH(int, numero);
    ProgrammeTest programme;
    TFPagePrincipale principale(programme.services());
    // FormCreate is what registers the cursors, so it must run before curseurEcran is asked for
    // them.
    principale.FormCreate();
    const QCursor c = curseurEcran(numero);
    QCOMPARE(c.shape(), Qt::BitmapCursor);
    QTEST(c.hotSpot(), "pointChaud");
    QCOMPARE(c.pixmap().size(), QSize(32, 32));
    // A number that was never registered, such as 9, falls back to the arrow cursor.
    QCOMPARE(curseurEcran(9).shape(), Qt::ArrowCursor);
}

QTEST_MAIN(TestCurseurs)
#include "tst_curseurs.moc"
