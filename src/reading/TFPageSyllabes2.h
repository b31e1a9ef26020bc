#pragma once

#include "reading/TFPageItems.h"

// The level-2 syllables: built at start on untrimmed lines, never shown.
class TFPageSyllabes2 : public TFPageItems
{
    Q_OBJECT
public:
    explicit TFPageSyllabes2(Services &services) : TFPageItems(services, Profils::syllabes2) {}
};

inline TFPageSyllabes2 *FPageSyllabes2 = nullptr;
