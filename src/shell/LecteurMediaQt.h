#pragma once

#include "shell/Son.h"

// The player module (liblecon_son, beside the program) and its one entry,
// which makes a new player owned by the caller.
inline constexpr char k_moduleSon[] = "lecon_son";
inline constexpr char k_entreeModuleSon[] = "lecon_creer_son";
extern "C" Son *lecon_creer_son();
