#include "TFLectureAleatoireFlashPhrases.h"

TFLectureAleatoireFlashPhrases::TFLectureAleatoireFlashPhrases() : TFLecture(Variantes::AleatoireFlashPhrases) {}
