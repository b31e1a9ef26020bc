/*
 * Fixes the shared preparation page to dictation 2: its class name, the digit 2 and its sentence.
 */
#pragma once

#include "dictation/TFPagePrepDictee.h"

// Preparation of dictation 2.
class TFPagePrepDictee2 : public TFPagePrepDictee
{
    Q_OBJECT
public:
    explicit TFPagePrepDictee2(Services &services)
        : TFPagePrepDictee(services, {"TFPagePrepDictee2", 2, " Nous allons à tâtons sur le chemin."})
    {
    }
};

inline TFPagePrepDictee2 *FPagePrepDictee2 = nullptr;
