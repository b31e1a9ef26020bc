#include "TFLecturePhrasesAleatoireTNI.h"

TFLecturePhrasesAleatoireTNI::TFLecturePhrasesAleatoireTNI() : TFLecture(Variantes::PhrasesAleatoireTNI) {}
