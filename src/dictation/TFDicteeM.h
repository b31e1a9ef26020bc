#pragma once

#include "dictation/TFDicteeClavier.h"

// Keyboard word dictation: one item heard, typed and checked at a time.
class TFDicteeM : public TFDicteeClavier
{
    Q_OBJECT
public:
    explicit TFDicteeM(Services &services) : TFDicteeClavier(services, Variantes::DicteeM) {}
};

inline TFDicteeM *FDicteeM = nullptr;
