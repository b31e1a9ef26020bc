#pragma once

#include "core/writing/TracesLettres.h"

// What sets one letter page apart from the other: its letter (path and
// pictures) and a few control names. Its help page is the help table's.
struct VarianteEcriture
{
    const char *classe;
    const LettreTrace &(*lettre)();
    const char *boutonEcrire;
    const char *boutonRecentrer;
};

namespace Variantes {
inline constexpr VarianteEcriture ecritureLettre1{"TFEcritureLettre1", &lettreDMajuscule, "AdvGlowButton2",
                                                  "AdvGlowButton1"};
inline constexpr VarianteEcriture ecritureLettre2{"TFEcritureLettre2", &lettreDMinuscule, "btnLancerEcriture",
                                                  "btnRecentrer"};
} // namespace Variantes
