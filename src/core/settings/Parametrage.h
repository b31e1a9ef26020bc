#pragma once

#include <QPoint>
#include <QSize>

#include <array>

// What the settings dialog decides without a window: the swatches it offers,
// where "recentrer" puts the main page's panel, and what the two offset spin
// boxes may show.
namespace Parametrage {

// The spin boxes' range, in pixels.
inline constexpr int kDecalageMin = 0;
inline constexpr int kDecalageMax = 500;

// A swatch: its objectName and the colour it gives, as "param.ini" stores
// colours ($00BBGGRR).
struct Pastille
{
    const char *nom;
    qint32 couleur;
};

// Background swatches `btnCouleur1` to `btnCouleur7`, left to right.
const std::array<Pastille, 7> &pastillesFond();
// Hover swatches `JvTransparentButton1` to `JvTransparentButton7`.
const std::array<Pastille, 7> &pastillesPolice();

// The panel centred on the page: half the page less half the panel, each
// halved with the integer division that rounds toward zero.
QPoint positionCentree(QSize page, QSize panneau);

// A value brought into the spin boxes' range.
int bornerDecalage(int valeur);

// "recentrer": the panel goes to the centred position even when it lies
// outside 0..500 (a small or very large screen), so that the page is centred
// on that screen; the spin boxes then show the nearest value they can hold,
// without that value moving the panel again.
struct Recentrage
{
    QPoint panneau;
    QPoint affiche;
};
Recentrage recentrer(QSize page, QSize panneau);

} // namespace Parametrage
