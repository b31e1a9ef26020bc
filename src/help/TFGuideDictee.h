/*
 * TFGuide page given the dictee profile; global pointer FGuideDictee starts null.
 */
#pragma once

#include "help/TFGuide.h"

class TFGuideDictee : public TFGuide
{
    Q_OBJECT
public:
    explicit TFGuideDictee(Services &services) : TFGuide(services, ProfilsGuides::dictee) {}
};

inline TFGuideDictee *FGuideDictee = nullptr;
