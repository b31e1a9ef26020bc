#pragma once

#include "TFPageItems.h"

// The level-1 syllables: spoken when clicked; title written at each showing.
class TFPageSyllabes1 : public TFPageItems
{
    Q_OBJECT
public:
    TFPageSyllabes1() : TFPageItems(Profils::syllabes1) {}
};
