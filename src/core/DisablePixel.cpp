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

QRgb appliquer(QRgb pixel, const std::array<quint8, 256> &table)
{
    return qRgba(table[qRed(pixel)], table[qGreen(pixel)], table[qBlue(pixel)], qAlpha(pixel));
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

QImage assombrir(const QImage &image, int percent)
{
    QImage resultat = image.convertToFormat(QImage::Format_RGB32);
    const std::array<quint8, 256> table = tableAssombrissement(percent);
    const int largeur = resultat.width();
    for (int y = 0; y < resultat.height(); ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(resultat.scanLine(y));
        for (int x = 0; x < largeur; ++x)
            ligne[x] = appliquer(ligne[x], table);
    }
    return resultat;
}
