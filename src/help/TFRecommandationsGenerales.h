/*
 * TFGuide page given the generales row of ProfilsGuides; the global pointer
 * FRecommandationsGenerales starts null.
 */
#pragma once

#include "help/TFGuide.h"

class TFRecommandationsGenerales : public TFGuide
{
    Q_OBJECT
public:
    explicit TFRecommandationsGenerales(Services &services) : TFGuide(services, ProfilsGuides::generales) {}
};

inline TFRecommandationsGenerales *FRecommandationsGenerales = nullptr;
