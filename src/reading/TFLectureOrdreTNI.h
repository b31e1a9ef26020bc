#pragma once

#include "TFLecture.h"

// Items (syllables, words) one at a time in the order of the file, each
// half a second after the click, under the whiteboard tools.
class TFLectureOrdreTNI : public TFLecture
{
    Q_OBJECT
public:
    TFLectureOrdreTNI();
};
