#pragma once

#include <QLineF>
#include <QPolygonF>
#include <QRect>

// Where a help page's arrow runs: from the edge of its callout that faces the
// target, to the target, ending in a closed head.
namespace GeometrieFleche {

inline constexpr qreal kTailleTete = 10;

// The start on the callout's edge: the bottom or top edge when the target
// lies below or above the callout, else the left or right one; along that
// edge, as close to the target as the edge allows, a few pixels in from the
// corners.
QPointF depart(const QRect &bulle, QPointF cible);

// Left this far short of the control's edge, so the head never covers what
// the control shows.
inline constexpr qreal kEcart = 2;

// From the callout toward `cible`, a spot of the control `controle` (the
// same coordinates), ending `kEcart` short of where it meets the control's
// edge. Without a control (an area the page lays out itself) the line ends on
// the spot; so does it when it starts inside the control.
QLineF trace(const QRect &bulle, QPointF cible, const QRectF &controle = {});
// The same from a given start.
QLineF trace(QPointF debut, QPointF cible, const QRectF &controle);

// The closed head: its tip on the line's end, `kTailleTete` long.
QPolygonF tete(const QLineF &trace);
// The same at the end of a line of several parts, along its last part.
QPolygonF tete(const QPolygonF &ligne);

} // namespace GeometrieFleche
