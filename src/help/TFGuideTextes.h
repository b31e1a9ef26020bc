/*
 * TFGuide page given the textes profile; global pointer FGuideTextes starts null.
 */
#pragma once

#include "help/TFGuide.h"

class TFGuideTextes : public TFGuide
{
    Q_OBJECT
public:
    explicit TFGuideTextes(Services &services) : TFGuide(services, ProfilsGuides::textes) {}
};

inline TFGuideTextes *FGuideTextes = nullptr;
