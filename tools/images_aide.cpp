// Draws the pictures of the credits screen into resources/aide/credits/: the
// title picture and the eleven illustrations. (The faces that the keyboard
// word dictation's help shows are the dictation's own, from
// generer_images_dictees.)
//
// Called from generer_images (genererImagesAide). Everything is drawn from
// code, without randomness, so two runs give the same files. The title uses
// the French school cursive of fonts-ecolier-court.

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// Print font for the title's first line, the subtitle and the scale test in tailleLargeur; it is
// drawn in bold only for the title.
const QString kImprimerie = QStringLiteral("DejaVu Sans");
// The family name that genererImagesAide looks up in QFontDatabase; if it is absent the run only
// warns, and QFont falls back to another family, so the pictures are still written.
const QString kCursive = QStringLiteral("Ecolier_court");
// Outline colour shared by the rabbit, the sheep and the turkey.
const QColor kContour(0x3a, 0x34, 0x30);

// Set by genererImagesAide before any drawing; ecrire prefixes every output path with it, so no
// picture may be written before that assignment.
QString g_racine;

using Dessin = std::function<void(QPainter &)>;

// Round joins and caps keep thick outlines from showing sharp points where path segments meet and
// at line ends.
QPen trait(QColor c, qreal largeur)
{
    QPen pen(c, largeur);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

QFont police(const QString &famille, qreal pixels, bool gras = false)
{
    QFont f(famille);
    // setPixelSize takes an int, so the size is rounded and kept at least 1; e.g. 39.5 from
    // tailleLargeur becomes 40.
    f.setPixelSize(qMax(1, qRound(pixels)));
    f.setBold(gras);
    f.setHintingPreference(QFont::PreferNoHinting);
    // Pupils read letter by letter: a letter spacing other than zero keeps
    // the shaper from joining letters into ligatures.
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.01);
    return f;
}

void ecrire(const QImage &im, const QString &relatif)
{
    const QString chemin = g_racine + QStringLiteral("/resources/aide/") + relatif;
    // Creates the parent folders (such as resources/aide/credits) first; a failed save ends the
    // whole process with status 1 instead of going on with a file missing.
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    if (!im.save(chemin, "PNG")) {
        std::fprintf(stderr, "images_aide: écriture impossible de %s\n", qPrintable(chemin));
        std::exit(1);
    }
}

// A picture with an alpha channel, drawn at its final size.
void imageAlpha(const QString &nom, int l, int h, const Dessin &d)
{
    // Painted in the premultiplied format and converted to plain ARGB32 only when saved, so the
    // transparent background and antialiased edges keep their alpha in the PNG.
    QImage im(l, h, QImage::Format_ARGB32_Premultiplied);
    im.fill(Qt::transparent);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    d(p);
    p.end();
    ecrire(im.convertToFormat(QImage::Format_ARGB32), nom);
}

// An opaque picture on white, stored with a 256-colour palette.
void image8Bits(const QString &nom, int l, int h, const Dessin &d)
{
    // Painted first in 32-bit colour on white; the palette is only made when the finished picture
    // is converted.
    QImage im(l, h, QImage::Format_RGB32);
    im.fill(Qt::white);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    d(p);
    p.end();
    // ThresholdDither maps each pixel to its nearest palette colour, and AvoidDither allows
    // dithering only when the picture has more colours than the 256-entry table holds.
    ecrire(im.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither), nom);
}

void sol(QPainter &p, QRectF r)
{
    // Leaves the pen at NoPen, so the drawing functions set their own pen again after calling sol.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9c, 0xd6, 0x7a));
    p.drawEllipse(r);
}

void oeil(QPainter &p, QPointF c, qreal r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1c, 0x1c, 0x1c));
    // The pupil is 15% taller than wide; the white highlight sits up and to the right, e.g. with r
    // = 4 it is 1.4 px right and 1.6 px up, with radius 1.4. It leaves the brush white.
    p.drawEllipse(c, r, r * 1.15);
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(r * 0.35, -r * 0.4), r * 0.35, r * 0.35);
}

// ---------------------------------------------------------------- title

// School ruled lines (Seyès) under the cursive line.
void lignesSeyes(QPainter &p, QRectF zone, qreal pas)
{
    // A thin rule every pas pixels, then a thick rule every 4 × pas; the +0.1 keeps the last rule
    // despite rounding in the repeated additions. With the title's zone (top 76, height 72, pas 8)
    // there are thin rules at 76, 84 … 148 and thick ones at 76, 108, 140.
    p.setPen(trait(QColor(0xb4, 0xc8, 0xf0), 0.8));
    for (qreal y = zone.top(); y <= zone.bottom() + 0.1; y += pas)
        p.drawLine(QPointF(zone.left(), y), QPointF(zone.right(), y));
    p.setPen(trait(QColor(0x78, 0x96, 0xdc), 1.2));
    for (qreal y = zone.top(); y <= zone.bottom() + 0.1; y += pas * 4)
        p.drawLine(QPointF(zone.left(), y), QPointF(zone.right(), y));
    p.setPen(trait(QColor(0xe0, 0x6a, 0x6a), 1.2));
    // The red margin line stands 14 px in from the left and runs 6 px past the top and bottom of
    // the zone.
    p.drawLine(QPointF(zone.left() + 14, zone.top() - 6), QPointF(zone.left() + 14, zone.bottom() + 6));
}

// The largest pixel size at which the text fits the width.
qreal tailleLargeur(const QString &famille, const QString &texte, qreal largeur, bool gras, qreal maxi)
{
    // Starts at maxi and shrinks in half-pixel steps until the text's advance fits. It returns
    // maxi at once if the text already fits, and stops at 8 even if the text is still too wide.
    qreal t = maxi;
    while (t > 8 && QFontMetricsF(police(famille, t, gras)).horizontalAdvance(texte) > largeur)
        t -= 0.5;
    return t;
}

void texteCentre(QPainter &p, const QFont &f, QColor c, qreal cx, qreal base, const QString &texte)
{
    p.setFont(f);
    p.setPen(c);
    // Centres on cx using the measured advance; base is the baseline, not the top of the text.
    p.drawText(QPointF(cx - QFontMetricsF(f).horizontalAdvance(texte) / 2, base), texte);
}

void titre()
{
    image8Bits(QStringLiteral("credits/titre.png"), 400, 268, [](QPainter &p) {
        const QRectF cadre(4, 4, 392, 260);
        p.setPen(trait(QColor(0x2a, 0x4c, 0xa8), 3));
        p.setBrush(QColor(0xfb, 0xfa, 0xf4));
        // A 392 × 260 frame inset 4 px in the 400 × 268 picture, so the 3 px border is not cut off
        // at the edges.
        p.drawRoundedRect(cadre, 18, 18);

        const QString nom = QStringLiteral("Lecture et écriture");
        // The title is at most 40 px and is shrunk until it fits 340 px of the frame's width.
        const QFont imprimerie = police(kImprimerie, tailleLargeur(kImprimerie, nom, 340, true, 40), true);
        texteCentre(p, imprimerie, QColor(0x1c, 0x2a, 0x58), 200, 56, nom);

        // The same name in the cursive the pupils learn, on ruled paper.
        lignesSeyes(p, QRectF(24, 76, 352, 72), 8);
        const QFont cursive = police(kCursive, tailleLargeur(kCursive, nom, 320, false, 60));
        // Baseline at 76 + 48 = 124, two thin rules below the thick rule at 108, inside the ruled
        // zone that runs from 76 to 148.
        texteCentre(p, cursive, QColor(0x18, 0x30, 0x90), 200, 76 + 6 * 8, nom);

        // The lesson number in a red badge.
        p.setPen(trait(QColor(0x90, 0x14, 0x14), 2));
        p.setBrush(QColor(0xd8, 0x2a, 0x2a));
        // The corner radius of 22 is half the badge's 44 px height, so both ends are full
        // semicircles; the text baseline at 196 lies within the badge's 162–206 span.
        p.drawRoundedRect(QRectF(120, 162, 160, 44), 22, 22);
        // Fixed at 50 px and not fitted with tailleLargeur, unlike the other lines of text.
        texteCentre(p, police(kCursive, 50), Qt::white, 200, 196, QStringLiteral("leçon 16"));

        const QString sous = QStringLiteral("lire, écouter et écrire au tableau");
        const QFont petite = police(kImprimerie, tailleLargeur(kImprimerie, sous, 330, false, 17));
        texteCentre(p, petite, QColor(0x40, 0x40, 0x48), 200, 238, sous);
    });
}

// ---------------------------------------------------------------- PNG illustrations

// A fish on a plate ("un poisson").
void poisson()
{
    imageAlpha(QStringLiteral("credits/poisson.png"), 200, 82, [](QPainter &p) {
        p.setPen(trait(QColor(0x8a, 0x8a, 0x96), 2));
        p.setBrush(QColor(0xf4, 0xf4, 0xfa));
        p.drawEllipse(QRectF(4, 30, 192, 48));
        p.setBrush(QColor(0xe4, 0xe6, 0xf0));
        p.drawEllipse(QRectF(26, 38, 148, 32));
        // The upper and lower cubics both run between (40,40) and (150,40); their midpoints fall
        // at y = 16 and y = 62.5, and the gradient from 14 to 64 spans that height.
        QPainterPath corps;
        corps.moveTo(40, 40);
        corps.cubicTo(70, 8, 130, 8, 150, 40);
        corps.cubicTo(130, 70, 70, 70, 40, 40);
        QLinearGradient g(0, 14, 0, 64);
        g.setColorAt(0, QColor(0x3a, 0x8c, 0xd8));
        g.setColorAt(1, QColor(0xa8, 0xd8, 0xf4));
        p.setPen(trait(QColor(0x1c, 0x4a, 0x80), 2));
        p.setBrush(g);
        p.drawPath(corps);
        // The tail uses the same pen and gradient as the body and starts at the body's right tip
        // (150,40).
        p.drawPolygon(QPolygonF({QPointF(150, 40), QPointF(178, 20), QPointF(172, 40), QPointF(178, 60)}));
        oeil(p, QPointF(62, 34), 4);
        p.setPen(trait(QColor(0x1c, 0x4a, 0x80), 1.4));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 3; ++i)
            p.drawArc(QRectF(84 + i * 16, 26, 18, 28), 120 * 16, 120 * 16);
        // a lemon slice beside it
        p.setPen(trait(QColor(0xc0, 0xa0, 0x10), 1.5));
        p.setBrush(QColor(0xff, 0xe8, 0x40));
        // A pie from 0° to 180° is the upper half of the ellipse, so the slice rests on its flat
        // side.
        p.drawPie(QRectF(150, 48, 30, 26), 0, 180 * 16);
    });
}

// A classroom poster of the two sounds of the lesson.
void affiche()
{
    imageAlpha(QStringLiteral("credits/affiche.png"), 100, 138, [](QPainter &p) {
        p.setPen(trait(QColor(0x60, 0x50, 0x40), 2));
        p.setBrush(QColor(0xff, 0xfb, 0xe8));
        p.drawRect(QRectF(6, 10, 88, 124));
        p.setBrush(QColor(0xd8, 0x2a, 0x2a));
        // The red pin is centred on y = 8 with radius 5, so it overlaps the poster's top edge at y
        // = 10.
        p.drawEllipse(QPointF(50, 8), 5, 5);
        const QFont f = police(kCursive, 66);
        texteCentre(p, f, QColor(0xd2, 0x1f, 0x1f), 50, 62, QStringLiteral("on"));
        texteCentre(p, f, QColor(0x1f, 0x4f, 0xd2), 50, 112, QStringLiteral("in"));
        p.setPen(trait(QColor(0xc0, 0xb0, 0x90), 1));
        p.drawLine(QPointF(16, 76), QPointF(84, 76));
    });
}

// ---------------------------------------------------------------- 8-bit illustrations

void lapin(QPainter &p, qreal l, qreal h)
{
    // Each illustration is drawn in a fixed design space (here 100 × 92) and scaled to the box it
    // is given; with the sizes in genererImagesAide's table every factor is 1.
    p.scale(l / 100, h / 92);
    sol(p, QRectF(6, 76, 88, 14));
    const QPen c = trait(kContour, 1.6);
    const QColor poil(0xd8, 0xcc, 0xc0), rose(0xf4, 0xa6, 0xb6);
    p.setPen(c);
    p.setBrush(poil);
    p.drawEllipse(QRectF(36, 46, 46, 36));
    p.drawEllipse(QRectF(76, 58, 12, 12));
    // For each ear, the outlined fur shape is drawn first, then its inner pink part without a pen.
    for (qreal x : {30.0, 44.0}) {
        p.setPen(c);
        p.setBrush(poil);
        p.drawEllipse(QRectF(x - 6, 4, 12, 32));
        p.setPen(Qt::NoPen);
        p.setBrush(rose);
        p.drawEllipse(QRectF(x - 3, 8, 6, 24));
    }
    p.setPen(c);
    p.setBrush(poil);
    // The head is drawn after the ears, so it covers their lower ends.
    p.drawEllipse(QRectF(20, 28, 36, 32));
    oeil(p, QPointF(32, 40), 2.6);
    oeil(p, QPointF(44, 40), 2.6);
    p.setBrush(QColor(0xe0, 0x60, 0x80));
    p.drawEllipse(QPointF(38, 48), 2.6, 2);
}

void mouton(QPainter &p, qreal l, qreal h)
{
    p.scale(l / 100, h / 91);
    sol(p, QRectF(4, 76, 92, 13));
    p.setPen(trait(kContour, 1.4));
    p.setBrush(QColor(0x3a, 0x34, 0x34));
    // The legs are drawn before the fleece, which covers their tops.
    for (qreal x : {24.0, 36.0, 58.0, 70.0})
        p.drawRoundedRect(QRectF(x, 56, 7, 24), 3, 3);
    p.setBrush(QColor(0xfa, 0xfa, 0xf6));
    const QPointF centre(48, 46);
    // Twelve puffs sit at 30° steps on a 30 × 16 ellipse around (48,46); e.g. i = 3 gives a = π/2
    // and a puff at (48,62).
    for (int i = 0; i < 12; ++i) {
        const qreal a = 2 * M_PI * i / 12;
        p.drawEllipse(centre + QPointF(qCos(a) * 30, qSin(a) * 16), 10, 10);
    }
    p.setPen(Qt::NoPen);
    // A pen-less fill drawn over the centre hides the inner outlines of the puffs, leaving only
    // the scalloped outer edge; the brush is still the fleece colour.
    p.drawEllipse(centre, 31, 17);
    p.setPen(trait(kContour, 1.4));
    p.setBrush(QColor(0x3a, 0x34, 0x34));
    p.drawEllipse(QRectF(70, 24, 24, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(77, 36), 3.4, 3.4);
    p.drawEllipse(QPointF(87, 36), 3.4, 3.4);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(78, 37), 1.6, 1.6);
    p.drawEllipse(QPointF(88, 37), 1.6, 1.6);
}

void dindon(QPainter &p, qreal l, qreal h)
{
    p.scale(l / 150, h / 113);
    sol(p, QRectF(10, 94, 130, 16));
    // tail feathers in a fan
    const QColor plumes[] = {QColor(0x8a, 0x4a, 0x20), QColor(0xc8, 0x7a, 0x2a), QColor(0x6a, 0x3a, 0x1a)};
    p.setPen(trait(kContour, 1.4));
    // Nine feathers are rotated about (62,70) from −80° to +80° in 20° steps. Each ellipse reaches
    // upward from the pivot, so together they fan out. save and restore undo each feather's
    // translate and rotate, and the colours cycle through the three entries.
    for (int i = 0; i < 9; ++i) {
        p.save();
        p.translate(62, 70);
        p.rotate(-80 + i * 20);
        p.setBrush(plumes[i % 3]);
        p.drawEllipse(QRectF(-9, -64, 18, 60));
        p.restore();
    }
    p.setBrush(QColor(0x5a, 0x36, 0x1c));
    // The body is drawn after the feathers, covering their bases.
    p.drawEllipse(QRectF(40, 50, 50, 44));
    p.setPen(trait(QColor(0xc8, 0x90, 0x20), 2));
    p.drawLine(QPointF(56, 92), QPointF(54, 104));
    p.drawLine(QPointF(72, 92), QPointF(74, 104));
    p.setPen(trait(kContour, 1.4));
    p.setBrush(QColor(0x9c, 0xb4, 0xd8));
    p.drawEllipse(QRectF(84, 34, 22, 34));
    p.setBrush(QColor(0xd8, 0x2a, 0x2a));
    p.drawEllipse(QRectF(100, 50, 8, 16));
    p.setBrush(QColor(0xf0, 0xb0, 0x20));
    p.drawPolygon(QPolygonF({QPointF(104, 42), QPointF(114, 46), QPointF(104, 48)}));
    oeil(p, QPointF(96, 42), 2.4);
}

void melon(QPainter &p, qreal l, qreal h)
{
    p.scale(l / 100, h / 79);
    // The centre of the gradient lies up and to the left of the melon's centre (41,41), so that
    // side of the melon is the lightest.
    QRadialGradient g(QPointF(40, 34), 50);
    g.setColorAt(0, QColor(0xd8, 0xe8, 0x9c));
    g.setColorAt(1, QColor(0x7a, 0xa0, 0x40));
    p.setPen(trait(QColor(0x4a, 0x66, 0x20), 1.6));
    p.setBrush(g);
    p.drawEllipse(QRectF(6, 10, 70, 62));
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i < 4; ++i)
        p.drawArc(QRectF(6 + i * 12, 10, 70 - i * 24, 62), 90 * 16, 180 * 16);
    // a slice with its orange flesh
    p.setPen(trait(QColor(0x4a, 0x66, 0x20), 1.6));
    p.setBrush(QColor(0xff, 0xa0, 0x48));
    p.drawPie(QRectF(54, 30, 42, 44), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xe8, 0xb0));
    // Four seeds spaced 7 px apart along y = 46 on the slice's flesh.
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(65 + i * 7, 46), 1.6, 2.6);
}

void poussin(QPainter &p, qreal l, qreal h)
{
    p.scale(l / 100, h / 91);
    sol(p, QRectF(8, 76, 84, 13));
    p.setPen(trait(QColor(0x9a, 0x7a, 0x10), 1.6));
    p.setBrush(QColor(0xff, 0xe0, 0x3a));
    p.drawEllipse(QRectF(24, 40, 52, 42));
    // The head is drawn after the body, so it covers the top of the body's outline.
    p.drawEllipse(QRectF(34, 12, 34, 34));
    p.setBrush(QColor(0xf8, 0xc8, 0x20));
    p.drawEllipse(QRectF(28, 52, 22, 16));
    p.setBrush(QColor(0xf0, 0x80, 0x10));
    p.drawPolygon(QPolygonF({QPointF(66, 28), QPointF(76, 31), QPointF(66, 34)}));
    oeil(p, QPointF(56, 26), 2.6);
    p.setPen(trait(QColor(0xf0, 0x80, 0x10), 2));
    p.drawLine(QPointF(44, 82), QPointF(42, 88));
    p.drawLine(QPointF(58, 82), QPointF(60, 88));
}

void sapin(QPainter &p, qreal l, qreal h)
{
    p.scale(l / 100, h / 120);
    sol(p, QRectF(10, 104, 80, 14));
    p.setPen(trait(QColor(0x5a, 0x36, 0x1c), 1.4));
    p.setBrush(QColor(0x8a, 0x5a, 0x30));
    p.drawRect(QRectF(44, 90, 12, 18));
    p.setPen(trait(QColor(0x1c, 0x50, 0x24), 1.6));
    p.setBrush(QColor(0x2c, 0x8a, 0x3c));
    for (int i = 0; i < 3; ++i) {
        // Tiers from top to bottom: apex 6/30/54, base 52/72/92, half-width 20/30/40. Each later,
        // wider tier covers the base of the tier above it, and the lowest tier covers the top of
        // the trunk.
        const qreal haut = 6 + i * 24, bas = 52 + i * 20, demi = 20 + i * 10;
        p.drawPolygon(QPolygonF({QPointF(50, haut), QPointF(50 + demi, bas), QPointF(50 - demi, bas)}));
    }
    p.setPen(Qt::NoPen);
    const QColor boules[] = {QColor(0xd8, 0x2a, 0x2a), QColor(0xf0, 0xc0, 0x20), QColor(0x2a, 0x5a, 0xd8)};
    const QPointF places[] = {{44, 42}, {58, 64}, {38, 80}, {64, 88}, {50, 28}};
    // Five baubles with colours cycling through three, so the first and fourth baubles share a
    // colour.
    for (int i = 0; i < 5; ++i) {
        p.setBrush(boules[i % 3]);
        p.drawEllipse(places[i], 3.4, 3.4);
    }
}

void ballon(QPainter &p, qreal l, qreal h)
{
    p.scale(l / 100, h / 106);
    p.setPen(trait(QColor(0x55, 0x55, 0x55), 1.2));
    p.setBrush(Qt::NoBrush);
    // The string is drawn first, so the balloon and its knot cover its upper end at y = 70.
    QPainterPath ficelle;
    ficelle.moveTo(50, 70);
    ficelle.cubicTo(42, 84, 58, 92, 50, 104);
    p.drawPath(ficelle);
    QRadialGradient g(QPointF(40, 26), 40);
    g.setColorAt(0, QColor(0x8a, 0xb8, 0xff));
    g.setColorAt(1, QColor(0x18, 0x48, 0xc8));
    p.setPen(trait(QColor(0x10, 0x30, 0x80), 1.6));
    p.setBrush(g);
    p.drawEllipse(QRectF(24, 4, 52, 62));
    p.drawPolygon(QPolygonF({QPointF(50, 65), QPointF(46, 71), QPointF(54, 71)}));
    p.setPen(Qt::NoPen);
    // A white highlight with alpha 150; the 8-bit palette conversion flattens it onto the colours
    // beneath it.
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QRectF(36, 14, 9, 14));
}

void citron(QPainter &p, qreal l, qreal h)
{
    p.scale(l / 100, h / 87);
    p.setPen(trait(QColor(0xa0, 0x88, 0x08), 1.6));
    p.setBrush(QColor(0xff, 0xe4, 0x30));
    p.drawEllipse(QRectF(8, 22, 62, 46));
    p.drawEllipse(QRectF(64, 40, 8, 10));
    p.setPen(trait(QColor(0x2a, 0x70, 0x24), 1.4));
    p.setBrush(QColor(0x4c, 0xa8, 0x3c));
    p.drawEllipse(QRectF(26, 8, 26, 12));
    // half a lemon, cut face up
    p.setPen(trait(QColor(0xa0, 0x88, 0x08), 1.6));
    p.setBrush(QColor(0xff, 0xf4, 0x9a));
    p.drawEllipse(QRectF(52, 48, 40, 34));
    p.setPen(trait(QColor(0xf0, 0xd8, 0x50), 1.2));
    for (int i = 0; i < 6; ++i) {
        const qreal a = M_PI * i / 3;
        // Six segment lines at 60° steps from the cut face's centre (72,65), with reach 15 × 13,
        // within its 20 × 17 radii.
        p.drawLine(QPointF(72, 65), QPointF(72 + qCos(a) * 15, 65 + qSin(a) * 13));
    }
}

} // namespace

void genererImagesAide(const QString &racine)
{
    // Must come before any drawing, because ecrire reads it for every file.
    g_racine = racine;
    if (!QFontDatabase::families().contains(kCursive))
        std::fprintf(stderr, "images_aide: attention, police %s absente (fonts-ecolier-court)\n",
                     qPrintable(kCursive));

    titre();
    poisson();
    affiche();
    // name, size of its box on the credits screen, drawing
    const struct
    {
        const char *nom;
        int l, h;
        void (*dessin)(QPainter &, qreal, qreal);
    } illustrations[] = {
        {"lapin", 100, 92, lapin},    {"mouton", 100, 91, mouton}, {"dindon", 150, 113, dindon},
        {"melon", 100, 79, melon},    {"poussin", 100, 91, poussin}, {"sapin", 100, 120, sapin},
        {"ballon", 100, 106, ballon}, {"citron", 100, 87, citron},
    };
    for (const auto &i : illustrations)
        image8Bits(QStringLiteral("credits/%1.png").arg(QLatin1String(i.nom)), i.l, i.h,
                   [&i](QPainter &p) { i.dessin(p, i.l, i.h); });
}
