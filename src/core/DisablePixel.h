#pragma once

#include <QImage>
#include <QRgb>

#include <array>

// Darkening of the snapshots laid over the pages behind a dimmed dialog:
// each colour byte c becomes c × percent / 100, rounded to the nearest
// integer with halves to the even neighbour, kept within 0..255.

// The 256 results of one percentage, indexed by the colour byte.
std::array<quint8, 256> tableAssombrissement(int percent);

// One pixel; the alpha byte is kept.
QRgb DisablePixel(QRgb pixel, int percent);

// Every pixel of the image, returned in Format_RGB32.
QImage assombrir(const QImage &image, int percent);
