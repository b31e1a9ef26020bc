#pragma once

#include "reading/TFLecture.h"

// Sentences one at a time in a new random order at every run, at once,
// under the whiteboard tools.
class TFLecturePhrasesAleatoireTNI : public TFLecture
{
    Q_OBJECT
public:
    explicit TFLecturePhrasesAleatoireTNI(Services &services);
};

inline TFLecturePhrasesAleatoireTNI *FLecturePhrasesAleatoireTNI = nullptr;
