#pragma once

#include "dictation/TFDicteeClavier.h"

// Keyboard whole dictation: listened to item by item, typed and checked whole.
class TFDicteeMAM : public TFDicteeClavier
{
    Q_OBJECT
public:
    explicit TFDicteeMAM(Services &services) : TFDicteeClavier(services, Variantes::DicteeMAM) {}
};

inline TFDicteeMAM *FDicteeMAM = nullptr;
