/*
 * The page's behaviour is TFLecture's, chosen by its AleatoireFlash row.
 */
#include "reading/TFLectureAleatoireFlash.h"

TFLectureAleatoireFlash::TFLectureAleatoireFlash(Services &services) : TFLecture(services, Variantes::AleatoireFlash) {}
