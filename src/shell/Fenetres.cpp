/*
 * Owns the program's pages as one global pointer per page class and creates them in the order of a
 * fixed, numbered list; entries with no factory are skipped. CreerFenetres runs each factory,
 * which sets the page's global pointer, records the page, then runs its FormCreate.
 * DetruireFenetres deletes the recorded pages in reverse order of creation and sets every global
 * pointer back to nullptr. The global pointers are meant to be read only between these two calls.
 */
#include "Fenetres.h"

#include "BoiteErreur.h"
#include "TFFinExercice.h"
#include "TFFinProgramme.h"
#include "TFLectureAleatoireFlash.h"
#include "TFLectureAleatoireFlashPhrases.h"
#include "TFLectureAleatoireTNI.h"
#include "TFLectureOrdreTNI.h"
#include "TFLecturePhrasesAleatoireTNI.h"
#include "TFLecturePhrasesOrdreTNI.h"
#include "TFPagePrincipale.h"
#include "TFPagePrincipale2.h"
#include "TFPageMots1.h"
#include "TFPageMots2.h"
#include "TFPageSyllabes1.h"
#include "TFPageSyllabes2.h"
#include "TFPhrases.h"
#include "TFPhrasesN2.h"

TFPagePrincipale *FPagePrincipale = nullptr;
TFPagePrincipale2 *FPagePrincipale2 = nullptr;
TFFinExercice *FFinExercice = nullptr;
TFFinProgramme *FFinProgramme = nullptr;
TFPageMots1 *FPageMots1 = nullptr;
TFPageMots2 *FPageMots2 = nullptr;
TFPageSyllabes1 *FPageSyllabes1 = nullptr;
TFPageSyllabes2 *FPageSyllabes2 = nullptr;
TFPhrases *FPhrases = nullptr;
TFPhrasesN2 *FPhrasesN2 = nullptr;
TFLectureOrdreTNI *FLectureOrdreTNI = nullptr;
TFLectureAleatoireTNI *FLectureAleatoireTNI = nullptr;
TFLecturePhrasesOrdreTNI *FLecturePhrasesOrdreTNI = nullptr;
TFLecturePhrasesAleatoireTNI *FLecturePhrasesAleatoireTNI = nullptr;
TFLectureAleatoireFlash *FLectureAleatoireFlash = nullptr;
TFLectureAleatoireFlashPhrases *FLectureAleatoireFlashPhrases = nullptr;

namespace {
// The lambda keeps a reference to the global pointer itself; this is valid because the pointers
// have static storage and outlive every call.
template <class T>
std::function<Fenetre *()> fabrique(T *&reference)
{
    return [&reference]() -> Fenetre * {
        // The global is assigned before FormCreate runs, so a page's creation step can reach
        // itself and every page created before it through the globals.
        reference = new T();
        return reference;
    };
}

// Every page created, in creation order, for DetruireFenetres to delete.
std::vector<Fenetre *> &creees()
{
    static std::vector<Fenetre *> c;
    return c;
}
} // namespace

const std::vector<EntreeCreation> &listeCreation()
{
    // Creation follows this order. Example: TFFinExercice is entry 10 but third to be created,
    // after the entries 1 and 3, because entry 2 and entries 4 to 9 have no factory. Sixteen
    // entries have a factory.
    static const std::vector<EntreeCreation> liste{
        {1, "TFPagePrincipale", fabrique(FPagePrincipale)},
        {2, "TFApp", nullptr},
        {3, "TFPagePrincipale2", fabrique(FPagePrincipale2)},
        {4, "TFPageTexte1", nullptr},
        {5, "TFPageTexte2", nullptr},
        {6, "TFPageDictees", nullptr},
        {7, "TFPagePrepDictee1", nullptr},
        {8, "TFPagePrepDictee2", nullptr},
        {9, "TFPagePrepDictee3", nullptr},
        {10, "TFFinExercice", fabrique(FFinExercice)},
        {11, "TFFinProgramme", fabrique(FFinProgramme)},
        {12, "TFPageMots2", fabrique(FPageMots2)},
        {13, "TFPageSyllabes2", fabrique(FPageSyllabes2)},
        {14, "TFPhrasesN2", fabrique(FPhrasesN2)},
        {15, "TFPageArticulonsTNI", nullptr},
        {16, "TFEcritureLettre2", nullptr},
        {17, "TFEcritureLettre1", nullptr},
        {18, "TFRecommandationsGenerales", nullptr},
        {19, "TFAIDEPagePrincipale", nullptr},
        {20, "TFPageSyllabes1", fabrique(FPageSyllabes1)},
        {21, "TFAIDEPageSyllabes", nullptr},
        {22, "TFPhrases", fabrique(FPhrases)},
        {23, "TFPageMots1", fabrique(FPageMots1)},
        {24, "TFAIDEPageMots", nullptr},
        {25, "TFAIDEPageArticulons", nullptr},
        {26, "TFGuideSyllabes", nullptr},
        {27, "TFAIDEPageLectureOrdre", nullptr},
        {28, "TFLectureOrdreTNI", fabrique(FLectureOrdreTNI)},
        {29, "TFLectureAleatoireFlash", fabrique(FLectureAleatoireFlash)},
        {30, "TFAIDEPageLectureFlash", nullptr},
        {31, "TFLectureAleatoireFlashPhrases", fabrique(FLectureAleatoireFlashPhrases)},
        {32, "TFLecturePhrasesOrdreTNI", fabrique(FLecturePhrasesOrdreTNI)},
        {33, "TFLecturePhrasesAleatoireTNI", fabrique(FLecturePhrasesAleatoireTNI)},
        {34, "TFLectureAleatoireTNI", fabrique(FLectureAleatoireTNI)},
        {35, "TFGuidePhrases", nullptr},
        {36, "TFGuideMots", nullptr},
        {37, "TFAIDEPageEcriture", nullptr},
        {38, "TFGuideTextes", nullptr},
        {39, "TFGuideDictee", nullptr},
        {40, "TFDicteeM", nullptr},
        {41, "TFAIDEPageDicteeMotsClavier", nullptr},
        {42, "TFAIDEPageDictee", nullptr},
        {43, "TFDicteeMAM", nullptr},
        {44, "TFAIDEPageDicteeEntiere", nullptr},
        {45, "TFDicteeManuscriteMAM", nullptr},
        {46, "TFAIDEPageDicteeManuscrite", nullptr},
        {47, "TFAIDEPageDicteeManuscriteEntiere", nullptr},
        {48, "TFRecommandationsTNI", nullptr},
        {49, "TFparam", nullptr},
        {50, "TFAIDEParam", nullptr},
        {51, "TFAIDEPagePhrases", nullptr},
        {52, "TFAIDEPage3Dictees", nullptr},
    };
    return liste;
}

void CreerFenetres()
{
    for (const auto &entree : listeCreation()) {
        // A nullptr factory is a listed class with nothing to build.
        if (!entree.creer)
            continue;
        Fenetre *f = entree.creer();
        // The page is recorded before FormCreate, so a page whose creation step throws is still
        // deleted by DetruireFenetres.
        creees().push_back(f);
        f->FormCreate();
    }
}

void DetruireFenetres()
{
    // Reverse order: the last page created is deleted first.
    for (auto it = creees().rbegin(); it != creees().rend(); ++it)
        delete *it;
    // Emptying the list keeps a second call from deleting the same pages again, and lets
    // CreerFenetres start over.
    creees().clear();
    // Every global is cleared so that none still points at a deleted page.
    FPagePrincipale = nullptr;
    FPagePrincipale2 = nullptr;
    FFinExercice = nullptr;
    FFinProgramme = nullptr;
    FPageMots1 = nullptr;
    FPageMots2 = nullptr;
    FPageSyllabes1 = nullptr;
    FPageSyllabes2 = nullptr;
    FPhrases = nullptr;
    FPhrasesN2 = nullptr;
    FLectureOrdreTNI = nullptr;
    FLectureAleatoireTNI = nullptr;
    FLecturePhrasesOrdreTNI = nullptr;
    FLecturePhrasesAleatoireTNI = nullptr;
    FLectureAleatoireFlash = nullptr;
    FLectureAleatoireFlashPhrases = nullptr;
}
