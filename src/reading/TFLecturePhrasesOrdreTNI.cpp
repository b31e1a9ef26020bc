/*
 * The page's behaviour is TFLecture's, chosen by its PhrasesOrdreTNI row.
 */
#include "reading/TFLecturePhrasesOrdreTNI.h"

TFLecturePhrasesOrdreTNI::TFLecturePhrasesOrdreTNI(Services &services) : TFLecture(services, Variantes::PhrasesOrdreTNI) {}
