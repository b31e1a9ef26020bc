/*
 * Draws pen segments and erases squares directly in the drawing bitmap's 32-bit pixels, and
 * returns the rectangle touched so the caller can repaint only that. tracerSegment clamps its
 * inputs and builds an Operation from the pen. It then hands off to ligneFine for width 1 or to
 * ligneLarge for wider pens. Both pass each changed pixel through the Operation and record its
 * position in a Zone. ligneLarge tests pixels against a Capsule kept in doubled coordinates, and
 * gommer copies from the background image instead of drawing.
 */
#include "core/whiteboard/DessinTNI.h"


#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace DessinTNI {
namespace {

// Mouse positions are bounded by the screen; the clamps only keep the exact
// integer arithmetic below from overflowing.
constexpr int LimiteCoordonnee = 1 << 16;
// Pens wider than this are drawn at this width, and widths below 1 become 1. With coordinates
// within ±2^16, this keeps the capsule's products within qint64.
constexpr int LargeurMax = 1024;

QPoint borne(QPoint p)
{
    return {std::clamp(p.x(), -LimiteCoordonnee, LimiteCoordonnee),
            std::clamp(p.y(), -LimiteCoordonnee, LimiteCoordonnee)};
}

// Floor division for a positive divisor, where C++ itself truncates toward zero: divBas(-3, 2) is
// -2 and divHaut(-3, 2) is -1.
qint64 divBas(qint64 n, qint64 d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }
qint64 divHaut(qint64 n, qint64 d) { return -divBas(-n, d); }

class Operation
{
public:
    // Only the pen's colour channels are kept, so the modes combine RGB bits alone and then force
    // the alpha byte to 0xFF.
    explicit Operation(const Crayon &crayon)
        : m_mode(crayon.mode), m_crayon(versQColor(crayon.couleur).rgb() & 0x00FFFFFF)
    {
    }

    QRgb operator()(QRgb ancien) const
    {
        switch (m_mode) {
        case ModeCrayon::Copie:
            return 0xFF000000 | m_crayon;
        case ModeCrayon::MasqueNonCrayon:
            // On a white pixel the blue pen 0x0000FF leaves 0xFFFF00, the swatch of the first
            // highlighter.
            return 0xFF000000 | (ancien & ~m_crayon);
        case ModeCrayon::NonOuExclusif:
            // Applying this twice restores the colour channels, which is why each covered pixel
            // must be changed exactly once per segment.
            return 0xFF000000 | ~(ancien ^ m_crayon);
        }
        return ancien;
    }

private:
    ModeCrayon m_mode;
    QRgb m_crayon;
};

// Collects the pixels changed by one operation.
class Zone
{
public:
    void ajouter(int x0, int x1, int y)
    {
        m_gauche = std::min(m_gauche, x0);
        m_droite = std::max(m_droite, x1);
        m_haut = std::min(m_haut, y);
        m_bas = std::max(m_bas, y);
    }
    QRect rect() const
    {
        return m_gauche > m_droite ? QRect() : QRect(QPoint(m_gauche, m_haut), QPoint(m_droite, m_bas));
    }

private:
    int m_gauche = std::numeric_limits<int>::max();
    int m_droite = std::numeric_limits<int>::min();
    int m_haut = std::numeric_limits<int>::max();
    int m_bas = std::numeric_limits<int>::min();
};

// Integer Bresenham walk that steps until it reaches `a`, so both ends are included and no pixel
// is visited twice. Pixels off the image are skipped but still walked, so the clipped part matches
// the unclipped line. From (0,0) to (3,1) it plots (0,0), (1,0), (2,1) and (3,1).
QRect ligneFine(QImage &dessin, QPoint de, QPoint a, const Operation &op)
{
    Zone zone;
    const int dx = std::abs(a.x() - de.x()), sx = de.x() < a.x() ? 1 : -1;
    const int dy = -std::abs(a.y() - de.y()), sy = de.y() < a.y() ? 1 : -1;
    int erreur = dx + dy;
    int x = de.x(), y = de.y();
    for (;;) {
        if (x >= 0 && y >= 0 && x < dessin.width() && y < dessin.height()) {
            auto *ligne = reinterpret_cast<QRgb *>(dessin.scanLine(y));
            ligne[x] = op(ligne[x]);
            zone.ajouter(x, x, y);
        }
        if (x == a.x() && y == a.y())
            break;
        const int e2 = 2 * erreur;
        if (e2 >= dy) {
            erreur += dy;
            x += sx;
        }
        if (e2 <= dx) {
            erreur += dx;
            y += sy;
        }
    }
    return zone.rect();
}

// A wide segment in doubled coordinates: pixel (x, y) is the point (2x, 2y).
// The half-pixel shift of even widths then stays whole, and the radius,
// largeur / 2, becomes `largeur`: every inside test is exact integer arithmetic.
class Capsule
{
public:
    Capsule(QPoint de, QPoint a, int largeur)
    {
        // Width 2 at pixel 5 gives doubled centre 9 and radius 2, so doubled 7..11 holds pixels 4
        // and 5. Width 3 at pixel 5 keeps centre 10 and covers pixels 4..6.
        const int decalage = largeur % 2 == 0 ? 1 : 0;
        m_ax = 2 * qint64(de.x()) - decalage;
        m_ay = 2 * qint64(de.y()) - decalage;
        m_bx = 2 * qint64(a.x()) - decalage;
        m_by = 2 * qint64(a.y()) - decalage;
        m_dx = m_bx - m_ax;
        m_dy = m_by - m_ay;
        m_long2 = m_dx * m_dx + m_dy * m_dy;
        m_rayon = largeur;
        m_rayon2 = qint64(largeur) * largeur;
        // The squared perpendicular distance is croix^2 / m_long2, so comparing croix^2 with this
        // product needs no division.
        m_borneProduit = m_rayon2 * m_long2;
    }

    QRect boite() const
    {
        const qint64 gauche = std::min(m_ax, m_bx) - m_rayon, droite = std::max(m_ax, m_bx) + m_rayon;
        const qint64 haut = std::min(m_ay, m_by) - m_rayon, bas = std::max(m_ay, m_by) + m_rayon;
        // Rounds the doubled bounds inward to whole pixels, ceiling on the low side and floor on
        // the high side, correctly for negatives too.
        return QRect(QPoint(int(divHaut(gauche, 2)), int(divHaut(haut, 2))),
                     QPoint(int(divBas(droite, 2)), int(divBas(bas, 2))));
    }

    bool contient(qint64 qx, qint64 qy) const
    {
        const qint64 ux = qx - m_ax, uy = qy - m_ay;
        const qint64 projection = ux * m_dx + uy * m_dy;
        // Past either end, the nearest point of the segment is that end, so the round caps decide.
        // A zero-length segment always lands here and gives a dot.
        if (projection <= 0)
            return ux * ux + uy * uy <= m_rayon2;
        if (projection >= m_long2) {
            const qint64 vx = qx - m_bx, vy = qy - m_by;
            return vx * vx + vy * vy <= m_rayon2;
        }
        const qint64 croix = ux * m_dy - uy * m_dx;
        // Past 2^29 the square exceeds any bound that the clamps allow.
        return std::abs(croix) < (qint64(1) << 29) && croix * croix <= m_borneProduit;
    }

    // A slightly generous estimate of the doubled x range inside on row qy;
    // the caller trims it with contient().
    bool etendue(qint64 qy, double &bas, double &haut) const
    {
        bas = std::numeric_limits<double>::infinity();
        haut = -bas;
        // Each end cap's circle crosses row qy at ex ± sqrt(rayon2 - (qy - ey)^2), if the row
        // reaches it.
        for (const auto &[ex, ey] : {std::pair{m_ax, m_ay}, std::pair{m_bx, m_by}}) {
            const qint64 reste = m_rayon2 - (qy - ey) * (qy - ey);
            if (reste >= 0) {
                const double s = std::sqrt(double(reste));
                bas = std::min(bas, ex - s);
                haut = std::max(haut, ex + s);
            }
        }
        if (m_long2 > 0) {
            // The band's two conditions (|croix| within radius times length, and projection within
            // 0..m_long2) are each linear in x and are solved by intervalle. The margin absorbs
            // floating-point rounding, so the range can only err outward.
            const double marge = m_rayon * std::sqrt(double(m_long2)) * (1 + 1e-9) + 1e-6;
            double b1, h1, b2, h2;
            if (intervalle(m_dy, double((qy - m_ay) * m_dx) - marge, double((qy - m_ay) * m_dx) + marge, b1, h1)
                && intervalle(m_dx, double(-(qy - m_ay) * m_dy), double(m_long2 - (qy - m_ay) * m_dy), b2, h2)) {
                const double b = std::max(b1, b2), h = std::min(h1, h2);
                if (b <= h) {
                    bas = std::min(bas, b);
                    haut = std::max(haut, h);
                }
            }
        }
        return bas <= haut;
    }

private:
    // The x with (x - ax) * coef in [min, max]; false when there is none.
    bool intervalle(qint64 coef, double min, double max, double &bas, double &haut) const
    {
        // With a zero coefficient the product is 0 for every x, so the condition holds everywhere
        // or nowhere.
        if (coef == 0) {
            bas = -std::numeric_limits<double>::infinity();
            haut = std::numeric_limits<double>::infinity();
            return min <= 0 && 0 <= max;
        }
        bas = m_ax + min / coef;
        haut = m_ax + max / coef;
        if (bas > haut)
            std::swap(bas, haut);
        return true;
    }

    qint64 m_ax, m_ay, m_bx, m_by, m_dx, m_dy, m_long2, m_rayon, m_rayon2, m_borneProduit;
};

QRect ligneLarge(QImage &dessin, QPoint de, QPoint a, int largeur, const Operation &op)
{
    const Capsule capsule(de, a, largeur);
    // Clipping to the image keeps every x and y used below within valid scanLine indices.
    const QRect boite = capsule.boite() & dessin.rect();
    Zone zone;
    for (int y = boite.top(); y <= boite.bottom(); ++y) {
        const qint64 qy = 2 * qint64(y);
        double bas, haut;
        if (!capsule.etendue(qy, bas, haut))
            continue;
        const auto dedans = [&](int x) { return capsule.contient(2 * qint64(x), qy); };
        // The estimate is widened by one pixel on each side, trimmed inward, then grown outward
        // with the exact test. A capsule is convex, so each row's covered pixels form one run, and
        // this finds exactly that run.
        int x0 = int(std::clamp(std::ceil(bas / 2) - 1, double(boite.left()), double(boite.right()) + 1));
        int x1 = int(std::clamp(std::floor(haut / 2) + 1, double(boite.left()) - 1, double(boite.right())));
        while (x0 <= x1 && !dedans(x0))
            ++x0;
        while (x1 >= x0 && !dedans(x1))
            --x1;
        if (x0 > x1)
            continue;
        while (x0 > boite.left() && dedans(x0 - 1))
            --x0;
        while (x1 < boite.right() && dedans(x1 + 1))
            ++x1;
        auto *ligne = reinterpret_cast<QRgb *>(dessin.scanLine(y));
        for (int x = x0; x <= x1; ++x)
            ligne[x] = op(ligne[x]);
        zone.ajouter(x0, x1, y);
    }
    return zone.rect();
}

} // namespace

QRect tracerSegment(QImage &dessin, QPoint de, QPoint a, const Crayon &crayon)
{
    // Pixels are accessed as QRgb words, so the image must have 32 bits per pixel; a null image
    // draws nothing.
    Q_ASSERT(dessin.depth() == 32);
    if (dessin.isNull())
        return {};
    const Operation op(crayon);
    const int largeur = std::clamp(crayon.largeur, 1, LargeurMax);
    if (largeur == 1)
        return ligneFine(dessin, borne(de), borne(a), op);
    return ligneLarge(dessin, borne(de), borne(a), largeur, op);
}

QRect gommer(QImage &dessin, const QImage &fond, QPoint centre)
{
    const QRect carre(centre.x() - DemiCoteGomme, centre.y() - DemiCoteGomme, 2 * DemiCoteGomme,
                      2 * DemiCoteGomme);
    const QRect zone = carre & dessin.rect() & fond.rect();
    if (zone.isEmpty())
        return {};
    // Converts the background only when its format differs, so each clipped row can be copied byte
    // for byte at the drawing's pixel size. A square wholly outside either image returns the empty
    // rectangle before any copy.
    const QImage source = fond.format() == dessin.format() ? fond : fond.convertToFormat(dessin.format());
    const int octets = dessin.depth() / 8;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        std::memcpy(dessin.scanLine(y) + zone.left() * octets, source.constScanLine(y) + zone.left() * octets,
                    size_t(zone.width()) * octets);
    return zone;
}

std::optional<TCouleur> couleurCrayonSurligneur(TCouleur pastille)
{
    // Linear search: the first matching entry wins, and a colour found in no entry gives nullopt.
    const auto it = std::find_if(Surligneurs.begin(), Surligneurs.end(),
                                 [&](const Surligneur &s) { return s.pastille == pastille; });
    return it == Surligneurs.end() ? std::nullopt : std::optional(it->crayon);
}

std::optional<TCouleur> couleurPastilleSurligneur(TCouleur crayon)
{
    const auto it = std::find_if(Surligneurs.begin(), Surligneurs.end(),
                                 [&](const Surligneur &s) { return s.crayon == crayon; });
    return it == Surligneurs.end() ? std::nullopt : std::optional(it->pastille);
}

const Epaisseur *epaisseurDeLargeur(int largeur)
{
    const auto it = std::find_if(Epaisseurs.begin(), Epaisseurs.end(),
                                 [&](const Epaisseur &e) { return e.largeur == largeur; });
    // Points into the static table, so the pointer stays valid. A width not in the table, such as
    // 5, gives nullptr.
    return it == Epaisseurs.end() ? nullptr : &*it;
}

} // namespace DessinTNI
