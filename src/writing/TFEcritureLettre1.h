#pragma once

#include "writing/TFEcritureLettre.h"

// The capital D: one continuous stroke of 88 dots; has a help page.
class TFEcritureLettre1 : public TFEcritureLettre
{
    Q_OBJECT
public:
    explicit TFEcritureLettre1(Services &services) : TFEcritureLettre(services, Variantes::ecritureLettre1) {}
};

inline TFEcritureLettre1 *FEcritureLettre1 = nullptr;
