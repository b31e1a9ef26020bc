#pragma once

#include "reading/TFLecture.h"

// Sentences one at a time in the order of the file, at once, under the
// whiteboard tools.
class TFLecturePhrasesOrdreTNI : public TFLecture
{
    Q_OBJECT
public:
    explicit TFLecturePhrasesOrdreTNI(Services &services);
};

inline TFLecturePhrasesOrdreTNI *FLecturePhrasesOrdreTNI = nullptr;
