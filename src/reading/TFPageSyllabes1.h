#pragma once

#include "reading/TFPageItems.h"

// The level-1 syllables: spoken when clicked; title written at each showing.
class TFPageSyllabes1 : public TFPageItems
{
    Q_OBJECT
public:
    explicit TFPageSyllabes1(Services &services) : TFPageItems(services, Profils::syllabes1) {}
};

inline TFPageSyllabes1 *FPageSyllabes1 = nullptr;
