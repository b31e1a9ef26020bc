#pragma once

#include "reading/TFLecture.h"

// Shuffled sentences, each flashed for the time chosen in the duration list.
class TFLectureAleatoireFlashPhrases : public TFLecture
{
    Q_OBJECT
public:
    explicit TFLectureAleatoireFlashPhrases(Services &services);
};

inline TFLectureAleatoireFlashPhrases *FLectureAleatoireFlashPhrases = nullptr;
