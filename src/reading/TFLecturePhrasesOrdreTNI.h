#pragma once

#include "TFLecture.h"

// Sentences one at a time in the order of the file, at once, under the
// whiteboard tools.
class TFLecturePhrasesOrdreTNI : public TFLecture
{
    Q_OBJECT
public:
    TFLecturePhrasesOrdreTNI();
};
