/*
 * TFGuide page given the syllabes profile; global pointer FGuideSyllabes starts null.
 */
#pragma once

#include "help/TFGuide.h"

class TFGuideSyllabes : public TFGuide
{
    Q_OBJECT
public:
    explicit TFGuideSyllabes(Services &services) : TFGuide(services, ProfilsGuides::syllabes) {}
};

inline TFGuideSyllabes *FGuideSyllabes = nullptr;
