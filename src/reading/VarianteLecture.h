#pragma once

// What tells the six reading pages apart. They share one implementation
// (TFLecture); each page passes its row of the table below.
struct VarianteLecture
{
    const char *classe = "";
    // Shuffled at every reset (and so at every opening and after each run).
    bool aleatoire = false;
    // Every "$" removed before trimming (else after): the two orders differ
    // when a blank stands between a "$" and an end of the line.
    bool dollarsAvantRognage = true;
    // Sentences: several lines, fitted at 49 to 99 points; else one line, 19 to 99.
    bool phrases = false;
    // The item appears 500 ms after the click (`Timer1`); else at once.
    bool affichageDiffere = false;
    // Captions by `LibellesFeminins`; else always "précédente" / "suivante".
    bool libellesSelonDrapeau = false;
    // With the delayed display: "précédent" also writes the counter at once.
    bool compteurPrecedentImmediat = false;
    // A picture of the empty work area, shown by the toolbar during the delay.
    bool imageVide = false;
    // Duration list and `TimerDelai` instead of the whiteboard toolbar.
    bool flash = false;
    // Home top of the work area (`btnMileu`, each opening).
    int hautAccueil = 110;
};

namespace Variantes {

inline constexpr VarianteLecture OrdreTNI{
    .classe = "TFLectureOrdreTNI",
    .aleatoire = false,
    .dollarsAvantRognage = false,
    .phrases = false,
    .affichageDiffere = true,
    .libellesSelonDrapeau = true,
    .compteurPrecedentImmediat = false,
    .imageVide = true,
    .flash = false,
    .hautAccueil = 110,
};

inline constexpr VarianteLecture AleatoireTNI{
    .classe = "TFLectureAleatoireTNI",
    .aleatoire = true,
    .dollarsAvantRognage = true,
    .phrases = false,
    .affichageDiffere = true,
    .libellesSelonDrapeau = true,
    .compteurPrecedentImmediat = true,
    .imageVide = true,
    .flash = false,
    .hautAccueil = 110,
};

inline constexpr VarianteLecture PhrasesOrdreTNI{
    .classe = "TFLecturePhrasesOrdreTNI",
    .aleatoire = false,
    .dollarsAvantRognage = true,
    .phrases = true,
    .affichageDiffere = false,
    .libellesSelonDrapeau = false,
    .imageVide = false,
    .flash = false,
    .hautAccueil = 113,
};

inline constexpr VarianteLecture PhrasesAleatoireTNI{
    .classe = "TFLecturePhrasesAleatoireTNI",
    .aleatoire = true,
    .dollarsAvantRognage = true,
    .phrases = true,
    .affichageDiffere = false,
    .libellesSelonDrapeau = false,
    .imageVide = false,
    .flash = false,
    .hautAccueil = 113,
};

inline constexpr VarianteLecture AleatoireFlash{
    .classe = "TFLectureAleatoireFlash",
    .aleatoire = true,
    .dollarsAvantRognage = true,
    .phrases = false,
    .affichageDiffere = false,
    .libellesSelonDrapeau = true,
    .imageVide = false,
    .flash = true,
    .hautAccueil = 110,
};

inline constexpr VarianteLecture AleatoireFlashPhrases{
    .classe = "TFLectureAleatoireFlashPhrases",
    .aleatoire = true,
    .dollarsAvantRognage = true,
    .phrases = true,
    .affichageDiffere = false,
    .libellesSelonDrapeau = false,
    .imageVide = false,
    .flash = true,
    .hautAccueil = 113,
};

// The six pages, in the order they are created.
inline constexpr const VarianteLecture *k_lectures[] = {
    &OrdreTNI, &AleatoireFlash, &AleatoireFlashPhrases, &PhrasesOrdreTNI, &PhrasesAleatoireTNI, &AleatoireTNI,
};

} // namespace Variantes
