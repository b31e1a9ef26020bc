/*
 * The page's behaviour is TFLecture's, chosen by its OrdreTNI row.
 */
#include "reading/TFLectureOrdreTNI.h"

TFLectureOrdreTNI::TFLectureOrdreTNI(Services &services) : TFLecture(services, Variantes::OrdreTNI) {}
