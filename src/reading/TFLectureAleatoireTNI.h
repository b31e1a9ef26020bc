#pragma once

#include "reading/TFLecture.h"

// Items one at a time in a new random order at every run, each half a
// second after the click, under the whiteboard tools.
class TFLectureAleatoireTNI : public TFLecture
{
    Q_OBJECT
public:
    explicit TFLectureAleatoireTNI(Services &services);
};

inline TFLectureAleatoireTNI *FLectureAleatoireTNI = nullptr;
