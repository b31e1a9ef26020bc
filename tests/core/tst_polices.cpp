/*
 * Tests the font helpers: pixelsDepuisPoints converts point sizes to pixels, and policeVerdana and
 * police build fonts with that pixel size. sansLigatures must keep one glyph per character, and
 * largeurDessinee and largeurDessineeEntiere measure text as QFontMetricsF does.
 */
#include "core/Polices.h"

#include "Glyphes.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTest>
#include <QtMath>

class TestPolices : public QObject
{
    Q_OBJECT

private slots:
    void pixelsDepuisPoints_data();
    void pixelsDepuisPoints();
    void policeVerdana();
    void sansLigatures_data();
    void sansLigatures();
    void largeurDessinee();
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
    // 36 points gives 48 pixels, the same rounding as pixelsDepuisPoints. A font built without the
    // bold flag is not bold.
    QCOMPARE(grasse.pixelSize(), 48);
    QVERIFY(grasse.bold());
    QVERIFY(!::policeVerdana(50).bold());
    QCOMPARE(::policeVerdana(50).pixelSize(), 67);
}

void TestPolices::sansLigatures_data()
{
    QTest::addColumn<QFont>("police");
    QTest::addColumn<QString>("texte");
    // DejaVu Sans (for Verdana) has "fi", "fl" and "ffi" ligatures.
    QTest::newRow("fin, items") << ::policeVerdana(36, true) << QStringLiteral("fin");
    QTest::newRow("fin, phrases") << ::police(QStringLiteral("Verdana"), 67) << QStringLiteral("la fin du film");
    QTest::newRow("fleur") << ::policeVerdana(50) << QStringLiteral("une fleur");
    QTest::newRow("office") << ::policeVerdana(20) << QStringLiteral("office");
    QTest::newRow("titre") << ::police(QStringLiteral("MS Sans Serif"), 8) << QStringLiteral(" fin ");
}

// Every letter keeps its own glyph: "fi" would lose the dot of the "i".
void TestPolices::sansLigatures()
{
    QFETCH(QFont, police);
    QFETCH(QString, texte);
    // The count from glyphes must equal the character count in two cases: for the fonts the
    // helpers build, and for a bare font of the same family and pixel size once passed through
    // sansLigatures.
    QCOMPARE(glyphes(police, texte), int(texte.size()));
    QFont brute(police.family());
    brute.setPixelSize(police.pixelSize());
    QCOMPARE(glyphes(::sansLigatures(brute), texte), int(texte.size()));
}

void TestPolices::largeurDessinee()
{
    const QFont f = ::policeVerdana(68);
    const QString phrase = QStringLiteral("Martin a vu un lion.");
    const qreal exacte = QFontMetricsF(f).horizontalAdvance(phrase);
    QCOMPARE(::largeurDessinee(f, phrase), exacte);
    // The integer width is the exact advance rounded up, so it is never below the exact width.
    QCOMPARE(::largeurDessineeEntiere(f, phrase), qCeil(exacte));
    QVERIFY(::largeurDessineeEntiere(f, phrase) >= ::largeurDessinee(f, phrase));
}

QTEST_MAIN(TestPolices)
#include "tst_polices.moc"
