/*
 * Computes an arrow's start on its callout's edge, its line clipped short of a target control, and
 * its triangular head; CalqueFleches chains these into each arrow's polyline.
 */
#include "help/GeometrieFleche.h"

#include <QtMath>

#include <algorithm>

namespace GeometrieFleche {

namespace {
constexpr qreal kRetraitCoin = 6;

// Example: a callout at x 0, 10 wide, gives gauche 6 and droite 4, so every target yields x 5.
qreal borne(qreal v, qreal a, qreal b)
{
    // A callout narrower than twice the margin: its middle.
    if (a > b)
        return (a + b) / 2;
    return std::clamp(v, a, b);
}
} // namespace

QPointF depart(const QRect &bulle, QPointF cible)
{
    const QRectF r(bulle);
    const qreal gauche = r.left() + kRetraitCoin, droite = r.right() - kRetraitCoin;
    const qreal haut = r.top() + kRetraitCoin, bas = r.bottom() - kRetraitCoin;
    // Below and above win over beside: a target below and to the right still starts on the bottom
    // edge.
    if (cible.y() > r.bottom())
        return {borne(cible.x(), gauche, droite), r.bottom()};
    if (cible.y() < r.top())
        return {borne(cible.x(), gauche, droite), r.top()};
    if (cible.x() > r.right())
        return {r.right(), borne(cible.y(), haut, bas)};
    return {r.left(), borne(cible.y(), haut, bas)};
}

QLineF trace(const QRect &bulle, QPointF cible, const QRectF &controle)
{
    return trace(depart(bulle, cible), cible, controle);
}

QLineF trace(QPointF debut, QPointF cible, const QRectF &controle)
{
    if (controle.isEmpty() || controle.contains(debut))
        return {debut, cible};
    // Where the line enters the control: the last of the two entries, one
    // through a vertical edge and one through a horizontal one.
    const QPointF d = cible - debut;
    const auto entree = [](qreal p, qreal dp, qreal bas, qreal haut) {
        if (dp == 0)
            return 0.0;
        // The fraction of the line at which this coordinate reaches the control's near edge; a
        // negative fraction counts as 0.
        const qreal t = ((dp > 0 ? bas : haut) - p) / dp;
        return std::max(t, 0.0);
    };
    // Example: from (0,0) to (100,50), control x 80–120 and y 30–70, gives 0.8 and 0.6, so it
    // enters at 0.8.
    const qreal t = std::max(entree(debut.x(), d.x(), controle.left(), controle.right()),
                             entree(debut.y(), d.y(), controle.top(), controle.bottom()));
    const qreal longueur = QLineF(debut, cible).length();
    // At 1 or more the target comes before the control's edge, so the line runs whole.
    if (longueur <= 0 || t >= 1)
        return {debut, cible};
    // Continuing the example: the length is about 111.8, so the line ends 2 short of 89.4, near
    // (78.2, 39.1).
    const qreal jusque = std::max(t * longueur - kEcart, 0.0);
    return {debut, debut + d * (jusque / longueur)};
}

QPolygonF tete(const QLineF &trace)
{
    const QPointF bout = trace.p2();
    if (trace.length() <= 0)
        return {};
    // The head's base lies kTailleTete back along the line, 4 pixels to each side along n.
    const QPointF u = (trace.p1() - bout) / trace.length(); // back along the line
    const QPointF n(-u.y(), u.x());
    const qreal demiLargeur = kTailleTete * 0.4;
    return QPolygonF({bout, bout + u * kTailleTete + n * demiLargeur, bout + u * kTailleTete - n * demiLargeur});
}

QPolygonF tete(const QPolygonF &ligne)
{
    // With fewer than two points there is no last part to aim along, so no head.
    if (ligne.size() < 2)
        return {};
    return tete(QLineF(ligne.at(ligne.size() - 2), ligne.last()));
}

} // namespace GeometrieFleche
