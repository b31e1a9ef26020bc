/*
 * Declares assombrir, which takes an image and a percentage and returns an image.
 */
#pragma once
#include <QImage>
QImage assombrir(const QImage &image, int pourcentage);
