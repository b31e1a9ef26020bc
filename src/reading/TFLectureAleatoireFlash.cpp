#include "TFLectureAleatoireFlash.h"

TFLectureAleatoireFlash::TFLectureAleatoireFlash() : TFLecture(Variantes::AleatoireFlash) {}
