#pragma once

#include "TFPageItems.h"

// The sentences, one per row, spoken when clicked. Its opener writes Niveau1,
// which selects the level-1 titles and shows the level-2 button.
class TFPhrases : public TFPageItems
{
    Q_OBJECT
public:
    TFPhrases() : TFPageItems(Profils::phrases) {}

    bool Niveau1 = false;

protected:
    bool niveauUn() const override { return Niveau1; }
};
