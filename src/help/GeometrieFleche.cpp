#include "help/GeometrieFleche.h"

#include <QtMath>

#include <algorithm>

namespace GeometrieFleche {

namespace {
constexpr qreal kRetraitCoin = 6;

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
    if (cible.y() > r.bottom())
        return {borne(cible.x(), gauche, droite), r.bottom()};
    if (cible.y() < r.top())
        return {borne(cible.x(), gauche, droite), r.top()};
    if (cible.x() > r.right())
        return {r.right(), borne(cible.y(), haut, bas)};
    return {r.left(), borne(cible.y(), haut, bas)};
}

QLineF trace(const QRect &bulle, QPointF cible)
{
    return {depart(bulle, cible), cible};
}

QPolygonF tete(const QLineF &trace)
{
    const QPointF bout = trace.p2();
    if (trace.length() <= 0)
        return {};
    const QPointF u = (trace.p1() - bout) / trace.length(); // back along the line
    const QPointF n(-u.y(), u.x());
    const qreal demiLargeur = kTailleTete * 0.4;
    return QPolygonF({bout, bout + u * kTailleTete + n * demiLargeur, bout + u * kTailleTete - n * demiLargeur});
}

} // namespace GeometrieFleche
