/*
 * TFGuide page given the mots profile; global pointer FGuideMots starts null.
 */
#pragma once

#include "help/TFGuide.h"

class TFGuideMots : public TFGuide
{
    Q_OBJECT
public:
    explicit TFGuideMots(Services &services) : TFGuide(services, ProfilsGuides::mots) {}
};

inline TFGuideMots *FGuideMots = nullptr;
