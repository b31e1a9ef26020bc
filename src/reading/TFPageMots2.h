#pragma once

#include "TFPageItems.h"

// The level-2 words: silent; its level button goes back to level 1.
class TFPageMots2 : public TFPageItems
{
    Q_OBJECT
public:
    TFPageMots2() : TFPageItems(Profils::mots2) {}
};
