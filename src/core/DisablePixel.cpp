#include "core/DisablePixel.h"

#include <algorithm>
#include <cmath>

namespace {

quint8 assombrirOctet(int octet, int percent)
{
    // The product is exact; the quotient is a double whose halves are exact,
    // and nearbyint rounds them to even in the default rounding mode.
    const double valeur = std::nearbyint(double(qint64(octet) * percent) / 100.0);
    return quint8(std::clamp(valeur, 0.0, 255.0));
}

// The rule at 50 %, on the three colour bytes at once: half of c rounded
// down is k; an odd c (a half left over) goes up only when k is odd, to the
// even neighbour. k + 1 is at most 128, so no carry reaches the next byte.
inline QRgb moitie(QRgb p)
{
    const QRgb k = (p >> 1) & 0x007F7F7Fu;
    return k + (p & k & 0x00010101u);
}

} // namespace

std::array<quint8, 256> tableAssombrissement(int percent)
{
    std::array<quint8, 256> table{};
    for (int octet = 0; octet < 256; ++octet)
        table[octet] = assombrirOctet(octet, percent);
    return table;
}

QRgb DisablePixel(QRgb pixel, int percent)
{
    return qRgba(assombrirOctet(qRed(pixel), percent), assombrirOctet(qGreen(pixel), percent),
                 assombrirOctet(qBlue(pixel), percent), qAlpha(pixel));
}

void assombrirSurPlace(QImage &image, int percent)
{
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    const int largeur = image.width();
    if (percent == 50) {
        for (int y = 0; y < image.height(); ++y) {
            auto *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < largeur; ++x)
                ligne[x] = (ligne[x] & 0xFF000000u) | moitie(ligne[x]);
        }
        return;
    }
    const std::array<quint8, 256> table = tableAssombrissement(percent);
    for (int y = 0; y < image.height(); ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < largeur; ++x) {
            const QRgb p = ligne[x];
            ligne[x] = (p & 0xFF000000u) | (QRgb(table[(p >> 16) & 0xFF]) << 16) | (QRgb(table[(p >> 8) & 0xFF]) << 8)
                | QRgb(table[p & 0xFF]);
        }
    }
}

void assombrir(const QImage &source, QImage &cible, int percent)
{
    const QImage::Format f = source.format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied) {
        cible = source.convertToFormat(QImage::Format_RGB32);
        assombrirSurPlace(cible, percent);
        return;
    }
    if (cible.size() != source.size() || cible.format() != QImage::Format_RGB32 || !cible.isDetached())
        cible = QImage(source.size(), QImage::Format_RGB32);
    const int largeur = source.width();
    if (percent == 50) {
        for (int y = 0; y < source.height(); ++y) {
            const auto *de = reinterpret_cast<const QRgb *>(source.constScanLine(y));
            auto *vers = reinterpret_cast<QRgb *>(cible.scanLine(y));
            for (int x = 0; x < largeur; ++x)
                vers[x] = 0xFF000000u | moitie(de[x]);
        }
        return;
    }
    const std::array<quint8, 256> table = tableAssombrissement(percent);
    for (int y = 0; y < source.height(); ++y) {
        const auto *de = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *vers = reinterpret_cast<QRgb *>(cible.scanLine(y));
        for (int x = 0; x < largeur; ++x) {
            const QRgb p = de[x];
            vers[x] = 0xFF000000u | (QRgb(table[(p >> 16) & 0xFF]) << 16) | (QRgb(table[(p >> 8) & 0xFF]) << 8)
                | QRgb(table[p & 0xFF]);
        }
    }
}

QImage assombrir(const QImage &image, int percent)
{
    QImage resultat = image.convertToFormat(QImage::Format_RGB32);
    assombrirSurPlace(resultat, percent);
    return resultat;
}
