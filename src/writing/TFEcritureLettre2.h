#pragma once

#include "writing/TFEcritureLettre.h"

// The lower-case d: the bowl, a pen lift at dot 24, then the stem; 51 dots.
class TFEcritureLettre2 : public TFEcritureLettre
{
    Q_OBJECT
public:
    explicit TFEcritureLettre2(Services &services) : TFEcritureLettre(services, Variantes::ecritureLettre2) {}
};

inline TFEcritureLettre2 *FEcritureLettre2 = nullptr;
