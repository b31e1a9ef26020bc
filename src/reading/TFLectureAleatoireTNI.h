#pragma once

#include "TFLecture.h"

// Items one at a time in a new random order at every run, each half a
// second after the click, under the whiteboard tools.
class TFLectureAleatoireTNI : public TFLecture
{
    Q_OBJECT
public:
    TFLectureAleatoireTNI();
};
