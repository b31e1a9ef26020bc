#pragma once

#include "reading/TFPageItems.h"

// The level-2 words: silent; its level button goes back to level 1.
class TFPageMots2 : public TFPageItems
{
    Q_OBJECT
public:
    explicit TFPageMots2(Services &services) : TFPageItems(services, Profils::mots2) {}
};

inline TFPageMots2 *FPageMots2 = nullptr;
