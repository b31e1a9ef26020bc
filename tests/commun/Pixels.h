#pragma once

#include <QColor>
#include <QImage>

#include "core/Couleur.h"

// The colour of one pixel, in the lesson's colour integers.
inline TCouleur couleurEn(const QImage &image, QPoint p)
{
    return depuisQColor(QColor(image.pixel(p)));
}
