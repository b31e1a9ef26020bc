#pragma once

// What tells the two keyboard dictations apart. They share one
// implementation (TFDicteeClavier); each page passes its row.
struct VarianteDicteeClavier
{
    const char *classe = "";
    // The whole text is typed and compared, listened to item by item or
    // whole; else one item at a time, found one after the other.
    bool texteEntier = false;
    // Start and "recentrer" top of the work area.
    int hautAccueil = 89;
};

namespace Variantes {

inline constexpr VarianteDicteeClavier DicteeM{
    .classe = "TFDicteeM",
    .texteEntier = false,
    .hautAccueil = 89,
};

inline constexpr VarianteDicteeClavier DicteeMAM{
    .classe = "TFDicteeMAM",
    .texteEntier = true,
    .hautAccueil = 33,
};

} // namespace Variantes
