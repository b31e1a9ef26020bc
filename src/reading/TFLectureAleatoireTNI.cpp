/*
 * The page's behaviour is TFLecture's, chosen by its AleatoireTNI row.
 */
#include "reading/TFLectureAleatoireTNI.h"

TFLectureAleatoireTNI::TFLectureAleatoireTNI(Services &services) : TFLecture(services, Variantes::AleatoireTNI) {}
