#pragma once

#include "reading/TFPageItems.h"

// The level-2 sentences: built at start on their own file, never shown.
class TFPhrasesN2 : public TFPageItems
{
    Q_OBJECT
public:
    explicit TFPhrasesN2(Services &services) : TFPageItems(services, Profils::phrasesN2) {}
};

inline TFPhrasesN2 *FPhrasesN2 = nullptr;
