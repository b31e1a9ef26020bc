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

QLineF trace(const QRect &bulle, QPointF cible);

// The closed head: its tip on the line's end, `kTailleTete` long.
QPolygonF tete(const QLineF &trace);

} // namespace GeometrieFleche
