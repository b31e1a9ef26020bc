// Draws the lesson's button pictures and whiteboard cursors.
//
//   generer_images <racine du dépôt>
//
// Writes resources/images/*.png, resources/curseurs/*.png and
// resources/images.qrc. Everything is drawn from code and from the lesson's
// data files, with no randomness and no dates, so that two runs give the
// same files.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <QTextStream>
#include <QtMath>

#include <cstdio>
#include <functional>

#include "core/Fichiers.h"
#include "generer_lettres.h"

namespace {

// Every text in these images is set in this one family; main only warns when it is missing, so the
// drawing then goes on with whatever face Qt substitutes and the sizes fitted below change with
// it.
const QString kPolice = QStringLiteral("DejaVu Sans");

const QColor kTrait(0x20, 0x20, 0x28);        // dark outline of every glyph
const QColor kRougeOn(0xd2, 0x1f, 0x1f);      // grapheme "on"
const QColor kBleuIn(0x1f, 0x4f, 0xd2);       // grapheme "in"
const QColor kEncre(0x1a, 0x1a, 0x1a);

// Absolute repository root, set once in main before any drawing; every read and write path in this
// file is built from it.
QString racine;
// Each enregistrer call appends here, and ecrireQrc lists exactly these entries, so the .qrc only
// names files written during this run.
QStringList ecrits; // paths relative to resources/, for the .qrc

// ---------------------------------------------------------------- files

// Lines of a lesson data file, trimmed, empty ones left out.
QStringList lireItems(const QString &nom)
{
    // Data files live under <racine>/textes; an unreadable file stops the whole run with status 1
    // rather than drawing a grid with no items.
    QFile f(racine + QStringLiteral("/textes/") + nom);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "generer_images: %s illisible\n", qPrintable(f.fileName()));
        std::exit(1);
    }
    QStringList items;
    // The data files are decoded as Windows-1252 and split on '\n' only; trimmed() then also
    // removes any '\r' left from CRLF line ends.
    const QString texte = decoderWindows1252(f.readAll());
    for (const QString &l : texte.split(QLatin1Char('\n'))) {
        const QString t = l.trimmed();
        if (!t.isEmpty())
            items << t;
    }
    return items;
}

QImage nouvelle(int l, int h, QColor fond = Qt::transparent)
{
    // Premultiplied ARGB is the format QPainter draws into fastest; enregistrer converts to
    // straight ARGB before saving.
    QImage im(l, h, QImage::Format_ARGB32_Premultiplied);
    im.fill(fond);
    return im;
}

void enregistrer(const QImage &im, const QString &relatif)
{
    const QString chemin = racine + QStringLiteral("/resources/") + relatif;
    // Creates the subfolder (images/, curseurs/ …) on first use so a fresh checkout needs no
    // prepared tree.
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    // Straight ARGB keeps the PNG free of premultiplication rounding.
    if (!im.convertToFormat(QImage::Format_ARGB32).save(chemin, "PNG")) {
        std::fprintf(stderr, "generer_images: écriture impossible de %s\n", qPrintable(chemin));
        std::exit(1);
    }
    ecrits << relatif;
}

void ecrireQrc()
{
    // Sorting makes the .qrc independent of the order in which images were drawn, keeping two runs
    // byte-identical.
    ecrits.sort();
    QFile f(racine + QStringLiteral("/resources/images.qrc"));
    // Truncate rewrites the whole list each run; a failure here exits with status 1 like any other
    // write failure.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "generer_images: écriture impossible de images.qrc\n");
        std::exit(1);
    }
    QTextStream o(&f);
    o << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const QString &e : std::as_const(ecrits))
        o << "    <file>" << e << "</file>\n";
    o << "</qresource>\n</RCC>\n";
}

// ---------------------------------------------------------------- helpers

QFont police(qreal pixels, bool gras = false)
{
    QFont f(kPolice);
    // Sizes arrive as reals from tailleAjustee; they are rounded and clamped to at least 1 pixel
    // because QFont needs a positive integer pixel size.
    f.setPixelSize(qMax(1, qRound(pixels)));
    f.setBold(gras);
    // Asking for no hinting keeps glyph outlines and advances unsnapped to the pixel grid, so
    // measured widths follow the requested size.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void lisser(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QPen stylo(QColor c, qreal largeur)
{
    // Round joins and caps soften the corners of every outline drawn with this pen; crayonLocal
    // overrides the join to keep the pencil tip sharp.
    QPen pen(c, largeur);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

bool voyelle(QChar c)
{
    // Accented vowels count too, so a grapheme followed by "é" or "è" is treated as followed by a
    // vowel.
    return QStringLiteral("aeiouyéèêëàâîïôûùAEIOUYÉÈÊ").contains(c);
}

// Splits a text into runs, each with its colour: the nasal graphemes "on"
// and "in" stand out the way the class reads them on the textbook page.
struct Morceau { QString texte; QColor couleur; };

// Walks the text one position at a time, gathering ordinary characters into a run and emitting a
// two-letter coloured run when a nasal is found, so runs keep the text's order.
QList<Morceau> morceaux(const QString &t, QColor normal)
{
    QList<Morceau> r;
    QString courant;
    int i = 0;
    while (i < t.size()) {
        // Lower-casing only the test keeps the original case in the emitted run, so "On" stays
        // "On" but is still coloured.
        const QString deux = t.mid(i, 2).toLower();
        // A pair is nasal only at the end of the text or before a consonant other than n or m, and
        // "in" after a, e or o is left alone. In "ronronne" the first "on" (before r) turns red,
        // the second (before n) stays black; "Minus" stays black because "in" is followed by a
        // vowel; "lapin" gets a blue "in".
        const bool nasal = (deux == QLatin1String("on") || deux == QLatin1String("in"))
                && (i + 2 >= t.size() || (!voyelle(t[i + 2]) && t[i + 2] != QLatin1Char('n')
                                          && t[i + 2] != QLatin1Char('m')))
                && !(deux == QLatin1String("in") && i > 0 && QStringLiteral("aeo").contains(t[i - 1].toLower()));
        // On a match the pending plain run is flushed first so the coloured grapheme lands between
        // its neighbours, then the walk skips both letters.
        if (nasal) {
            if (!courant.isEmpty())
                r << Morceau{courant, normal};
            courant.clear();
            r << Morceau{t.mid(i, 2), deux == QLatin1String("on") ? kRougeOn : kBleuIn};
            i += 2;
        } else {
            courant += t[i++];
        }
    }
    // Text after the last grapheme, or the whole text when none is found, ends in one plain run;
    // an empty text gives no runs at all.
    if (!courant.isEmpty())
        r << Morceau{courant, normal};
    return r;
}

// Draws text with coloured graphemes, its baseline starting at x, y.
void texteColore(QPainter &p, qreal x, qreal y, const QString &t, const QFont &f, QColor normal)
{
    p.setFont(f);
    const QFontMetricsF m(f);
    // Each run starts where the previous one's advance ended, so the pieces sit together as one
    // line in their separate colours.
    for (const Morceau &c : morceaux(t, normal)) {
        p.setPen(c.couleur);
        p.drawText(QPointF(x, y), c.texte);
        x += m.horizontalAdvance(c.texte);
    }
}

// Largest pixel size at which every text fits the given width and height.
qreal tailleAjustee(const QStringList &textes, qreal largeur, qreal hauteur, bool gras,
                    qreal maxi = 200)
{
    // Counts down one pixel at a time from maxi and stops at the first size where the line height
    // (ascent plus descent) fits the height and every text fits the width.
    qreal t = maxi;
    // The loop never goes below 6: if nothing fits, 6 is returned anyway, so callers always get a
    // usable size.
    while (t > 6) {
        const QFontMetricsF m(police(t, gras));
        bool ok = m.ascent() + m.descent() <= hauteur;
        for (const QString &s : textes)
            ok = ok && m.horizontalAdvance(s) <= largeur;
        if (ok)
            break;
        t -= 1;
    }
    return t;
}

void fondPanneau(QPainter &p, QRectF r, QColor fond, QColor bord, qreal rayon = 14)
{
    p.setPen(stylo(bord, 3));
    p.setBrush(fond);
    // The 3-pixel pen straddles its path, so insetting the rectangle by half the pen width (1.5)
    // keeps the whole border inside r.
    p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), rayon, rayon);
}

// A pencil whose point is at the origin and whose body runs along +x.
void crayonLocal(QPainter &p, qreal longueur, qreal largeur, bool couleurs, qreal trait)
{
    // Proportions along the length: cone 0 to 28%, body to 84%, ferrule 6%, rubber 10%, ending
    // exactly at the length. For the edit button's 21-pixel pencil the cone ends at 5.88, the body
    // at 17.64, the ferrule at 18.9 and the rubber at 21.
    const qreal h = largeur / 2;
    const qreal pointe = longueur * 0.28;
    const qreal virole = longueur * 0.84;
    QPen pen = stylo(couleurs ? kTrait : Qt::black, trait);
    // A miter join keeps the point a sharp corner instead of the rounded joins stylo sets.
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    // wood cone
    p.setBrush(couleurs ? QColor(0xf1, 0xc2, 0x8b) : QColor(Qt::white));
    // Drawn before the body so the body's left edge covers the cone's base line.
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(pointe, -h), QPointF(pointe, h)}));
    // lead
    if (couleurs) {
        p.setBrush(QColor(0x33, 0x33, 0x33));
        // The lead is a small cone covering the first 35% of the wood cone's length and width,
        // sharing its tip.
        p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(pointe * 0.35, -h * 0.35),
                                 QPointF(pointe * 0.35, h * 0.35)}));
    }
    // body
    p.setBrush(couleurs ? QColor(0xf5, 0xc5, 0x18) : QColor(Qt::white));
    // Without colours every part is white with a black outline, which is what the two-colour STYL
    // cursor needs.
    p.drawRect(QRectF(pointe, -h, virole - pointe, largeur));
    // ferrule and rubber
    p.setBrush(couleurs ? QColor(0xb0, 0xb0, 0xb8) : QColor(Qt::white));
    p.drawRect(QRectF(virole, -h, longueur * 0.06, largeur));
    p.setBrush(couleurs ? QColor(0xf0, 0x8a, 0xa0) : QColor(Qt::white));
    p.drawRect(QRectF(virole + longueur * 0.06, -h, longueur * 0.10, largeur));
}

// ---------------------------------------------------------------- buttons (35 x 40)

using Dessin = std::function<void(QPainter &)>;

void bouton(const QString &nom, int l, int h, const Dessin &d)
{
    // Transparent background: only what the drawing paints shows on the button.
    QImage im = nouvelle(l, h);
    QPainter p(&im);
    lisser(p);
    d(p);
    // The painter is ended before saving so all its drawing is in the image when it is converted.
    p.end();
    enregistrer(im, QStringLiteral("images/") + nom);
}

void boutons()
{
    bouton(QStringLiteral("sortie.png"), 35, 40, [](QPainter &p) {
        // door frame and open door, then the arrow leaving through it
        p.setPen(stylo(kTrait, 1.6));
        p.setBrush(QColor(0x5a, 0x3a, 0x22));
        p.drawRect(QRectF(4.5, 7.5, 16, 26));
        p.setBrush(QColor(0xc9, 0x8a, 0x4b));
        // A quadrilateral slanting out from the frame's left edge stands for the door opened
        // towards the viewer.
        p.drawPolygon(QPolygonF({QPointF(4.5, 7.5), QPointF(13, 10.5), QPointF(13, 36.5),
                                 QPointF(4.5, 33.5)}));
        p.setBrush(kTrait);
        p.drawEllipse(QPointF(11, 22), 1.1, 1.1);
        QPainterPath fleche;
        fleche.moveTo(14, 18);
        fleche.lineTo(24, 18);
        fleche.lineTo(24, 13);
        fleche.lineTo(32.5, 21);
        fleche.lineTo(24, 29);
        fleche.lineTo(24, 24);
        fleche.lineTo(14, 24);
        fleche.closeSubpath();
        p.setPen(stylo(QColor(0x70, 0x08, 0x08), 1.5));
        p.setBrush(QColor(0xe0, 0x22, 0x22));
        p.drawPath(fleche);
    });

    bouton(QStringLiteral("reduire.png"), 35, 40, [](QPainter &p) {
        // Downward arrow from y 6 to its tip at 26, landing on the dark bar drawn at y 29.5.
        QPainterPath fleche;
        fleche.moveTo(14, 6);
        fleche.lineTo(21, 6);
        fleche.lineTo(21, 16);
        fleche.lineTo(27, 16);
        fleche.lineTo(17.5, 26);
        fleche.lineTo(8, 16);
        fleche.lineTo(14, 16);
        fleche.closeSubpath();
        p.setPen(stylo(kTrait, 1.5));
        p.setBrush(QColor(0x2f, 0x6f, 0xd0));
        p.drawPath(fleche);
        p.setBrush(kTrait);
        p.drawRoundedRect(QRectF(5, 29.5, 25, 4.5), 1.5, 1.5);
    });

    bouton(QStringLiteral("aide.png"), 35, 40, [](QPainter &p) {
        // The highlight centre sits up and left of the disc's centre, lightening that side.
        QRadialGradient g(QPointF(14, 16), 16);
        g.setColorAt(0, QColor(0x5a, 0x9c, 0xf0));
        g.setColorAt(1, QColor(0x1a, 0x56, 0xb8));
        p.setPen(stylo(QColor(0x0c, 0x2c, 0x66), 1.5));
        p.setBrush(g);
        p.drawEllipse(QPointF(17.5, 20), 13, 13);
        p.setPen(Qt::white);
        p.setFont(police(20, true));
        // The 26 x 26 text box centred on 17.5, 20 matches the disc's centre, so the "?" is
        // centred in the circle.
        p.drawText(QRectF(4.5, 7, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
    });

    bouton(QStringLiteral("retour.png"), 35, 40, [](QPainter &p) {
        // a U-turn arrow: back to the page before
        QPainterPath chemin;
        chemin.moveTo(12, 14);
        chemin.lineTo(22, 14);
        chemin.cubicTo(31, 14, 31, 31, 22, 31);
        chemin.lineTo(13, 31);
        // The stroker turns the centre line into a 6-pixel-wide outline that can be filled and
        // outlined like any shape.
        QPainterPathStroker s;
        s.setWidth(6);
        s.setCapStyle(Qt::FlatCap);
        s.setJoinStyle(Qt::RoundJoin);
        QPainterPath corps = s.createStroke(chemin);
        QPainterPath tete;
        tete.moveTo(2.5, 14);
        tete.lineTo(13, 5);
        // The head's base at x 13 overlaps the shaft starting at x 12, so the union leaves no gap
        // between them.
        tete.lineTo(13, 23);
        tete.closeSubpath();
        // Uniting and simplifying gives one outline, so the dark pen draws no seam where head and
        // shaft meet.
        const QPainterPath forme = corps.united(tete).simplified();
        p.setPen(stylo(QColor(0x0f, 0x4a, 0x1c), 1.5));
        p.setBrush(QColor(0x2e, 0xa8, 0x44));
        p.drawPath(forme);
    });

    // Returns a drawing function fixed to one direction, so haut.png and bas.png share the
    // gradient and outline code.
    const auto triangle = [](bool versLeHaut) {
        return [versLeHaut](QPainter &p) {
            QPolygonF t = versLeHaut
                    ? QPolygonF({QPointF(17.5, 8), QPointF(31, 31), QPointF(4, 31)})
                    : QPolygonF({QPointF(4, 9), QPointF(31, 9), QPointF(17.5, 32)});
            // The gradient spans y 8 to 32, covering both the upward triangle (8 to 31) and the
            // downward one (9 to 32).
            QLinearGradient g(0, 8, 0, 32);
            g.setColorAt(0, QColor(0x5a, 0x9c, 0xf0));
            g.setColorAt(1, QColor(0x1a, 0x56, 0xb8));
            p.setPen(stylo(QColor(0x0c, 0x2c, 0x66), 1.6));
            p.setBrush(g);
            p.drawPolygon(t);
        };
    };
    bouton(QStringLiteral("haut.png"), 35, 40, triangle(true));
    bouton(QStringLiteral("bas.png"), 35, 40, triangle(false));

    bouton(QStringLiteral("edit.png"), 35, 40, [](QPainter &p) {
        // the whiteboard, then the pencil writing on it
        p.setPen(stylo(QColor(0x6b, 0x4a, 0x2a), 2));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 9, 24, 19));
        p.setPen(stylo(QColor(0x6b, 0x4a, 0x2a), 2));
        p.drawLine(QPointF(9, 28), QPointF(6, 35));
        p.drawLine(QPointF(21, 28), QPointF(24, 35));
        p.setPen(stylo(QColor(0x2f, 0x6f, 0xd0), 1.4));
        p.drawLine(QPointF(7, 15), QPointF(17, 15));
        p.drawLine(QPointF(7, 20), QPointF(14, 20));
        p.save();
        // The pencil's point is put at 17, 25 on the board and rotated -50 degrees so its body
        // runs up and to the right.
        p.translate(17, 25);
        p.rotate(-50);
        crayonLocal(p, 21, 6, true, 1);
        p.restore();
    });

    bouton(QStringLiteral("param.png"), 35, 40, [](QPainter &p) {
        const QPointF c(17.5, 20);
        const int dents = 8;
        // Teeth reach radius 13 and the rim between them sits at 9.5.
        const qreal rExt = 13, rInt = 9.5;
        QPolygonF roue;
        for (int i = 0; i < dents; ++i) {
            const qreal a = 2 * M_PI * i / dents;
            const qreal pas = 2 * M_PI / dents;
            // Each tooth spans four points: rim at ±30% of the 45-degree step and tip at ±17%, so
            // a tooth's top is narrower than its base, leaving the rim between neighbouring teeth.
            const qreal angles[4] = {a - pas * 0.30, a - pas * 0.17, a + pas * 0.17, a + pas * 0.30};
            const qreal rayons[4] = {rInt, rExt, rExt, rInt};
            for (int k = 0; k < 4; ++k)
                roue << c + QPointF(qCos(angles[k]) * rayons[k], qSin(angles[k]) * rayons[k]);
        }
        QPainterPath forme;
        forme.addPolygon(roue);
        forme.closeSubpath();
        QPainterPath trou;
        trou.addEllipse(c, 4, 4);
        // Subtracting the 4-pixel circle makes a real hole, so the transparent background shows
        // through the gear's centre.
        forme = forme.subtracted(trou);
        QRadialGradient g(c, 14);
        g.setColorAt(0, QColor(0xb8, 0xc2, 0xcc));
        g.setColorAt(1, QColor(0x6a, 0x76, 0x84));
        p.setPen(stylo(kTrait, 1.4));
        p.setBrush(g);
        p.drawPath(forme);
    });

    bouton(QStringLiteral("app.png"), 35, 40, [](QPainter &p) {
        p.setPen(stylo(QColor(0x0b, 0x4f, 0x4a), 1.5));
        p.setBrush(QColor(0x1d, 0x9a, 0x8e));
        p.drawEllipse(QPointF(17.5, 20), 13, 13);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // Dot, stem and foot of a white "i" on the teal disc.
        p.drawEllipse(QPointF(17.5, 12.5), 2.4, 2.4);
        p.drawRoundedRect(QRectF(15.3, 16.5, 4.4, 12), 1.2, 1.2);
        p.drawRect(QRectF(13.5, 26.5, 8, 2.2));
    });

    // Twice as wide as the other buttons (74 pixels): a check mark that the stroker turns into a
    // filled 7-pixel-wide shape.
    bouton(QStringLiteral("fin_exercice.png"), 74, 40, [](QPainter &p) {
        QPainterPath coche;
        coche.moveTo(22, 21);
        coche.lineTo(33, 31);
        coche.lineTo(53, 8);
        QPainterPathStroker s;
        s.setWidth(7);
        s.setCapStyle(Qt::RoundCap);
        s.setJoinStyle(Qt::RoundJoin);
        p.setPen(stylo(QColor(0x0f, 0x4a, 0x1c), 1.5));
        p.setBrush(QColor(0x2e, 0xb8, 0x44));
        p.drawPath(s.createStroke(coche).simplified());
    });
}

// ---------------------------------------------------------------- main page

// Items in a grid on a textbook-like panel, the biggest size that fits.
void grilleItems(const QString &nom, int l, int h, const QStringList &items, bool gras)
{
    QImage im = nouvelle(l, h);
    QPainter p(&im);
    lisser(p);
    fondPanneau(p, QRectF(0, 0, l, h), QColor(0xff, 0xfb, 0xee), QColor(0xc8, 0x9b, 0x4a));

    // Items are laid out in the panel minus a 12-pixel margin on every side.
    const qreal marge = 12;
    const QRectF zone(marge, marge, l - 2 * marge, h - 2 * marge);
    int meilleuresColonnes = 1;
    qreal meilleureTaille = 0;
    // Tries every column count from 1 to the number of items and keeps the one giving the largest
    // font; the strict comparison keeps the smaller column count on a tie.
    for (int col = 1; col <= items.size(); ++col) {
        // Rows are rounded up: with 16 items, 5 columns still need 4 rows.
        const int lignes = (items.size() + col - 1) / col;
        // Each cell leaves 16 pixels of horizontal breathing room and uses 95% of its height, and
        // sizes are capped at 70. For syllabes.png the zone is 548 x 183, so 4 columns give cells
        // 121 wide and about 43 high.
        const qreal t = tailleAjustee(items, zone.width() / col - 16, zone.height() / lignes * 0.95,
                                      gras, 70);
        if (t > meilleureTaille) {
            meilleureTaille = t;
            meilleuresColonnes = col;
        }
    }
    const int col = meilleuresColonnes;
    const int lignes = (items.size() + col - 1) / col;
    const QFont f = police(meilleureTaille, gras);
    const QFontMetricsF m(f);
    // Cell width and height for the chosen grid, shared by the separators and the text placement.
    const qreal lc = zone.width() / col, hc = zone.height() / lignes;

    // faint row separators, like the lines of a reading book
    p.setPen(stylo(QColor(0xe6, 0xd6, 0xb0), 1.2));
    // Separators go only between rows, inset 6 pixels from the zone's sides.
    for (int r = 1; r < lignes; ++r)
        p.drawLine(QPointF(zone.left() + 6, zone.top() + r * hc),
                   QPointF(zone.right() - 6, zone.top() + r * hc));

    for (int i = 0; i < items.size(); ++i) {
        // Items fill the grid row by row, left to right.
        const int r = i / col, c = i % col;
        const QString &t = items[i];
        const qreal x = zone.left() + c * lc + (lc - m.horizontalAdvance(t)) / 2;
        // Places the baseline so the text box of height ascent plus descent is centred in the
        // cell: its top is at (hc − (a + d)) / 2, its baseline a below that.
        const qreal y = zone.top() + r * hc + (hc + m.ascent() - m.descent()) / 2;
        texteColore(p, x, y, t, f, kEncre);
    }
    p.end();
    enregistrer(im, QStringLiteral("images/") + nom);
}

void articulons()
{
    const int l = 804, h = 53;
    QImage im = nouvelle(l, h);
    QPainter p(&im);
    lisser(p);
    fondPanneau(p, QRectF(0, 0, l, h), QColor(0xfd, 0xf3, 0xc8), QColor(0xe0, 0xa8, 0x30), 10);
    const QString phrase = QStringLiteral("« Un malin lapin câlin pousse le poussin sur le chemin. »");
    // The phrase is fitted within 14 pixels of each side and 5 above and below, capped at 40
    // pixels.
    const qreal t = tailleAjustee({phrase}, l - 28, h - 10, false, 40);
    const QFont f = police(t);
    const QFontMetricsF m(f);
    texteColore(p, (l - m.horizontalAdvance(phrase)) / 2, (h + m.ascent() - m.descent()) / 2,
                phrase, f, kEncre);
    p.end();
    enregistrer(im, QStringLiteral("images/articulons.png"));
}

// School paper: thick blue lines at the top, middle and bottom, thin
// turquoise ones between them.
void papierEcolier(QPainter &p, int l, qreal haut, qreal milieu, qreal bas)
{
    const QPen fin = stylo(QColor(0x5c, 0xc8, 0xd0), 0.9);
    const QPen epais = stylo(QColor(0x2a, 0x4c, 0xc8), 2.2);
    // Splits the gap between two thick lines into quarters, drawing the three thin lines between
    // them; with 16, 56 and 96 these fall at 26, 36, 46 and 66, 76, 86.
    const auto intermediaires = [&](qreal a, qreal b) {
        p.setPen(fin);
        for (int k = 1; k < 4; ++k) {
            const qreal y = a + (b - a) * k / 4;
            p.drawLine(QPointF(0, y), QPointF(l, y));
        }
    };
    intermediaires(haut, milieu);
    intermediaires(milieu, bas);
    // Thick lines are drawn after the thin ones so they lie on top.
    p.setPen(epais);
    for (qreal y : {haut, milieu, bas})
        p.drawLine(QPointF(0, y), QPointF(l, y));
    // red margin line, as on an exercise book
    p.setPen(stylo(QColor(0xe0, 0x50, 0x50), 1.2));
    // The margin line runs from the top well past the bottom of any sheet drawn here, so it covers
    // the full height whatever that height is.
    p.drawLine(QPointF(8, 0), QPointF(8, 999));
}

void ecriture(const QString &nom, bool majuscule)
{
    const int l = 89, h = 112;
    QImage im = nouvelle(l, h, Qt::white);
    QPainter p(&im);
    lisser(p);
    // Heights of the three thick lines: ascenders reach the top line, small letters sit between
    // the middle and bottom lines.
    const qreal haut = 16, milieu = 56, bas = 96;
    papierEcolier(p, l, haut, milieu, bas);

    QPainterPath lettre;
    if (majuscule) {
        // joined-up capital D: stem, small loop at the foot, then the bowl
        lettre.moveTo(38, haut + 4);
        lettre.cubicTo(38, 44, 37, 72, 35, bas - 2);
        lettre.cubicTo(32, bas + 5, 18, bas + 3, 21, bas - 5);
        lettre.cubicTo(24, bas - 11, 37, bas - 3, 46, bas - 1);
        lettre.cubicTo(76, bas + 2, 84, 64, 74, 40);
        lettre.cubicTo(66, 22, 44, haut - 2, 28, haut + 4);
        lettre.cubicTo(20, haut + 8, 20, haut + 16, 27, haut + 17);
    } else {
        // joined-up small d: round bowl, tall stem, lead-out stroke
        lettre.moveTo(54, milieu + 8);
        lettre.cubicTo(46, milieu - 3, 24, milieu + 2, 24, milieu + 22);
        lettre.cubicTo(24, bas + 2, 48, bas + 2, 54, milieu + 22);
        lettre.moveTo(56, haut + 2);
        lettre.cubicTo(55, 44, 53, 76, 54, bas - 6);
        lettre.cubicTo(55, bas + 1, 64, bas, 72, bas - 8);
    }
    // A 5-pixel pen with no brush draws the letter as a handwriting stroke rather than a filled
    // shape.
    p.setPen(stylo(QColor(0x18, 0x18, 0x18), 5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(lettre);
    p.setPen(stylo(QColor(0x9a, 0x9a, 0xa4), 1));
    // The half-pixel offset puts the 1-pixel frame on pixel centres at the image's edges.
    p.drawRect(QRectF(0.5, 0.5, l - 1, h - 1));
    p.end();
    enregistrer(im, QStringLiteral("images/") + nom);
}

// A rabbit in the grass with a carrot ("un lapin").
void decoLapin()
{
    const int l = 198, h = 185;
    QImage im = nouvelle(l, h);
    QPainter p(&im);
    lisser(p);
    const QPen trait = stylo(QColor(0x4a, 0x40, 0x3a), 2.2);
    const QColor poil(0xe8, 0xe2, 0xda), rose(0xf4, 0xa6, 0xb6);

    // grass
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8c, 0xcf, 0x6a));
    // The grass is drawn first; everything after is painted over it.
    p.drawEllipse(QRectF(6, 150, 186, 34));
    p.setPen(stylo(QColor(0x4f, 0x9a, 0x3a), 2));
    for (int i = 0; i < 9; ++i) {
        const qreal x = 18 + i * 20;
        p.drawLine(QPointF(x, 166), QPointF(x - 4, 154));
        p.drawLine(QPointF(x + 4, 166), QPointF(x + 7, 152));
    }
    // body and tail
    p.setPen(trait);
    p.setBrush(poil);
    // The tail is drawn before the body so the body covers its inner half.
    p.drawEllipse(QRectF(140, 112, 24, 24));
    p.drawEllipse(QRectF(62, 92, 86, 70));
    // back foot
    p.drawEllipse(QRectF(110, 148, 40, 14));
    // ears
    for (const auto &[x, a] : {std::pair{70.0, -14.0}, std::pair{96.0, 10.0}}) {
        // Each ear is drawn around its base at x, 58 and tilted by its angle; save/restore keeps
        // that transform from reaching the head.
        p.save();
        p.translate(x, 58);
        p.rotate(a);
        p.setBrush(poil);
        p.drawEllipse(QRectF(-11, -56, 22, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(rose);
        // The pink inner ear has no outline and sits within the outer ear.
        p.drawEllipse(QRectF(-5.5, -48, 11, 44));
        p.restore();
        p.setPen(trait);
    }
    // head
    p.setBrush(poil);
    // The head comes after the ears so it hides their bases.
    p.drawEllipse(QRectF(44, 48, 72, 62));
    // front paws
    p.drawEllipse(QRectF(62, 146, 26, 14));
    p.drawEllipse(QRectF(86, 148, 26, 14));
    // face
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x22, 0x22));
    p.drawEllipse(QPointF(66, 74), 5, 6);
    p.drawEllipse(QPointF(92, 74), 5, 6);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(67.5, 72), 1.7, 1.7);
    p.drawEllipse(QPointF(93.5, 72), 1.7, 1.7);
    p.setBrush(QColor(0xf6, 0xb8, 0xc4));
    p.drawEllipse(QPointF(58, 88), 6, 4);
    p.drawEllipse(QPointF(101, 88), 6, 4);
    p.setBrush(QColor(0xe0, 0x60, 0x80));
    p.drawEllipse(QPointF(79, 86), 4.5, 3.5);
    p.setPen(stylo(QColor(0x4a, 0x40, 0x3a), 1.6));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: starting at 180 and spanning 180 draws the lower half
    // of each circle, two arcs side by side forming the mouth.
    p.drawArc(QRectF(71, 86, 8, 8), 180 * 16, 180 * 16);
    p.drawArc(QRectF(79, 86, 8, 8), 180 * 16, 180 * 16);
    p.setPen(stylo(QColor(0x6a, 0x60, 0x5a), 1));
    // Three whiskers per side fan out: their inner ends are 3 pixels apart, their outer ends 7.
    for (int k = -1; k <= 1; ++k) {
        p.drawLine(QPointF(70, 88 + k * 3), QPointF(48, 84 + k * 7));
        p.drawLine(QPointF(88, 88 + k * 3), QPointF(110, 84 + k * 7));
    }
    // carrot
    p.save();
    // The carrot is drawn in its own frame turned 40 degrees, its leaves above the origin and its
    // tip 40 pixels along.
    p.translate(44, 124);
    p.rotate(40);
    p.setPen(stylo(QColor(0x2f, 0x7a, 0x2a), 2.4));
    p.drawLine(QPointF(0, -2), QPointF(-6, -14));
    p.drawLine(QPointF(0, -2), QPointF(0, -16));
    p.drawLine(QPointF(0, -2), QPointF(6, -14));
    p.setPen(stylo(QColor(0x9a, 0x45, 0x10), 1.8));
    p.setBrush(QColor(0xf5, 0x8a, 0x1f));
    p.drawPolygon(QPolygonF({QPointF(-7, 0), QPointF(7, 0), QPointF(0, 40)}));
    p.setPen(stylo(QColor(0x9a, 0x45, 0x10), 1.2));
    p.drawLine(QPointF(-4, 10), QPointF(1, 10));
    p.drawLine(QPointF(-1, 20), QPointF(3, 20));
    p.restore();
    p.end();
    enregistrer(im, QStringLiteral("images/deco1.png"));
}

// A sheep holding the string of a red balloon ("le mouton", "le ballon").
void decoMouton()
{
    const int l = 176, h = 350;
    QImage im = nouvelle(l, h);
    QPainter p(&im);
    lisser(p);
    const QPen trait = stylo(QColor(0x4a, 0x44, 0x44), 2);

    // balloon and its string
    p.setPen(stylo(QColor(0x55, 0x55, 0x55), 1.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath ficelle;
    // The string is drawn before the balloon so the balloon covers its top end.
    ficelle.moveTo(96, 128);
    ficelle.cubicTo(84, 160, 104, 200, 96, 240);
    p.drawPath(ficelle);
    QRadialGradient g(QPointF(82, 52), 60);
    g.setColorAt(0, QColor(0xff, 0x8a, 0x8a));
    g.setColorAt(1, QColor(0xd0, 0x18, 0x18));
    p.setPen(stylo(QColor(0x80, 0x10, 0x10), 2));
    p.setBrush(g);
    p.drawEllipse(QRectF(54, 14, 84, 104));
    // The small knot triangle meets the balloon's bottom at y 117 and ends where the string
    // starts, at y 128.
    p.drawPolygon(QPolygonF({QPointF(96, 117), QPointF(90, 128), QPointF(102, 128)}));
    p.setPen(Qt::NoPen);
    // A white of alpha 150 lets the balloon's red show through the highlight.
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QRectF(72, 32, 16, 24));

    // grass
    p.setBrush(QColor(0x8c, 0xcf, 0x6a));
    p.drawEllipse(QRectF(4, 318, 168, 30));

    // legs
    p.setPen(trait);
    p.setBrush(QColor(0x3a, 0x34, 0x34));
    for (qreal x : {40.0, 62.0, 104.0, 126.0})
        p.drawRoundedRect(QRectF(x, 290, 12, 42), 4, 4);

    // fleece: a ring of round puffs over an oval
    const QPointF c(88, 268);
    const qreal rx = 66, ry = 36;
    p.setBrush(QColor(0xfa, 0xfa, 0xf6));
    const int bouffees = 14;
    // Fourteen puffs of radius 18 are spaced evenly around an ellipse 66 by 36 about the body
    // centre.
    for (int i = 0; i < bouffees; ++i) {
        const qreal a = 2 * M_PI * i / bouffees;
        p.drawEllipse(c + QPointF(qCos(a) * rx, qSin(a) * ry), 18, 18);
    }
    p.setPen(Qt::NoPen);
    // A borderless oval, slightly larger than the ring, covers the puffs' inner outlines so only
    // the scalloped outer edge remains.
    p.drawEllipse(c, rx + 2, ry + 2);

    // head, ears and face
    p.setPen(trait);
    p.setBrush(QColor(0x3a, 0x34, 0x34));
    p.drawEllipse(QRectF(104, 220, 24, 12));
    p.drawEllipse(QRectF(144, 220, 24, 12));
    // The head follows the ears so it covers their inner ends; the puffs drawn next form the
    // fleece on its crown.
    p.drawEllipse(QRectF(114, 212, 44, 56));
    p.setBrush(QColor(0xfa, 0xfa, 0xf6));
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(120 + i * 11, 212), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(128, 236), 6, 6);
    p.drawEllipse(QPointF(146, 236), 6, 6);
    p.setBrush(QColor(0x10, 0x10, 0x10));
    // Pupils are offset one pixel right and down inside the white eyes.
    p.drawEllipse(QPointF(129, 237), 3, 3);
    p.drawEllipse(QPointF(147, 237), 3, 3);
    p.setPen(stylo(QColor(0xf0, 0xa0, 0xb0), 2));
    p.setBrush(Qt::NoBrush);
    // A 140-degree arc from 200 degrees: the lower part of an ellipse, read as a smile.
    p.drawArc(QRectF(130, 246, 14, 10), 200 * 16, 140 * 16);
    p.end();
    enregistrer(im, QStringLiteral("images/deco2.png"));
}

// ---------------------------------------------------------------- page 31

void titreTexte(const QString &nom, int l, int h, const QString &titre)
{
    QImage im = nouvelle(l, h);
    QPainter p(&im);
    lisser(p);
    fondPanneau(p, QRectF(0, 0, l, h), QColor(0xff, 0xfd, 0xf6), QColor(0x9a, 0xae, 0xc8), 16);
    // The title fits within 30-pixel side margins and 36% of the panel's height, capped at 90
    // pixels.
    const qreal t = tailleAjustee({titre}, l - 60, h * 0.36, true, 90);
    const QFont f = police(t, true);
    const QFontMetricsF m(f);
    // The title's baseline sits one ascent below an 18-pixel top margin.
    const qreal base = 18 + m.ascent();
    texteColore(p, 30, base, titre, f, QColor(0x1c, 0x2a, 0x48));
    // grey lines standing for the text of the story
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc4, 0xc8, 0xcf));
    // The three bars start 22 pixels under the title's descent and share what remains above a
    // 20-pixel bottom margin.
    const qreal debut = base + m.descent() + 22;
    const qreal pas = (h - 20 - debut) / 3;
    const qreal longueurs[3] = {0.92, 0.80, 0.55};
    for (int k = 0; k < 3; ++k)
        p.drawRoundedRect(QRectF(30, debut + k * pas, (l - 60) * longueurs[k], qMin(14.0, pas * 0.4)),
                          6, 6);
    p.end();
    enregistrer(im, QStringLiteral("images/") + nom);
}

void dictees()
{
    const int l = 787, h = 67;
    QImage im = nouvelle(l, h);
    QPainter p(&im);
    lisser(p);
    fondPanneau(p, QRectF(0, 0, l, h), QColor(0xee, 0xf4, 0xff), QColor(0x6a, 0x8c, 0xc8), 10);
    // The three sentences would be tiny on one line: two lines stay legible.
    const QString debut = QStringLiteral("Dictée : ");
    const QString ligne1 = QStringLiteral("Sur son coussin, le chat Minus ronronne. •");
    const QString ligne2 = QStringLiteral("Nous allons à tâtons sur le chemin. • Nous invitons nos amis.");
    // Both lines are measured with the label in front so the second line, indented by the label's
    // width, is also known to fit; each gets half the height less 8 pixels, capped at 40.
    const qreal t = tailleAjustee({debut + ligne1, debut + ligne2}, l - 24, (h - 8) / 2.0, true, 40);
    const QFont f = police(t, true);
    const QFontMetricsF m(f);
    // The indent is the label's width including its trailing space, so both sentence lines start
    // after "Dictée :" plus a space.
    const qreal retrait = 12 + m.horizontalAdvance(debut);
    const qreal ligne = m.ascent() + m.descent();
    // Centres the two-line block vertically: it starts (h − 2 × line height) / 2 from the top,
    // then each baseline is one ascent into its line.
    const qreal y1 = (h - 2 * ligne) / 2 + m.ascent(), y2 = y1 + ligne;
    p.setFont(f);
    p.setPen(QColor(0xc0, 0x18, 0x18));
    // The label is drawn once, on the first line, without its trailing space and in red.
    p.drawText(QPointF(12, y1), debut.trimmed());
    p.setPen(kEncre);
    p.drawText(QPointF(retrait, y1), ligne1);
    p.drawText(QPointF(retrait, y2), ligne2);
    p.end();
    enregistrer(im, QStringLiteral("images/dictees.png"));
}

// A sailing boat on the sea under the sun ("un marin").
void decoBateau()
{
    const int l = 200, h = 265;
    QImage im = nouvelle(l, h);
    QPainter p(&im);
    lisser(p);
    const QPen trait = stylo(QColor(0x2a, 0x2a, 0x34), 2);

    // sun
    p.setPen(stylo(QColor(0xf0, 0xa8, 0x10), 3));
    // Ten rays every 36 degrees, each from radius 26 to 34, drawn before the disc of radius 20 so
    // they start clear of it.
    for (int i = 0; i < 10; ++i) {
        const qreal a = 2 * M_PI * i / 10;
        p.drawLine(QPointF(156 + qCos(a) * 26, 44 + qSin(a) * 26),
                   QPointF(156 + qCos(a) * 34, 44 + qSin(a) * 34));
    }
    p.setPen(stylo(QColor(0xe0, 0x90, 0x10), 2));
    p.setBrush(QColor(0xff, 0xd2, 0x3a));
    p.drawEllipse(QPointF(156, 44), 20, 20);
    // birds
    p.setPen(stylo(QColor(0x40, 0x40, 0x48), 2));
    p.setBrush(Qt::NoBrush);
    for (const QPointF &o : {QPointF(30, 40), QPointF(58, 26)}) {
        // Each bird is two shallow arcs side by side, like a flattened "m".
        p.drawArc(QRectF(o.x(), o.y(), 14, 10), 20 * 16, 140 * 16);
        p.drawArc(QRectF(o.x() + 14, o.y(), 14, 10), 20 * 16, 140 * 16);
    }
    // mast and sails
    p.setPen(trait);
    p.setBrush(QColor(0x8a, 0x5a, 0x2c));
    // The mast comes first; the sails then overlap it on either side.
    p.drawRect(QRectF(97, 70, 6, 120));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(94, 78), QPointF(94, 180), QPointF(30, 180)}));
    p.setBrush(QColor(0xe8, 0x40, 0x40));
    p.drawPolygon(QPolygonF({QPointF(106, 92), QPointF(106, 180), QPointF(160, 180)}));
    p.setBrush(QColor(0x2a, 0x6a, 0xd0));
    p.drawPolygon(QPolygonF({QPointF(103, 70), QPointF(126, 76), QPointF(103, 82)}));
    // hull
    QPainterPath coque;
    coque.moveTo(18, 188);
    coque.lineTo(182, 188);
    // The hull's bottom is narrower than its deck, curving in at both ends.
    coque.cubicTo(170, 206, 160, 214, 146, 216);
    coque.lineTo(54, 216);
    coque.cubicTo(40, 214, 28, 206, 18, 188);
    p.setBrush(QColor(0x7a, 0x46, 0x24));
    p.drawPath(coque);
    p.setPen(stylo(QColor(0xf6, 0xe6, 0xc8), 3));
    p.drawLine(QPointF(30, 196), QPointF(170, 196));
    // sea
    QPainterPath mer;
    mer.moveTo(0, 214);
    // Five humps 40 pixels wide cover the full 200-pixel width, then the path closes along the
    // bottom.
    for (int i = 0; i < 5; ++i) {
        const qreal x = i * 40;
        mer.cubicTo(x + 10, 204, x + 30, 204, x + 40, 214);
    }
    mer.lineTo(200, 262);
    mer.lineTo(0, 262);
    mer.closeSubpath();
    // The gradient runs from the wave crests at 204 to the bottom at 262, light to dark.
    QLinearGradient g(0, 204, 0, 262);
    g.setColorAt(0, QColor(0x5a, 0xb4, 0xf0));
    g.setColorAt(1, QColor(0x1a, 0x5c, 0xb0));
    p.setPen(stylo(QColor(0x12, 0x48, 0x90), 2));
    p.setBrush(g);
    p.drawPath(mer);
    p.setPen(stylo(QColor(0xd8, 0xf0, 0xff), 2));
    for (int i = 0; i < 3; ++i) {
        const qreal x = 24 + i * 62, y = 234 + (i % 2) * 12;
        p.drawArc(QRectF(x, y, 20, 10), 20 * 16, 140 * 16);
    }
    p.end();
    enregistrer(im, QStringLiteral("images/deco31.png"));
}

// ---------------------------------------------------------------- cursors (32 x 32)

// Cursors are two-colour: black strokes, a white halo so they show on a
// dark page, transparent elsewhere. No antialiasing: no grey pixels.
void curseur(const QString &nom, const Dessin &d)
{
    QImage im = nouvelle(32, 32);
    QPainter p(&im);
    // Antialiasing off keeps every pixel black, white or transparent, as the two-colour cursors
    // require.
    p.setRenderHint(QPainter::Antialiasing, false);
    d(p);
    p.end();
    enregistrer(im, QStringLiteral("curseurs/") + nom + QStringLiteral(".png"));
}

void cercleCurseur(QPainter &p, qreal diametre)
{
    // The hot spot is pixel 15, 15; with antialiasing off, a centre at 15.5 keeps the rings
    // symmetric about that pixel.
    const QPointF c(15.5, 15.5); // centre of pixel 15, 15: the hot spot
    // The black ring sits half a pixel inside the diameter, with white rings one pixel inside and
    // outside it as halo.
    const qreal r = diametre / 2 - 0.5;
    p.setBrush(Qt::NoBrush);
    QPen blanc(Qt::white, 1);
    QPen noir(Qt::black, 1);
    // The inner white ring is skipped when it would collapse to a dot, and the outer one when it
    // would leave the 32-pixel image. For a diameter of 7, r is 3 and both halo rings (2 and 4)
    // are drawn; for 32, r is 15.5 and only the inner ring at 14.5 is drawn.
    if (r - 1 > 0.5) {
        p.setPen(blanc);
        p.drawEllipse(c, r - 1, r - 1);
    }
    if (r + 1 < 16.2) {
        p.setPen(blanc);
        p.drawEllipse(c, r + 1, r + 1);
    }
    p.setPen(noir);
    p.drawEllipse(c, r, r);
}

void curseurs()
{
    curseur(QStringLiteral("STYL"), [](QPainter &p) {
        // pencil pointing to the lower left; its point is the hot spot 2, 29
        p.save();
        // Translating to 2.5, 29.5 puts the pencil's point on pixel 2, 29; rotating by -45 degrees
        // sends its body to the upper right.
        p.translate(2.5, 29.5);
        p.rotate(-45);
        // A white polygon with a 3-pixel pen, drawn first, outlines the pencil's silhouette as a
        // halo behind it.
        QPen halo(Qt::white, 3);
        halo.setJoinStyle(Qt::MiterJoin);
        p.setPen(halo);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(0.5, 0), QPointF(9, -4), QPointF(37, -4), QPointF(37, 4),
                                 QPointF(9, 4)}));
        // The pencil itself in black outline and white fill, 37 long and 8 wide.
        crayonLocal(p, 37, 8, false, 1);
        p.restore();
        // the point itself in black, so it shows where the ink goes
        p.fillRect(QRect(2, 28, 2, 2), Qt::black);
    });

    curseur(QStringLiteral("GOM"), [](QPainter &p) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 1));
        // A black square over the whole 32-pixel image with a white square just inside it, so the
        // eraser's area shows on both light and dark pages.
        p.drawRect(QRect(0, 0, 31, 31));
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(QRect(1, 1, 29, 29));
    });

    curseur(QStringLiteral("SURL"), [](QPainter &p) { cercleCurseur(p, 32); });

    // The five highlighter sizes, named SURLIGNET1 to SURLIGNET5 in this order.
    const qreal diametres[5] = {7, 10, 17, 25, 32};
    for (int i = 0; i < 5; ++i)
        curseur(QStringLiteral("SURLIGNET%1").arg(i + 1),
                [d = diametres[i]](QPainter &p) { cercleCurseur(p, d); });
}

} // namespace

void genererImagesAide(const QString &racine); // images_aide.cpp

int main(int argc, char **argv)
{
    // Drawing only: no display needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A QGuiApplication is needed before fonts can be listed or text drawn.
    QGuiApplication app(argc, argv);

    if (argc != 2) {
        std::fprintf(stderr, "usage: generer_images <racine du dépôt>\n");
        return 2;
    }
    // Made absolute once so every later path is independent of the working directory.
    racine = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    // A missing family only gives a warning; the run goes on with Qt's substitute, so the images
    // then differ from those drawn with the intended font.
    if (!QFontDatabase::families().contains(kPolice))
        std::fprintf(stderr, "generer_images: attention, police %s absente\n", qPrintable(kPolice));

    boutons();
    // The grid's items come from the lesson's data files, so the picture follows any change to
    // their lists.
    grilleItems(QStringLiteral("syllabes.png"), 572, 207, lireItems(QStringLiteral("16 syllabes N1.txt")), true);
    grilleItems(QStringLiteral("mots.png"), 552, 216, lireItems(QStringLiteral("16 mots N1.txt")), true);
    articulons();
    ecriture(QStringLiteral("ecriture1.png"), true);
    ecriture(QStringLiteral("ecriture2.png"), false);
    decoLapin();
    decoMouton();
    titreTexte(QStringLiteral("texte1.png"), 839, 250, QStringLiteral("Un marin rêve"));
    titreTexte(QStringLiteral("texte2.png"), 678, 216, QStringLiteral("Partons au marché !"));
    dictees();
    decoBateau();
    curseurs();
    // Comes before ecrireQrc so that anything it saves through this file's recording is already in
    // the list.
    genererImagesAide(racine);
    // The .qrc is written once, after the drawing above, so it lists every file recorded so far.
    ecrireQrc();
    // A failure here ends the run with status 1 after the .qrc is already written.
    if (!genererLettres(racine))
        return 1;

    // The count reported is the number of paths recorded by enregistrer during the run.
    std::printf("%lld fichiers écrits dans %s/resources\n", static_cast<long long>(ecrits.size()),
                qPrintable(racine));
    return 0;
}
