#include "TFLecturePhrasesOrdreTNI.h"

TFLecturePhrasesOrdreTNI::TFLecturePhrasesOrdreTNI() : TFLecture(Variantes::PhrasesOrdreTNI) {}
