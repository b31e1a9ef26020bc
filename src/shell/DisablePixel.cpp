/*
 * Returns the given image unchanged; the percentage argument is not read.
 */
#include "DisablePixel.h"
QImage assombrir(const QImage &image, int) { return image; }
