#pragma once

#include "reading/TFPageItems.h"

// The sentences, one per row, spoken when clicked. Its opener writes Niveau1,
// which selects the level-1 titles and shows the level-2 button.
class TFPhrases : public TFPageItems
{
    Q_OBJECT
public:
    explicit TFPhrases(Services &services) : TFPageItems(services, Profils::phrases) {}

    bool Niveau1 = false;

protected:
    bool niveauUn() const override { return Niveau1; }
};

inline TFPhrases *FPhrases = nullptr;
