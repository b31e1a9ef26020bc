/*
 * Checks the darkening of colours by a percentage. tableAssombrissement(percent) maps each byte
 * value to its scaled value, and DisablePixel applies that table to each channel of a QRgb
 * separately. The expected values show the rule: ties round to the even neighbour, and results are
 * clamped to 0..255. assombrir makes a darkened RGB32 copy of any input format or writes into an
 * image it is given, while assombrirSurPlace changes the image's own buffer; every variant is
 * compared with DisablePixel or with values worked out by hand.
 */
#include "core/Couleur.h"
#include "core/DisablePixel.h"

#include <QTest>

class TestDisablePixel : public QObject
{
    Q_OBJECT

private slots:
    void octet_data();
    void octet();
    void pixel_data();
    void pixel();
    void image_data();
    void image();
    void surPlace();
    void versUneImageGardee_data();
    void versUneImageGardee();
};

void TestDisablePixel::octet_data()
{
    // Each row gives a percentage, one byte value and the byte expected after scaling.
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("octet");
    QTest::addColumn<int>("attendu");

    // At 50 % every odd byte is a tie, which goes to the even neighbour.
    QTest::newRow("50% 255") << 50 << 255 << 128;
    QTest::newRow("50% 254") << 50 << 254 << 127;
    QTest::newRow("50% 253") << 50 << 253 << 126;
    QTest::newRow("50% 129") << 50 << 129 << 64;
    QTest::newRow("50% 127") << 50 << 127 << 64;
    QTest::newRow("50% 7") << 50 << 7 << 4;
    QTest::newRow("50% 5") << 50 << 5 << 2;
    QTest::newRow("50% 3") << 50 << 3 << 2;
    QTest::newRow("50% 1") << 50 << 1 << 0;
    QTest::newRow("50% 0") << 50 << 0 << 0;
    // Ties go to the even neighbour here too: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2.
    QTest::newRow("25% 2") << 25 << 2 << 0;    // 0.5
    QTest::newRow("25% 6") << 25 << 6 << 2;    // 1.5
    QTest::newRow("25% 10") << 25 << 10 << 2;  // 2.5
    QTest::newRow("25% 255") << 25 << 255 << 64; // 63.75
    QTest::newRow("33% 100") << 33 << 100 << 33;
    QTest::newRow("33% 2") << 33 << 2 << 1;    // 0.66
    QTest::newRow("100% 201") << 100 << 201 << 201;
    QTest::newRow("0% 255") << 0 << 255 << 0;
    // Above 100 % the result is clamped: 200 × 1.5 = 300 gives 255; below 0 % every byte gives 0.
    QTest::newRow("150% 200 borne") << 150 << 200 << 255;
    QTest::newRow("150% 101") << 150 << 101 << 152; // 151.5
    QTest::newRow("-10% borne") << -10 << 200 << 0;
}

void TestDisablePixel::octet()
{
    QFETCH(int, percent);
    QFETCH(int, octet);
    QFETCH(int, attendu);

    // The table is indexed by the byte value itself.
    QCOMPARE(int(tableAssombrissement(percent)[octet]), attendu);
    // Each byte of the pixel goes through the same rule, independently.
    const QRgb sombre = DisablePixel(qRgb(octet, 255 - octet, octet), percent);
    QCOMPARE(qRed(sombre), attendu);
    QCOMPARE(qGreen(sombre), int(tableAssombrissement(percent)[255 - octet]));
    QCOMPARE(qBlue(sombre), attendu);
}

void TestDisablePixel::pixel_data()
{
    QTest::addColumn<TCouleur>("couleur");
    QTest::addColumn<TCouleur>("attendu");

    // TCouleur holds red in its lowest byte: 0x000000FF is red 255, halved to 128 (0x80);
    // 0x00008000 has green 0x80, halved to 0x40.
    QTest::newRow("blanc") << TCouleur(0x00FFFFFF) << TCouleur(0x00808080);
    QTest::newRow("fond par defaut") << TCouleur(0x00008000) << TCouleur(0x00004000);
    QTest::newRow("rouge survol") << TCouleur(0x000000FF) << TCouleur(0x00000080);
    // $0301FF gives blue 3 → 1.5 → 2, green 1 → 0.5 → 0 and red 255 → 128, so $020080.
    QTest::newRow("melange") << TCouleur(0x000301FF) << TCouleur(0x00020080);
    QTest::newRow("noir") << TCouleur(0) << TCouleur(0);
}

void TestDisablePixel::pixel()
{
    QFETCH(TCouleur, couleur);
    QFETCH(TCouleur, attendu);
    // The colour goes to a QRgb through versQColor and comes back through depuisQColor, so rows
    // stay in TCouleur form.
    const QRgb sombre = DisablePixel(versQColor(couleur).rgb(), 50);
    QCOMPARE(depuisQColor(QColor::fromRgb(sombre)), attendu);
    // Darkening leaves the alpha opaque.
    QCOMPARE(qAlpha(sombre), 255);
}

void TestDisablePixel::image_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("RGB32") << int(QImage::Format_RGB32);
    // Rows of 3 bytes per pixel are padded: the result must still be whole.
    QTest::newRow("RGB888") << int(QImage::Format_RGB888);
}

void TestDisablePixel::image()
{
    QFETCH(int, format);

    // 5 pixels wide: in RGB888 a row takes 15 bytes, and Qt pads scan lines to a multiple of 4.
    QImage source(5, 3, QImage::Format_RGB32);
    // Channel values stay within 0..255: red goes up to 4 × 60 + 2 = 242 and green down to 55.
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, qRgb(x * 60 + y, 255 - x * 50, y * 2 + 1));
    const QImage entree = source.convertToFormat(QImage::Format(format));
    // A deep copy made before darkening, to show afterwards that the input was not written to.
    const QImage copieEntree = entree.copy();

    const QImage sombre = assombrir(entree, 50);
    // Whatever the input format, the result is RGB32 at the source size.
    QCOMPARE(sombre.format(), QImage::Format_RGB32);
    QCOMPARE(sombre.size(), source.size());
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            QCOMPARE(sombre.pixel(x, y), DisablePixel(source.pixel(x, y), 50));
    QCOMPARE(entree, copieEntree); // the snapshot taken stays as it was
}

// The snapshot darkened where it lies: the bytes of the rule's own examples.
void TestDisablePixel::surPlace()
{
    QImage image(4, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, 0xFFFFFFFF);  // white
    image.setPixel(1, 0, 0xFF008000);  // the default background, $00008000
    image.setPixel(2, 0, 0xFF010305);  // 1, 3, 5
    image.setPixel(3, 0, 0xFF07FEFF);  // 7, 254, 255
    image.setPixel(0, 1, 0xFF000000);
    image.setPixel(1, 1, 0xFF020406);
    image.setPixel(2, 1, 0xFF7F8081);  // 127, 128, 129
    image.setPixel(3, 1, 0xFFC86496);  // 200, 100, 150
    const uchar *octets = image.constBits();
    assombrirSurPlace(image, 50);
    // The buffer address is unchanged, so the pixels were rewritten in the same memory.
    QCOMPARE(image.constBits(), octets); // no copy
    // In row order; for example 0xFF7F8081 gives 0x40 three times, since 63.5 and 64.5 both round
    // to the even 64, and 0xFF07FEFF gives 4, 127 and 128.
    const QList<QRgb> attendus{0xFF808080, 0xFF004000, 0xFF000202, 0xFF047F80,
                               0xFF000000, 0xFF010203, 0xFF404040, 0xFF64324B};
    QList<QRgb> obtenus;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            obtenus << image.pixel(x, y);
    QCOMPARE(obtenus, attendus);
}

void TestDisablePixel::versUneImageGardee_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QRgb>("attendu0");
    QTest::addColumn<QRgb>("attendu1");
    // 50 %: white gives $808080, and 1, 3, 5 give 0, 2, 2.
    QTest::newRow("50") << 50 << QRgb(0xFF808080) << QRgb(0xFF000202);
    // 25 %: 255 gives 63.75, so 64; 1 gives 0.25, 3 gives 0.75 and 5 gives 1.25.
    QTest::newRow("25") << 25 << QRgb(0xFF404040) << QRgb(0xFF000101);
}

// A window's picture (premultiplied, opaque) darkened into a picture kept
// from an earlier cover: written in place, the source untouched.
void TestDisablePixel::versUneImageGardee()
{
    QFETCH(int, percent);
    QImage source(2, 1, QImage::Format_ARGB32_Premultiplied);
    source.setPixel(0, 0, 0xFFFFFFFF);
    source.setPixel(1, 0, 0xFF010305);
    const QImage copieSource = source.copy();
    QImage cible(2, 1, QImage::Format_RGB32);
    // Filled with red so that any pixel left unwritten would show.
    cible.fill(Qt::red);
    const uchar *octets = cible.constBits();
    assombrir(source, cible, percent);
    // A target of the source's size keeps its buffer.
    QCOMPARE(cible.constBits(), octets);
    QTEST(cible.pixel(0, 0), "attendu0");
    QTEST(cible.pixel(1, 0), "attendu1");
    QCOMPARE(source, copieSource);

    // A picture of another size is made anew.
    QImage autre(1, 1, QImage::Format_RGB32);
    // A 1 × 1 target for a 2 × 1 source is replaced by an image of the source's size.
    assombrir(source, autre, percent);
    QCOMPARE(autre.size(), source.size());
    QTEST(autre.pixel(0, 0), "attendu0");
}

QTEST_GUILESS_MAIN(TestDisablePixel)
#include "tst_disablepixel.moc"
