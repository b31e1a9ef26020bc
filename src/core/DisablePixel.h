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

// The same on the image itself (converted to Format_RGB32 first unless it is
// in RGB32 or ARGB32): the dimmed display darkens a fresh snapshot, so no
// second copy of a full screen is needed.
void assombrirSurPlace(QImage &image, int percent);

// The darkened `source` written into `cible` in one pass, without an
// intermediate copy. `cible` is reused when it is an unshared Format_RGB32
// image of the source's size, made anew otherwise. A source in RGB32, ARGB32
// or premultiplied ARGB32 (a window's picture) is read as it is; the alpha
// byte of an opaque pixel is kept.
void assombrir(const QImage &source, QImage &cible, int percent);
