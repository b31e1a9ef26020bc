#pragma once

#include "TFPageItems.h"

// The level-2 syllables: built at start on untrimmed lines, never shown.
class TFPageSyllabes2 : public TFPageItems
{
    Q_OBJECT
public:
    TFPageSyllabes2() : TFPageItems(Profils::syllabes2) {}
};
