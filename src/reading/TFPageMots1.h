#pragma once

#include "reading/TFPageItems.h"

// The level-1 words: silent, bold and regular rows; opens the level-2 page.
class TFPageMots1 : public TFPageItems
{
    Q_OBJECT
public:
    explicit TFPageMots1(Services &services) : TFPageItems(services, Profils::mots1) {}
};

inline TFPageMots1 *FPageMots1 = nullptr;
