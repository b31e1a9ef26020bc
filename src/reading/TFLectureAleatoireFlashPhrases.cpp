/*
 * The page's behaviour is TFLecture's, chosen by its AleatoireFlashPhrases row.
 */
#include "reading/TFLectureAleatoireFlashPhrases.h"

TFLectureAleatoireFlashPhrases::TFLectureAleatoireFlashPhrases(Services &services) : TFLecture(services, Variantes::AleatoireFlashPhrases) {}
