#pragma once

#include "TFPageItems.h"

// The level-1 words: silent, bold and regular rows; opens the level-2 page.
class TFPageMots1 : public TFPageItems
{
    Q_OBJECT
public:
    TFPageMots1() : TFPageItems(Profils::mots1) {}
};
