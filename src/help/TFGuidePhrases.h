/*
 * TFGuide page given the phrases profile; global pointer FGuidePhrases starts null.
 */
#pragma once

#include "help/TFGuide.h"

class TFGuidePhrases : public TFGuide
{
    Q_OBJECT
public:
    explicit TFGuidePhrases(Services &services) : TFGuide(services, ProfilsGuides::phrases) {}
};

inline TFGuidePhrases *FGuidePhrases = nullptr;
