#pragma once

#include "reading/TFLecture.h"

// Items (syllables, words) one at a time in the order of the file, each
// half a second after the click, under the whiteboard tools.
class TFLectureOrdreTNI : public TFLecture
{
    Q_OBJECT
public:
    explicit TFLectureOrdreTNI(Services &services);
};

inline TFLectureOrdreTNI *FLectureOrdreTNI = nullptr;
