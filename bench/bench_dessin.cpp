// Times strokes over a full-screen drawing: a wavy drag of 200 segments in
// each pen width, with the highlighter and with the pen, and a few long
// flicks. Prints figures only; run it by hand.
#include "core/whiteboard/DessinTNI.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace DessinTNI;

namespace {

constexpr int Segments = 200;
constexpr int Repetitions = 5;

std::vector<QPoint> trajet()
{
    std::vector<QPoint> points;
    for (int i = 0; i <= Segments; ++i) {
        const double t = double(i) / Segments;
        points.emplace_back(int(40 + t * 1840), int(540 + 380 * std::sin(t * 6 * M_PI)));
    }
    return points;
}

// Best of a few runs, in milliseconds per segment.
double mesurer(const std::vector<QPoint> &points, const Crayon &crayon)
{
    double meilleur = 1e300;
    for (int r = 0; r < Repetitions; ++r) {
        QImage dessin(1920, 1080, QImage::Format_RGB32);
        dessin.fill(Qt::white);
        QElapsedTimer chrono;
        chrono.start();
        for (size_t i = 1; i < points.size(); ++i)
            tracerSegment(dessin, points[i - 1], points[i], crayon);
        meilleur = std::min(meilleur, chrono.nsecsElapsed() / 1e6 / double(points.size() - 1));
    }
    return meilleur;
}

} // namespace

int main()
{
    const std::vector<QPoint> drag = trajet();
    const std::vector<QPoint> flicks{{0, 0}, {1919, 1079}, {0, 1079}, {1919, 0}, {960, 540}};
    const TCouleur aqua = *couleurCrayonSurligneur(0xFFFF00);

    double longueur = 0;
    for (size_t i = 1; i < drag.size(); ++i)
        longueur += std::hypot(drag[i].x() - drag[i - 1].x(), drag[i].y() - drag[i - 1].y());
    std::printf("1920 x 1080, %d-segment drag (%.1f pixels a segment on average), best of %d\n", Segments,
                longueur / Segments, Repetitions);
    std::printf("%8s %18s %14s %18s\n", "width", "highlighter ms/seg", "pen ms/seg", "long flick ms/seg");
    for (const Epaisseur &e : Epaisseurs)
        std::printf("%8d %18.4f %14.4f %18.4f\n", e.largeur,
                    mesurer(drag, {e.largeur, aqua, ModeCrayon::MasqueNonCrayon}),
                    mesurer(drag, {e.largeur, 0x000000, ModeCrayon::Copie}),
                    mesurer(flicks, {e.largeur, aqua, ModeCrayon::MasqueNonCrayon}));
    return 0;
}
