#pragma once

#include "core/writing/TracesLettres.h"

// What sets one letter page apart from the other: its letter (path and
// pictures), a few control names and its help page.
struct VarianteEcriture
{
    const char *classe;
    const LettreTrace &(*lettre)();
    const char *boutonEcrire;
    const char *boutonRecentrer;
    const char *pageAide; // class name of the help page; nullptr: no help
};

namespace Variantes {
inline constexpr VarianteEcriture ecritureLettre1{"TFEcritureLettre1", &lettreDMajuscule, "AdvGlowButton2",
                                                  "AdvGlowButton1", "TFAIDEPageEcriture"};
inline constexpr VarianteEcriture ecritureLettre2{"TFEcritureLettre2", &lettreDMinuscule, "btnLancerEcriture",
                                                  "btnRecentrer", nullptr};
} // namespace Variantes
