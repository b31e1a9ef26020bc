#include "TFLectureOrdreTNI.h"

TFLectureOrdreTNI::TFLectureOrdreTNI() : TFLecture(Variantes::OrdreTNI) {}
