/*
 * Tests the whiteboard drawing routines. tracerSegment draws a segment of a given width, colour
 * and ModeCrayon into a QImage and returns the rectangle it changed. The highlighter and thickness
 * tables tie buttons to colours and widths, and gommer copies a square of the background back over
 * the drawing. Thin lines are checked pixel by pixel, and wide strokes against dansTrait and
 * against pixels checked by hand. Each mode is checked through the colour it leaves on a known
 * background, read back with couleurEn.
 */
#include "core/whiteboard/DessinTNI.h"

#include <QtTest>

#include "Pixels.h"

#include <cmath>

using namespace DessinTNI;

namespace {

// Filled through versQColor, so backgrounds are set in the same TCouleur form that couleurEn reads
// back.
QImage imageUnie(QSize taille, TCouleur couleur)
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(versQColor(couleur));
    return image;
}

// Each pixel a colour of its own, so a pixel copied from the wrong place shows.
QImage imageMotif(QSize taille)
{
    QImage image(taille, QImage::Format_RGB32);
    for (int y = 0; y < taille.height(); ++y)
        for (int x = 0; x < taille.width(); ++x)
            image.setPixel(x, y, qRgb(x * 3, y * 5, (x * 7 + y * 11) % 256));
    return image;
}

// The pixels where two images differ, and their bounding rectangle.
QRect differences(const QImage &avant, const QImage &apres, int *nombre = nullptr)
{
    // Starts empty, so when no pixel differs the result is a null QRect.
    QRect zone;
    int n = 0;
    for (int y = 0; y < avant.height(); ++y)
        for (int x = 0; x < avant.width(); ++x)
            if (avant.pixel(x, y) != apres.pixel(x, y)) {
                zone |= QRect(x, y, 1, 1);
                ++n;
            }
    if (nombre)
        *nombre = n;
    return zone;
}

// Reference for wide pens, written the plain way: every pixel centre against
// the distance to the (for even widths, half-pixel shifted) segment.
bool dansTrait(QPoint p, QPoint de, QPoint a, int largeur)
{
    // For even widths the segment moves half a pixel up and left. With width 10 along y = 20 the
    // centre line is y = 19.5, so rows 14.5 to 24.5 are covered, that is rows 15 to 24. Clamping t
    // gives round ends.
    const double d = largeur % 2 == 0 ? 0.5 : 0.0;
    const double ax = de.x() - d, ay = de.y() - d, bx = a.x() - d, by = a.y() - d;
    const double vx = bx - ax, vy = by - ay, long2 = vx * vx + vy * vy;
    double t = long2 == 0 ? 0 : ((p.x() - ax) * vx + (p.y() - ay) * vy) / long2;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = p.x() - (ax + t * vx), ey = p.y() - (ay + t * vy);
    return std::sqrt(ex * ex + ey * ey) <= largeur / 2.0;
}

} // namespace

class TestDessinTNI : public QObject
{
    Q_OBJECT

private slots:
    void surligneur_data();
    void surligneur();
    void modeCrayon_data();
    void modeCrayon();
    void tablesSurligneurs();
    void tableEpaisseurs_data();
    void tableEpaisseurs();
    void ligneFine_data();
    void ligneFine();
    void traitLarge_data();
    void traitLarge();
    void formeDuTrait_data();
    void formeDuTrait();
    void chaquePixelUneFois_data();
    void chaquePixelUneFois();
    void gommer_data();
    void gommer();
};

void TestDessinTNI::surligneur_data()
{
    QTest::addColumn<TCouleur>("pastille");
    QTest::addColumn<TCouleur>("fond");
    QTest::addColumn<TCouleur>("attendu");

    // TCouleur holds red in the low byte and blue in the high byte, as rouge is 0x0000FF. Each row
    // draws a width-10 stroke, then reads its middle and a pixel outside it.
    const TCouleur blanc = 0xFFFFFF, rouge = 0x0000FF, noir = 0;
    QTest::newRow("aqua sur blanc") << 0xFFFF00 << blanc << 0xFFFF00;
    QTest::newRow("aqua sur texte rouge") << 0xFFFF00 << rouge << noir;
    QTest::newRow("aqua sur noir") << 0xFFFF00 << noir << noir;
    QTest::newRow("jaune sur blanc") << 0x00FFFF << blanc << 0x00FFFF;
    QTest::newRow("jaune sur texte rouge") << 0x00FFFF << rouge << rouge;
    QTest::newRow("jaune sur noir") << 0x00FFFF << noir << noir;
    QTest::newRow("vert clair sur blanc") << 0xBFFFBF << blanc << 0xBFFFBF;
    QTest::newRow("vert clair sur texte rouge") << 0xBFFFBF << rouge << 0x0000BF;
    QTest::newRow("vert clair sur noir") << 0xBFFFBF << noir << noir;
    QTest::newRow("bleu clair sur blanc") << 0xFFD9D9 << blanc << 0xFFD5F1;
    QTest::newRow("bleu clair sur texte rouge") << 0xFFD9D9 << rouge << 0x0000F1;
    QTest::newRow("bleu clair sur noir") << 0xFFD9D9 << noir << noir;
}

void TestDessinTNI::surligneur()
{
    QFETCH(TCouleur, pastille);
    QFETCH(TCouleur, fond);
    QFETCH(TCouleur, attendu);

    // The pen is found from the swatch, and MasqueNonCrayon keeps the background bits the pen
    // lacks. For light blue the pen is 0x002A0E, so white 0xFFFFFF gives 0xFFD5F1 and red 0x0000FF
    // gives 0x0000F1.
    const auto crayon = couleurCrayonSurligneur(pastille);
    QVERIFY(crayon);
    QImage image = imageUnie({20, 20}, fond);
    tracerSegment(image, {3, 10}, {16, 10}, {10, *crayon, ModeCrayon::MasqueNonCrayon});

    QCOMPARE(couleurEn(image, {10, 10}), attendu);
    QCOMPARE(couleurEn(image, {10, 2}), fond);
}

void TestDessinTNI::modeCrayon_data()
{
    QTest::addColumn<TCouleur>("couleur");
    QTest::addColumn<ModeCrayon>("mode");
    QTest::addColumn<TCouleur>("fond");
    QTest::addColumn<TCouleur>("attendu");

    const auto copie = ModeCrayon::Copie, nonOuEx = ModeCrayon::NonOuExclusif;
    // The five pens, in the toolbar's order: red, green, blue, black, white.
    const QList<std::pair<const char *, TCouleur>> stylos{
        {"rouge", 0x0000FF}, {"vert", 0x408000}, {"bleu", 0xFF0000}, {"noir", 0x000000}, {"blanc", 0xFFFFFF}};
    for (const auto &[nom, couleur] : stylos) {
        QTest::addRow("stylo %s sur blanc", nom) << couleur << copie << 0xFFFFFF << couleur;
        QTest::addRow("stylo %s sur noir", nom) << couleur << copie << 0x000000 << couleur;
        QTest::addRow("stylo %s sur texte rouge", nom) << couleur << copie << 0x0000FF << couleur;
    }
    QTest::newRow("non ou exclusif noir sur blanc") << 0x000000 << nonOuEx << 0xFFFFFF << 0x000000;
    QTest::newRow("non ou exclusif noir sur noir") << 0x000000 << nonOuEx << 0x000000 << 0xFFFFFF;
    QTest::newRow("non ou exclusif rouge sur rouge") << 0x0000FF << nonOuEx << 0x0000FF << 0xFFFFFF;
    // The rows follow the complement of background XOR pen. Green 0x408000 over blue 0xFF0000
    // gives XOR 0xBF8000, whose complement is 0x407FFF, and equal colours give white.
    QTest::newRow("non ou exclusif vert sur bleu") << 0x408000 << nonOuEx << 0xFF0000 << 0x407FFF;
}

void TestDessinTNI::modeCrayon()
{
    QFETCH(TCouleur, couleur);
    QFETCH(ModeCrayon, mode);
    QFETCH(TCouleur, fond);
    QFETCH(TCouleur, attendu);

    QImage image = imageUnie({20, 20}, fond);
    tracerSegment(image, {10, 3}, {10, 16}, {3, couleur, mode});

    QCOMPARE(couleurEn(image, {10, 10}), attendu);
    QCOMPARE(couleurEn(image, {2, 10}), fond);
}

void TestDessinTNI::tablesSurligneurs()
{
    // Swatch and pen of each highlighter, and the colour its stroke leaves on
    // white: the pen clears its bits from white.
    const struct
    {
        const char *bouton;
        TCouleur pastille, crayon, surBlanc;
    } attendus[] = {
        {"btnSurligne2", 0xFFFF00, 0x0000FF, 0xFFFF00},
        {"btnSurligne6", 0x00FFFF, 0xFF0000, 0x00FFFF},
        {"btnSurligne3", 0xBFFFBF, 0x400040, 0xBFFFBF},
        {"btnSurligne5", 0xFFD9D9, 0x002A0E, 0xFFD5F1},
    };
    // The table must list exactly these four highlighters in this order. For each, the lookups
    // must lead both ways between swatch and pen.
    QCOMPARE(Surligneurs.size(), std::size(attendus));
    for (std::size_t i = 0; i < Surligneurs.size(); ++i) {
        QCOMPARE(QByteArray(Surligneurs[i].bouton.data(), qsizetype(Surligneurs[i].bouton.size())),
                 QByteArray(attendus[i].bouton));
        QCOMPARE(couleurCrayonSurligneur(attendus[i].pastille), std::optional(attendus[i].crayon));
        QCOMPARE(couleurPastilleSurligneur(attendus[i].crayon), std::optional(attendus[i].pastille));
        QImage blanc = imageUnie({9, 9}, 0xFFFFFF);
        tracerSegment(blanc, {4, 4}, {4, 4}, {3, attendus[i].crayon, ModeCrayon::MasqueNonCrayon});
        QCOMPARE(couleurEn(blanc, {4, 4}), attendus[i].surBlanc);
    }
    // The light blue's pen is not the complement of its swatch.
    QCOMPARE(couleurCrayonSurligneur(0x002626), std::nullopt);
    // Black is no highlighter's pen, so the reverse lookup gives nothing.
    QCOMPARE(couleurPastilleSurligneur(0x000000), std::nullopt);
}

void TestDessinTNI::tableEpaisseurs_data()
{
    QTest::addColumn<int>("largeur");
    QTest::addColumn<QString>("bouton");

    QTest::newRow("3") << 3 << "btnEp1";
    QTest::newRow("10") << 10 << "btnEp2";
    QTest::newRow("15") << 15 << "btnEp3";
    QTest::newRow("30") << 30 << "btnep4";
    QTest::newRow("40") << 40 << "btnEp5";
    // Widths no button has, such as 1 or 20, give a null pointer.
    QTest::newRow("1 n'est pas une largeur de bouton") << 1 << QString();
    QTest::newRow("20 non plus") << 20 << QString();
}

void TestDessinTNI::tableEpaisseurs()
{
    QFETCH(int, largeur);
    QFETCH(QString, bouton);

    const Epaisseur *e = epaisseurDeLargeur(largeur);
    if (bouton.isEmpty()) {
        QVERIFY(!e);
        return;
    }
    QVERIFY(e);
    QCOMPARE(QString::fromUtf8(e->bouton.data(), qsizetype(e->bouton.size())), bouton);
}

void TestDessinTNI::ligneFine_data()
{
    QTest::addColumn<QPoint>("de");
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<QList<QPoint>>("pixels");

    QTest::newRow("appui: un seul pixel") << QPoint(5, 5) << QPoint(5, 5) << QList<QPoint>{{5, 5}};
    QTest::newRow("horizontale, deux bouts compris")
        << QPoint(2, 3) << QPoint(5, 3) << QList<QPoint>{{2, 3}, {3, 3}, {4, 3}, {5, 3}};
    QTest::newRow("verticale vers le haut")
        << QPoint(7, 6) << QPoint(7, 4) << QList<QPoint>{{7, 4}, {7, 5}, {7, 6}};
    QTest::newRow("diagonale") << QPoint(1, 1) << QPoint(4, 4)
                               << QList<QPoint>{{1, 1}, {2, 2}, {3, 3}, {4, 4}};
    // A width-1 line paints one pixel per column between the two ends. Here the row steps down
    // after x = 1 and after x = 4, giving seven pixels for seven columns.
    QTest::newRow("pente un tiers")
        << QPoint(0, 0) << QPoint(6, 2)
        << QList<QPoint>{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}};
    QTest::newRow("sort par la gauche")
        << QPoint(-2, 1) << QPoint(2, 1) << QList<QPoint>{{0, 1}, {1, 1}, {2, 1}};
    // Wholly outside the 10×10 image nothing changes, and the returned rectangle must equal the
    // null QRect that differences gives.
    QTest::newRow("hors de l'image") << QPoint(-5, -5) << QPoint(-1, -9) << QList<QPoint>{};
}

void TestDessinTNI::ligneFine()
{
    QFETCH(QPoint, de);
    QFETCH(QPoint, a);
    QFETCH(QList<QPoint>, pixels);

    const QImage blanc = imageUnie({10, 10}, 0xFFFFFF);
    QImage image = blanc;
    const QRect zone = tracerSegment(image, de, a, {1, 0x000000, ModeCrayon::Copie});

    int nombre = 0;
    const QRect changes = differences(blanc, image, &nombre);
    QCOMPARE(nombre, pixels.size());
    for (const QPoint &p : pixels)
        QCOMPARE(couleurEn(image, p), 0x000000);
    // The returned rectangle must be exactly the bounding box of the changed pixels. A clipped
    // segment, such as one starting at x = -2, therefore reports only its part inside the image.
    QCOMPARE(zone, changes);
}

void TestDessinTNI::traitLarge_data()
{
    QTest::addColumn<QPoint>("de");
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<int>("largeur");

    QTest::newRow("horizontal 3") << QPoint(10, 20) << QPoint(50, 20) << 3;
    QTest::newRow("horizontal 10") << QPoint(10, 20) << QPoint(50, 20) << 10;
    QTest::newRow("vertical 15") << QPoint(40, 5) << QPoint(40, 50) << 15;
    QTest::newRow("oblique 30") << QPoint(10, 10) << QPoint(60, 45) << 30;
    QTest::newRow("pente douce 40") << QPoint(5, 30) << QPoint(75, 38) << 40;
    QTest::newRow("court oblique 2") << QPoint(10, 10) << QPoint(13, 17) << 2;
    QTest::newRow("appui 10") << QPoint(30, 30) << QPoint(30, 30) << 10;
    QTest::newRow("appui 15") << QPoint(30, 30) << QPoint(30, 30) << 15;
    QTest::newRow("appui 40") << QPoint(30, 30) << QPoint(30, 30) << 40;
    QTest::newRow("sort par la gauche 15") << QPoint(-20, 10) << QPoint(20, 50) << 15;
    QTest::newRow("coin bas droit 30") << QPoint(70, 50) << QPoint(100, 70) << 30;
    QTest::newRow("hors de l'image 10") << QPoint(-50, -50) << QPoint(-30, -20) << 10;
}

void TestDessinTNI::traitLarge()
{
    QFETCH(QPoint, de);
    QFETCH(QPoint, a);
    QFETCH(int, largeur);

    const QImage blanc = imageUnie({80, 60}, 0xFFFFFF);
    QImage image = blanc;
    const QRect zone = tracerSegment(image, de, a, {largeur, 0x000000, ModeCrayon::Copie});

    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool attendu = dansTrait({x, y}, de, a, largeur);
            // Black marks a painted pixel. Each pixel must be painted exactly when its centre lies
            // within half the width of the reference segment.
            if ((couleurEn(image, {x, y}) == 0) != attendu)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) should be %3")
                                     .arg(x).arg(y).arg(attendu ? "painted" : "left white")));
        }
    QCOMPARE(zone, differences(blanc, image));
}

// Facts that can be checked by hand, so the shape is right and not only
// consistent with the reference above.
void TestDessinTNI::formeDuTrait_data()
{
    QTest::addColumn<QPoint>("de");
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<int>("largeur");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("peint");

    const QPoint p(10, 10);
    // A press of width 3 paints pixels within 1.5 of the point. The corner (9, 11) is about 1.41
    // away, while (12, 10) is 2 away.
    QTest::newRow("appui 3: coin du carre 3x3") << p << p << 3 << QPoint(9, 11) << true;
    QTest::newRow("appui 3: rien au-dela") << p << p << 3 << QPoint(12, 10) << false;
    const QPoint g(10, 20), d(30, 20);
    // The rows follow the half-pixel shift of even widths: ten rows, 15 to 24, five above row 20
    // and four below it.
    QTest::newRow("largeur 10: premiere ligne couverte") << g << d << 10 << QPoint(20, 15) << true;
    QTest::newRow("largeur 10: derniere ligne couverte") << g << d << 10 << QPoint(20, 24) << true;
    QTest::newRow("largeur 10: rien au-dessus") << g << d << 10 << QPoint(20, 14) << false;
    QTest::newRow("largeur 10: rien au-dessous") << g << d << 10 << QPoint(20, 25) << false;
    const QPoint g15(20, 20), d15(40, 20);
    // The half width is 7.5. (13, 20) lies 7 from the left end and (12, 20) lies 8. The corner
    // (13, 13) lies about 9.9 away, and (45, 25) about 7.07 from the right end (40, 20), so the
    // ends are round, not square.
    QTest::newRow("largeur 15: bout gauche arrondi") << g15 << d15 << 15 << QPoint(13, 20) << true;
    QTest::newRow("largeur 15: pas plus loin") << g15 << d15 << 15 << QPoint(12, 20) << false;
    QTest::newRow("largeur 15: bord haut au bout") << g15 << d15 << 15 << QPoint(20, 13) << true;
    QTest::newRow("largeur 15: coin haut gauche vide") << g15 << d15 << 15 << QPoint(13, 13) << false;
    QTest::newRow("largeur 15: coin bas droit vide") << g15 << d15 << 15 << QPoint(47, 27) << false;
    QTest::newRow("largeur 15: diagonale a 5 du bout") << g15 << d15 << 15 << QPoint(45, 25) << true;
}

void TestDessinTNI::formeDuTrait()
{
    QFETCH(QPoint, de);
    QFETCH(QPoint, a);
    QFETCH(int, largeur);
    QFETCH(QPoint, pixel);
    QFETCH(bool, peint);

    QImage image = imageUnie({60, 40}, 0xFFFFFF);
    tracerSegment(image, de, a, {largeur, 0x000000, ModeCrayon::Copie});
    QCOMPARE(couleurEn(image, pixel) == 0, peint);
}

// NOT XOR undoes itself: any pixel visited twice by one segment would come
// back white, so the stroke must match the same stroke in copy mode.
void TestDessinTNI::chaquePixelUneFois_data()
{
    QTest::addColumn<QPoint>("de");
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<int>("largeur");

    QTest::newRow("fin oblique") << QPoint(3, 40) << QPoint(70, 5) << 1;
    QTest::newRow("appui 3") << QPoint(20, 20) << QPoint(20, 20) << 3;
    QTest::newRow("oblique 10") << QPoint(10, 10) << QPoint(60, 45) << 10;
    QTest::newRow("vertical 15") << QPoint(40, 5) << QPoint(40, 50) << 15;
    QTest::newRow("pente douce 40") << QPoint(5, 30) << QPoint(75, 38) << 40;
}

void TestDessinTNI::chaquePixelUneFois()
{
    QFETCH(QPoint, de);
    QFETCH(QPoint, a);
    QFETCH(int, largeur);

    QImage copie = imageUnie({80, 60}, 0xFFFFFF);
    QImage nonOuEx = copie;
    tracerSegment(copie, de, a, {largeur, 0x000000, ModeCrayon::Copie});
    tracerSegment(nonOuEx, de, a, {largeur, 0x000000, ModeCrayon::NonOuExclusif});
    // Any pixel visited twice would be white in nonOuEx but black in copie, so whole-image
    // equality shows each pixel is visited once.
    QCOMPARE(nonOuEx, copie);
}

void TestDessinTNI::gommer_data()
{
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<QRect>("carre");

    // The erased square runs from centre - 15 to centre + 14, clipped to the 64×48 image. Around
    // (60, 45) it spans x 45 to 63 and y 30 to 47, giving 19×18. Around (-15, 10) it lies wholly
    // left of the image, giving a null rectangle.
    QTest::newRow("au milieu") << QPoint(30, 20) << QRect(15, 5, 30, 30);
    QTest::newRow("pres du coin haut gauche") << QPoint(3, 3) << QRect(0, 0, 18, 18);
    QTest::newRow("pres du coin bas droit") << QPoint(60, 45) << QRect(45, 30, 19, 18);
    QTest::newRow("juste hors de l'image") << QPoint(-15, 10) << QRect();
}

void TestDessinTNI::gommer()
{
    QFETCH(QPoint, centre);
    QFETCH(QRect, carre);

    const QImage fond = imageMotif({64, 48});
    QImage dessin = fond;
    // The pattern is striped with a width-4 stroke every four rows, so the drawing is changed from
    // the background and restored pixels can show.
    for (int y = 0; y < 48; y += 4)
        tracerSegment(dessin, {0, y}, {63, y}, {4, 0x0000FF, ModeCrayon::MasqueNonCrayon});
    const QImage avant = dessin;

    // gommer must return the restored square. Inside it each pixel must equal the background, and
    // outside it the drawing must stay as it was.
    QCOMPARE(DessinTNI::gommer(dessin, fond, centre), carre);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const QImage &source = carre.contains(x, y) ? fond : avant;
            if (dessin.pixel(x, y) != source.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
        }
}

QTEST_GUILESS_MAIN(TestDessinTNI)
#include "tst_dessintni.moc"
