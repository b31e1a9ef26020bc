#pragma once

#include <QPoint>
#include <QSize>

// What the settings dialog and the main page decide without a window: where
// "recentrer" puts the main page's panel, where an offset read from
// "param.ini" places it, and what the two offset spin boxes may show.
namespace Parametrage {

// The spin boxes' own range, in pixels.
inline constexpr int kDecalageMin = 0;
inline constexpr int kDecalageMax = 500;

// The panel centred on the page: half the page less half the panel, each
// halved with the integer division that rounds toward zero. It may lie
// outside 0..500 (a small or a very large screen).
QPoint positionCentree(QSize page, QSize panneau);

// Where the panel goes for the offset of "param.ini". An offset that the
// dialog can set on this page (0..500, or the centred position) is kept as
// it is. Any other is no teacher's choice: the panel is then laid where it is
// seen whole (centred on an axis where it is larger than the page). Computed
// wide, so the file's extreme values never overflow.
QPoint placerPanneau(qint32 x, qint32 y, QSize page, QSize panneau);

// The spin boxes' range for a panel at `valeur`: 0..500, widened to hold
// it, so the boxes always show where the panel really is.
struct Plage
{
    int minimum;
    int maximum;
};
Plage plageAffichee(int valeur);

} // namespace Parametrage
