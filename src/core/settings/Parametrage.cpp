#include "core/settings/Parametrage.h"

#include <algorithm>

namespace Parametrage {

const std::array<Pastille, 7> &pastillesFond()
{
    static constexpr std::array<Pastille, 7> pastilles{{
        {"btnCouleur1", 15134962}, // cream
        {"btnCouleur2", 14083817}, // light beige
        {"btnCouleur3", 12047321}, // beige
        {"btnCouleur4", 14869218}, // light grey
        {"btnCouleur5", 14145495}, // grey
        {"btnCouleur6", 13224393}, // darker grey
        {"btnCouleur7", 16777215}, // white
    }};
    return pastilles;
}

const std::array<Pastille, 7> &pastillesPolice()
{
    static constexpr std::array<Pastille, 7> pastilles{{
        {"JvTransparentButton1", 0},        // black
        {"JvTransparentButton2", 16711680}, // blue
        {"JvTransparentButton3", 255},      // red
        {"JvTransparentButton4", 65535},    // yellow
        {"JvTransparentButton5", 33023},    // orange
        {"JvTransparentButton6", 65280},    // bright green
        {"JvTransparentButton7", 8388863},  // pink
    }};
    return pastilles;
}

QPoint positionCentree(QSize page, QSize panneau)
{
    // C++ integer division truncates toward zero, as the rule asks.
    return {page.width() / 2 - panneau.width() / 2, page.height() / 2 - panneau.height() / 2};
}

int bornerDecalage(int valeur)
{
    return std::clamp(valeur, kDecalageMin, kDecalageMax);
}

Recentrage recentrer(QSize page, QSize panneau)
{
    const QPoint centre = positionCentree(page, panneau);
    return {centre, QPoint(bornerDecalage(centre.x()), bornerDecalage(centre.y()))};
}

} // namespace Parametrage
