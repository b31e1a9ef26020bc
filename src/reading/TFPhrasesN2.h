#pragma once

#include "TFPageItems.h"

// The level-2 sentences: built at start on their own file, never shown.
class TFPhrasesN2 : public TFPageItems
{
    Q_OBJECT
public:
    TFPhrasesN2() : TFPageItems(Profils::phrasesN2) {}
};
