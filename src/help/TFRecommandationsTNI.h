/*
 * TFGuide page given the tni profile; the global pointer FRecommandationsTNI starts null.
 */
#pragma once

#include "help/TFGuide.h"

class TFRecommandationsTNI : public TFGuide
{
    Q_OBJECT
public:
    explicit TFRecommandationsTNI(Services &services) : TFGuide(services, ProfilsGuides::tni) {}
};

inline TFRecommandationsTNI *FRecommandationsTNI = nullptr;
