/*
 * The page's behaviour is TFLecture's, chosen by its PhrasesAleatoireTNI row.
 */
#include "reading/TFLecturePhrasesAleatoireTNI.h"

TFLecturePhrasesAleatoireTNI::TFLecturePhrasesAleatoireTNI(Services &services) : TFLecture(services, Variantes::PhrasesAleatoireTNI) {}
