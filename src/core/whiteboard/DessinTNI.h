#pragma once

#include "core/Couleur.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <array>
#include <optional>
#include <string_view>

// Image operations of the whiteboard drawing tools. They work on the drawing
// bitmap, a QImage in Format_RGB32, and change pixels directly so that every
// result is exact and the same on every machine.
namespace DessinTNI {

enum class ModeCrayon {
    Copie,           // pixel = pen
    MasqueNonCrayon, // pixel = pixel AND NOT pen: highlighters
    NonOuExclusif,   // pixel = NOT (pixel XOR pen): the eraser's idle pen
};

struct Crayon {
    int largeur = 1;
    TCouleur couleur = 0;
    ModeCrayon mode = ModeCrayon::Copie;
};

// Draws a straight segment from `de` to `a`, both ends included, clipped to
// the image, and returns the rectangle of pixels it may have changed.
// Width 1 (or less) is a one-pixel line; a wider pen covers every pixel whose
// centre lies within largeur / 2 of the segment: round ends, so successive
// segments of a stroke join round. An even width is centred half a pixel up
// and left so that it covers exactly `largeur` pixels across. A segment from
// a point to itself is a dot of the pen's width (one pixel for width 1).
// Each covered pixel is changed exactly once, whatever the mode.
QRect tracerSegment(QImage &dessin, QPoint de, QPoint a, const Crayon &crayon);

inline constexpr int DemiCoteGomme = 15;

// Copies the 30 x 30 square around `centre` (left and top edges at centre - 15,
// right and bottom ones excluded at centre + 15) from `fond` onto `dessin`,
// clipped to both images; returns the rectangle copied.
QRect gommer(QImage &dessin, const QImage &fond, QPoint centre);

struct Surligneur {
    std::string_view bouton;
    TCouleur pastille; // what the swatch shows
    TCouleur crayon;   // the pen that leaves the swatch colour on white
};

// The light blue one is not the complement of its swatch: on white it leaves
// $FFD5F1, a shade darker than the swatch.
inline constexpr std::array<Surligneur, 4> Surligneurs{{
    {"btnSurligne2", 0xFFFF00, 0x0000FF},
    {"btnSurligne6", 0x00FFFF, 0xFF0000},
    {"btnSurligne3", 0xBFFFBF, 0x400040},
    {"btnSurligne5", 0xFFD9D9, 0x002A0E},
}};

struct CouleurStylo {
    std::string_view bouton;
    TCouleur couleur;
};

inline constexpr std::array<CouleurStylo, 5> Stylos{{
    {"btnCoul1", 0x0000FF},
    {"btnCoul3", 0x408000},
    {"btnCoul5", 0xFF0000},
    {"btnCoul7", 0x000000},
    {"btnCoul8", 0xFFFFFF},
}};

struct Epaisseur {
    std::string_view bouton; // looked up ignoring case: the fourth is "btnep4"
    int largeur;
};

inline constexpr std::array<Epaisseur, 5> Epaisseurs{{
    {"btnEp1", 3},
    {"btnEp2", 10},
    {"btnEp3", 15},
    {"btnep4", 30},
    {"btnEp5", 40},
}};

inline constexpr TCouleur GrisEpaisseur = 0x808080;
inline constexpr int LargeurInitiale = 3;

std::optional<TCouleur> couleurCrayonSurligneur(TCouleur pastille);
std::optional<TCouleur> couleurPastilleSurligneur(TCouleur crayon);
const Epaisseur *epaisseurDeLargeur(int largeur);

} // namespace DessinTNI
