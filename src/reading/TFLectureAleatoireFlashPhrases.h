#pragma once

#include "TFLecture.h"

// Shuffled sentences, each flashed for the time chosen in the duration list.
class TFLectureAleatoireFlashPhrases : public TFLecture
{
    Q_OBJECT
public:
    TFLectureAleatoireFlashPhrases();
};
