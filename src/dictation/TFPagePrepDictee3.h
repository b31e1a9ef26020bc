/*
 * Fixes the shared preparation page to dictation 3: its class name, the digit 3 and its sentence.
 */
#pragma once

#include "dictation/TFPagePrepDictee.h"

// Preparation of dictation 3.
class TFPagePrepDictee3 : public TFPagePrepDictee
{
    Q_OBJECT
public:
    explicit TFPagePrepDictee3(Services &services)
        : TFPagePrepDictee(services, {"TFPagePrepDictee3", 3, " Nous invitons nos amis."})
    {
    }
};

inline TFPagePrepDictee3 *FPagePrepDictee3 = nullptr;
