#pragma once

#include <QString>
#include <functional>
#include <vector>

// The global reference of every window of the program, set once at start.
class Fenetre;
class TFPagePrincipale;
class TFPagePrincipale2;
class TFFinExercice;
class TFFinProgramme;
class TFPageMots1;
class TFPageMots2;
class TFPageSyllabes1;
class TFPageSyllabes2;
class TFPhrases;
class TFPhrasesN2;
class TFLectureOrdreTNI;
class TFLectureAleatoireTNI;
class TFLecturePhrasesOrdreTNI;
class TFLecturePhrasesAleatoireTNI;
class TFLectureAleatoireFlash;
class TFLectureAleatoireFlashPhrases;

extern TFPagePrincipale *FPagePrincipale;
extern TFPagePrincipale2 *FPagePrincipale2;
extern TFFinExercice *FFinExercice;
extern TFFinProgramme *FFinProgramme;
extern TFPageMots1 *FPageMots1;
extern TFPageMots2 *FPageMots2;
extern TFPageSyllabes1 *FPageSyllabes1;
extern TFPageSyllabes2 *FPageSyllabes2;
extern TFPhrases *FPhrases;
extern TFPhrasesN2 *FPhrasesN2;
extern TFLectureOrdreTNI *FLectureOrdreTNI;
extern TFLectureAleatoireTNI *FLectureAleatoireTNI;
extern TFLecturePhrasesOrdreTNI *FLecturePhrasesOrdreTNI;
extern TFLecturePhrasesAleatoireTNI *FLecturePhrasesAleatoireTNI;
extern TFLectureAleatoireFlash *FLectureAleatoireFlash;
extern TFLectureAleatoireFlashPhrases *FLectureAleatoireFlashPhrases;

// One slot of the creation list. Windows of this edition have a factory; the
// others keep their place in the order.
struct EntreeCreation
{
    int rang;
    const char *classe;
    std::function<Fenetre *()> creer;
};

const std::vector<EntreeCreation> &listeCreation();
// Creates every window of the list, hidden, in order: the window's layout,
// then its creation step. An error in a creation step is reported and start-up
// goes on with the next window.
void CreerFenetres();
// Destroys them again (tests build the program several times).
void DetruireFenetres();
