#pragma once

#include "reading/TFLecture.h"

// Shuffled items, each flashed for the time chosen in the duration list.
class TFLectureAleatoireFlash : public TFLecture
{
    Q_OBJECT
public:
    explicit TFLectureAleatoireFlash(Services &services);
};

inline TFLectureAleatoireFlash *FLectureAleatoireFlash = nullptr;
