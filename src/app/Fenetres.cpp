/*
 * Builds every window of the program from one fixed table and tears them all down again. Each
 * table entry either stores a new page in its global pointer or, for a help page, builds a TFAide
 * from a row of the help table and registers it as the help of each page that opens it.
 * CreerFenetres first schedules the read-ahead work (cursors, layouts, canvases, rich texts). It
 * then builds the entries in table order, records and registers each window, and runs its
 * FormCreate. DetruireFenetres stops the read-ahead, empties the registry, deletes the windows
 * newest first and nulls the global pointers, so the program can be built again.
 */
#include "app/Fenetres.h"

#include <QFile>

#include "app/TFPagePrincipale.h"
#include "app/TFPagePrincipale2.h"
#include "app/TFparam.h"
#include "core/TravailAvance.h"
#include "dictation/TFDicteeM.h"
#include "dictation/TFDicteeMAM.h"
#include "dictation/TFDicteeManuscriteMAM.h"
#include "dictation/TFPageDictees.h"
#include "dictation/TFPagePrepDictee1.h"
#include "dictation/TFPagePrepDictee2.h"
#include "dictation/TFPagePrepDictee3.h"
#include "help/TFAide.h"
#include "help/TFApp.h"
#include "help/TFGuideDictee.h"
#include "help/TFGuideMots.h"
#include "help/TFGuidePhrases.h"
#include "help/TFGuideSyllabes.h"
#include "help/TFGuideTextes.h"
#include "help/TFRecommandationsGenerales.h"
#include "help/TFRecommandationsTNI.h"
#include "reading/TFLecture.h"
#include "reading/TFLectureAleatoireFlash.h"
#include "reading/TFLectureAleatoireFlashPhrases.h"
#include "reading/TFLectureAleatoireTNI.h"
#include "reading/TFLectureOrdreTNI.h"
#include "reading/TFLecturePhrasesAleatoireTNI.h"
#include "reading/TFLecturePhrasesOrdreTNI.h"
#include "reading/TFPageArticulonsTNI.h"
#include "reading/TFPageMots1.h"
#include "reading/TFPageMots2.h"
#include "reading/TFPageSyllabes1.h"
#include "reading/TFPageSyllabes2.h"
#include "reading/TFPageTexte1.h"
#include "reading/TFPageTexte2.h"
#include "reading/TFPhrases.h"
#include "reading/TFPhrasesN2.h"
#include "shell/Curseurs.h"
#include "shell/Disposition.h"
#include "shell/PremierAffichage.h"
#include "shell/Registre.h"
#include "shell/TFFinExercice.h"
#include "shell/TFFinProgramme.h"
#include "shell/TraceDemarrage.h"
#include "shell/VueTexteRiche.h"
#include "writing/TFEcritureLettre1.h"
#include "writing/TFEcritureLettre2.h"

namespace {
// The global pointer is captured by reference, so building sets it and the second function sets it
// back to null. The layout name defaults to the class name.
template <class T>
EntreeCreation creer(const char *classe, T *&reference)
{
    return {classe,
            [&reference](Services &services) -> Fenetre * {
                reference = new T(services);
                return reference;
            },
            [&reference] { reference = nullptr; }};
}

// A help page: its row of the table, entered in the registry as the help of
// each page that opens it.
EntreeCreation aide(const char *classe)
{
    // Help entries have no global pointer, so there is nothing to forget. All of them name the
    // layout "TFAide". The row is looked up by class name each time the entry is built, and the
    // page is registered under every name in its row's openers.
    return {classe,
            [classe](Services &services) -> Fenetre * {
                const LigneAide *ligne = ligneAide(QLatin1String(classe));
                auto *page = new TFAide(services, *ligne);
                for (const QString &ouvreur : ligne->ouvreurs)
                    Registre::enregistrerAide(ouvreur, page);
                return page;
            },
            nullptr,
            "TFAide"};
}

// Windows in the order they were built, so teardown can delete them in reverse. It is a
// function-local static, so it survives repeated builds and is emptied after each teardown.
std::vector<Fenetre *> &creees()
{
    static std::vector<Fenetre *> c;
    return c;
}
} // namespace

// Built once, on the first call. Its order is the creation order: the main page comes first, so
// its first display is prepared before any other window is built.
const std::vector<EntreeCreation> &listeCreation()
{
    static const std::vector<EntreeCreation> liste{
        creer("TFPagePrincipale", FPagePrincipale),
        creer("TFApp", FApp),
        creer("TFPagePrincipale2", FPagePrincipale2),
        creer("TFPageTexte1", FPageTexte1),
        creer("TFPageTexte2", FPageTexte2),
        creer("TFPageDictees", FPageDictees),
        creer("TFPagePrepDictee1", FPagePrepDictee1),
        creer("TFPagePrepDictee2", FPagePrepDictee2),
        creer("TFPagePrepDictee3", FPagePrepDictee3),
        creer("TFFinExercice", FFinExercice),
        creer("TFFinProgramme", FFinProgramme),
        creer("TFPageMots2", FPageMots2),
        creer("TFPageSyllabes2", FPageSyllabes2),
        creer("TFPhrasesN2", FPhrasesN2),
        creer("TFPageArticulonsTNI", FPageArticulonsTNI),
        creer("TFEcritureLettre2", FEcritureLettre2),
        creer("TFEcritureLettre1", FEcritureLettre1),
        creer("TFRecommandationsGenerales", FRecommandationsGenerales),
        aide("TFAIDEPagePrincipale"),
        creer("TFPageSyllabes1", FPageSyllabes1),
        aide("TFAIDEPageSyllabes"),
        creer("TFPhrases", FPhrases),
        creer("TFPageMots1", FPageMots1),
        aide("TFAIDEPageMots"),
        aide("TFAIDEPageArticulons"),
        creer("TFGuideSyllabes", FGuideSyllabes),
        aide("TFAIDEPageLectureOrdre"),
        creer("TFLectureOrdreTNI", FLectureOrdreTNI),
        creer("TFLectureAleatoireFlash", FLectureAleatoireFlash),
        aide("TFAIDEPageLectureFlash"),
        creer("TFLectureAleatoireFlashPhrases", FLectureAleatoireFlashPhrases),
        creer("TFLecturePhrasesOrdreTNI", FLecturePhrasesOrdreTNI),
        creer("TFLecturePhrasesAleatoireTNI", FLecturePhrasesAleatoireTNI),
        creer("TFLectureAleatoireTNI", FLectureAleatoireTNI),
        creer("TFGuidePhrases", FGuidePhrases),
        creer("TFGuideMots", FGuideMots),
        aide("TFAIDEPageEcriture"),
        creer("TFGuideTextes", FGuideTextes),
        creer("TFGuideDictee", FGuideDictee),
        creer("TFDicteeM", FDicteeM),
        aide("TFAIDEPageDicteeMotsClavier"),
        aide("TFAIDEPageDictee"),
        creer("TFDicteeMAM", FDicteeMAM),
        aide("TFAIDEPageDicteeEntiere"),
        creer("TFDicteeManuscriteMAM", FDicteeManuscriteMAM),
        aide("TFAIDEPageDicteeManuscrite"),
        aide("TFAIDEPageDicteeManuscriteEntiere"),
        creer("TFRecommandationsTNI", FRecommandationsTNI),
        creer("TFparam", Fparam),
        aide("TFAIDEParam"),
        aide("TFAIDEPagePhrases"),
        aide("TFAIDEPage3Dictees"),
    };
    return liste;
}

void CreerFenetres(Services &services)
{
    // What the windows are built from is read ahead on other cores, in the
    // order it is needed: the main page's cursors, then the layouts (one
    // several windows share is read for the first), the reading pages'
    // canvases, and each page's rich text, carried under its class name.
    planifierCurseurs();
    for (const auto &entree : listeCreation())
        Disposition::planifier(QLatin1String(entree.disposition));
    TFLecture::planifierImagesVides();
    for (const auto &entree : listeCreation()) {
        // A page's rich text is scheduled only when its document file exists; pages without one
        // are skipped.
        const QString rtf = VueTexteRiche::documentDe(QLatin1String(entree.classe));
        if (QFile::exists(rtf))
            VueTexteRiche::planifierFichier(rtf);
    }
    for (const auto &entree : listeCreation()) {
        // Each window is recorded for teardown and registered under its class name before its
        // FormCreate runs. The two trace steps around FormCreate separate build time from creation
        // time; bench_demarrage collects these lines.
        Fenetre *f = entree.creer(services);
        TraceDemarrage::etape(QLatin1String(entree.classe) + QLatin1String(" built"));
        creees().push_back(f);
        Registre::enregistrer(QLatin1String(entree.classe), f);
        f->FormCreate();
        TraceDemarrage::etape(QLatin1String(entree.classe) + QLatin1String(" created"));
        // Only the main page gets this, right after its own creation step and before the remaining
        // windows are built.
        if (f == FPagePrincipale)
            PremierAffichage::preparer(f);
    }
}

void DetruireFenetres()
{
    // What was read ahead and never asked for goes first, while the
    // application the workers used is still there.
    TravailAvance::arreter();
    // The registry is emptied before the deletes, so it is left holding no pointer to a deleted
    // window.
    Registre::oublier();
    // Reverse order: the last window built is deleted first, and the main page last.
    for (auto it = creees().rbegin(); it != creees().rend(); ++it)
        delete *it;
    creees().clear();
    // Only after every delete are the global pointers nulled; help entries have no forget step, so
    // they are skipped.
    for (const auto &entree : listeCreation())
        if (entree.oublier)
            entree.oublier();
}
