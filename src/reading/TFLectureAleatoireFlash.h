#pragma once

#include "TFLecture.h"

// Shuffled items, each flashed for the time chosen in the duration list.
class TFLectureAleatoireFlash : public TFLecture
{
    Q_OBJECT
public:
    TFLectureAleatoireFlash();
};
