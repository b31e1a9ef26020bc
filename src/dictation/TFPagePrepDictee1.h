/*
 * Fixes the shared preparation page to dictation 1: its class name, the digit 1 and its sentence.
 */
#pragma once

#include "dictation/TFPagePrepDictee.h"

// Preparation of dictation 1.
class TFPagePrepDictee1 : public TFPagePrepDictee
{
    Q_OBJECT
public:
    explicit TFPagePrepDictee1(Services &services)
        : TFPagePrepDictee(services, {"TFPagePrepDictee1", 1, " Sur son coussin, le chat Minus\r\n ronronne."})
    {
    }
};

inline TFPagePrepDictee1 *FPagePrepDictee1 = nullptr;
