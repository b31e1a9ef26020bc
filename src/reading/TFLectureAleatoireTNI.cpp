#include "TFLectureAleatoireTNI.h"

TFLectureAleatoireTNI::TFLectureAleatoireTNI() : TFLecture(Variantes::AleatoireTNI) {}
