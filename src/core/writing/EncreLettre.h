#pragma once

#include <QPoint>
#include <QRect>

class QImage;

// The tracing pen: black, 11 pixels wide, round ends and joins, as a wide
// pen of the whiteboard draws.
inline constexpr int kLargeurEncre = 11;

// Inks one segment of the tracing on the model picture (a point when both
// ends meet) and returns the rectangle of pixels that may have changed, so the
// page repaints only that.
QRect encrerSegment(QImage &modele, QPoint de, QPoint vers);
