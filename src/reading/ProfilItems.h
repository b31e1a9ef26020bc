/*
 * Describes six item pages as constexpr rows: their data file suffix, text clean-up, font, layout,
 * titles, level button, help page, ScrollBox rectangle and three reading buttons. The three button
 * objectNames live in Profils and are shared by every row. Rows differ mostly between words,
 * syllables and sentences, and between level 1 and level 2.
 */
#pragma once

#include <array>

// What sets the six item pages apart. The pages share one implementation
// (TFPageItems); each page is one row of this table.

enum class Agencement {
    Flux,          // words and syllables: rows filled left to right
    LignesPhrases, // sentences: one per row
};

// When the page title is set: once at construction, or at each activation. syllabes1 and phrases
// use Activation; the other four rows use Creation.
enum class MomentTitre { Creation, Activation };

// What the level button does. Each row still names a button in boutonNiveau, even when Cache keeps
// it hidden.
enum class ActionNiveau {
    Cache,           // the level button stays hidden
    OuvrirMots2,     // shows the level-2 word page
    Fermer,          // back to the level-1 page
    OuvrirPhrasesN2, // shows the level-2 sentence page
};

// Which reading a button starts. Word and syllable rows use the first three values; sentence rows
// use PhrasesOrdre, PhrasesAleatoire and FlashPhrases.
enum class CibleLecture { Ordre, Aleatoire, Flash, PhrasesOrdre, PhrasesAleatoire, FlashPhrases };

// The caption flag that an item reading receives; the sentence readings have
// none, and the level-2 word page leaves it as the reading page reset it.
enum class Feminin { NonEcrit, Faux, Vrai };

// Which help the page offers. Only mots1, syllabes1 and phrases have one; the three other rows
// have Aucune.
enum class AideItems { Aucune, Mots, Syllabes, Phrases };

// One reading button of a page: what it starts, its two title suffixes and the gender flag passed
// on.
struct LectureItems
{
    // objectName of the button, one of the Profils constants.
    const char *bouton;
    CibleLecture cible;
    const char *titre;         // title suffix
    const char *titreNiveau1;  // title suffix while the sentence page's Niveau1 is true
    // Vrai on the syllable rows, Faux on mots1, NonEcrit on mots2 and on both sentence rows.
    Feminin feminin;
};

struct RectItems
{
    // Top-left corner, then width and height, in pixels. For example, {23, 70, 934, 561} reaches x
    // 957 and y 631.
    int x, y, largeur, hauteur;
};

// Every row is written with designated initialisers, so its fields must appear in this declaration
// order.
struct ProfilItems
{
    const char *classe;
    // With lesson 3 and mots1, the name ends in "3 mots N1.txt".
    const char *suffixeFichier;   // after the lesson number, under "textes/"
    // true only on mots1, mots2 and syllabes1.
    bool rogner;                  // blanks and control characters cut at both ends
    // For example, "chat" becomes " chat ". Set on the four word and syllable rows, not on the
    // sentence rows.
    bool blancsAutour;            // caption " " + line + " "
    // 36 on the word and sentence rows, 50 on the syllable rows.
    int points;
    bool gras;                    // style at creation
    // true exactly where gras is true, that is, on the two word rows.
    bool passeGrasRegulier;
    // false on the two word rows, true on the other four.
    bool clicSonore;
    Agencement agencement;
    const char *titre;            // page title suffix
    // Equal to titre on every row except phrases, where it adds "niveau 1".
    const char *titreNiveau1;     // while Niveau1 is true (sentence page)
    MomentTitre momentTitre;
    // "BtnPhrasesNiveau2" on phrases, "btnPhrasesN1" on phrasesN2, "btnGOTOZoneMotsN1" on the four
    // other rows.
    const char *boutonNiveau;
    ActionNiveau actionNiveau;
    AideItems aide;
    // true only on the two syllable rows.
    bool fermetureArreteSon;
    // 934 x 561 on the word rows and 934 x 543 on the syllable rows. The sentence rows start
    // lower, at y 125, with a height of 445.
    RectItems scrollBox;
    // Always three entries, for ordre, aleat and flash, in that order on every row.
    std::array<LectureItems, 3> lectures;
};

namespace Profils {

// objectNames shared by the lectures of all six rows.
inline constexpr const char *ordre = "btnLectureOrdre";
inline constexpr const char *aleat = "btnLectureAleat";
inline constexpr const char *flash = "btnLectureFlash";

// Level-1 words: the only row whose readings pass Feminin::Faux and whose level button opens
// mots2.
inline constexpr ProfilItems mots1{
    .classe = "TFPageMots1", .suffixeFichier = " mots N1.txt", .rogner = true, .blancsAutour = true,
    .points = 36, .gras = true, .passeGrasRegulier = true, .clicSonore = false,
    .agencement = Agencement::Flux,
    .titre = ", mots niveau 1 ", .titreNiveau1 = ", mots niveau 1 ", .momentTitre = MomentTitre::Creation,
    .boutonNiveau = "btnGOTOZoneMotsN1", .actionNiveau = ActionNiveau::OuvrirMots2,
    .aide = AideItems::Mots, .fermetureArreteSon = false,
    .scrollBox = {23, 70, 934, 561},
    .lectures = {{
        {ordre, CibleLecture::Ordre, ", mots lecture dans l'ordre niveau 1 ", ", mots lecture dans l'ordre niveau 1 ", Feminin::Faux},
        {aleat, CibleLecture::Aleatoire, ", mots lecture aléatoire niveau 1 ", ", mots lecture aléatoire niveau 1 ", Feminin::Faux},
        {flash, CibleLecture::Flash, ", mots lecture flash niveau 1 ", ", mots lecture flash niveau 1 ", Feminin::Faux},
    }},
};

// Level-2 words: same font and box as mots1, no help, and a level button that closes the page.
inline constexpr ProfilItems mots2{
    .classe = "TFPageMots2", .suffixeFichier = " mots N2.txt", .rogner = true, .blancsAutour = true,
    .points = 36, .gras = true, .passeGrasRegulier = true, .clicSonore = false,
    .agencement = Agencement::Flux,
    .titre = ", mots niveau 2 ", .titreNiveau1 = ", mots niveau 2 ", .momentTitre = MomentTitre::Creation,
    .boutonNiveau = "btnGOTOZoneMotsN1", .actionNiveau = ActionNiveau::Fermer,
    .aide = AideItems::Aucune, .fermetureArreteSon = false,
    .scrollBox = {23, 70, 934, 561},
    .lectures = {{
        {ordre, CibleLecture::Ordre, ", mots lecture dans l'ordre niveau 2 ", ", mots lecture dans l'ordre niveau 2 ", Feminin::NonEcrit},
        {aleat, CibleLecture::Aleatoire, ", mots lecture aléatoire niveau 2 ", ", mots lecture aléatoire niveau 2 ", Feminin::NonEcrit},
        {flash, CibleLecture::Flash, ", mots lecture flash niveau 2 ", ", mots lecture flash niveau 2 ", Feminin::NonEcrit},
    }},
};

// Level-1 syllables: 50-point regular text, title rewritten at each activation, and closing the
// page stops the sound.
inline constexpr ProfilItems syllabes1{
    .classe = "TFPageSyllabes1", .suffixeFichier = " syllabes N1.txt", .rogner = true, .blancsAutour = true,
    .points = 50, .gras = false, .passeGrasRegulier = false, .clicSonore = true,
    .agencement = Agencement::Flux,
    .titre = ", syllabes ", .titreNiveau1 = ", syllabes ", .momentTitre = MomentTitre::Activation,
    .boutonNiveau = "btnGOTOZoneMotsN1", .actionNiveau = ActionNiveau::Cache,
    .aide = AideItems::Syllabes, .fermetureArreteSon = true,
    .scrollBox = {23, 70, 934, 543},
    .lectures = {{
        {ordre, CibleLecture::Ordre, ", syllabes lecture dans l'ordre ", ", syllabes lecture dans l'ordre ", Feminin::Vrai},
        {aleat, CibleLecture::Aleatoire, ", syllabes lecture aléatoire ", ", syllabes lecture aléatoire ", Feminin::Vrai},
        {flash, CibleLecture::Flash, ", syllabes lecture flash ", ", syllabes lecture flash ", Feminin::Vrai},
    }},
};

// Never shown: built at start like the others, with no help or level change.
inline constexpr ProfilItems syllabes2{
    .classe = "TFPageSyllabes2", .suffixeFichier = " syllabes N2.txt", .rogner = false, .blancsAutour = true,
    .points = 50, .gras = false, .passeGrasRegulier = false, .clicSonore = true,
    .agencement = Agencement::Flux,
    .titre = ", syllabes ", .titreNiveau1 = ", syllabes ", .momentTitre = MomentTitre::Creation,
    .boutonNiveau = "btnGOTOZoneMotsN1", .actionNiveau = ActionNiveau::Cache,
    .aide = AideItems::Aucune, .fermetureArreteSon = true,
    .scrollBox = {23, 70, 934, 543},
    .lectures = {{
        {ordre, CibleLecture::Ordre, ", syllabes lecture dans l'ordre niveau 2 ", ", syllabes lecture dans l'ordre niveau 2 ", Feminin::Vrai},
        {aleat, CibleLecture::Aleatoire, ", syllabes lecture aléatoire niveau 2 ", ", syllabes lecture aléatoire niveau 2 ", Feminin::Vrai},
        {flash, CibleLecture::Flash, ", syllabes lecture flash niveau 2 ", ", syllabes lecture flash niveau 2 ", Feminin::Vrai},
    }},
};

// Level-1 sentences: lines kept as read, one per row. Its level button opens phrasesN2, and while
// Niveau1 holds, the titreNiveau1 suffixes are used.
inline constexpr ProfilItems phrases{
    .classe = "TFPhrases", .suffixeFichier = " phrases N1.txt", .rogner = false, .blancsAutour = false,
    .points = 36, .gras = false, .passeGrasRegulier = false, .clicSonore = true,
    .agencement = Agencement::LignesPhrases,
    .titre = ", lecture de phrases ", .titreNiveau1 = ", lecture de phrases niveau 1 ",
    .momentTitre = MomentTitre::Activation,
    .boutonNiveau = "BtnPhrasesNiveau2", .actionNiveau = ActionNiveau::OuvrirPhrasesN2,
    .aide = AideItems::Phrases, .fermetureArreteSon = false,
    .scrollBox = {21, 125, 934, 445},
    .lectures = {{
        {ordre, CibleLecture::PhrasesOrdre, ", phrases lecture dans l'ordre ", ", phrases niveau 1 lecture dans l'ordre ", Feminin::NonEcrit},
        {aleat, CibleLecture::PhrasesAleatoire, ", phrases lecture aléatoire ", ", phrases niveau 1 lecture aléatoire ", Feminin::NonEcrit},
        {flash, CibleLecture::FlashPhrases, ", phrases lecture flash ", ", phrases niveau 1 lecture flash ", Feminin::NonEcrit},
    }},
};

// Never shown: built at start on the level-2 file.
inline constexpr ProfilItems phrasesN2{
    .classe = "TFPhrasesN2", .suffixeFichier = " phrases N2.txt", .rogner = false, .blancsAutour = false,
    .points = 36, .gras = false, .passeGrasRegulier = false, .clicSonore = true,
    .agencement = Agencement::LignesPhrases,
    .titre = ", lecture de phrases niveau 2 ", .titreNiveau1 = ", lecture de phrases niveau 2 ",
    .momentTitre = MomentTitre::Creation,
    .boutonNiveau = "btnPhrasesN1", .actionNiveau = ActionNiveau::Fermer,
    .aide = AideItems::Aucune, .fermetureArreteSon = false,
    .scrollBox = {21, 125, 934, 445},
    .lectures = {{
        {ordre, CibleLecture::PhrasesOrdre, ", phrases niveau 2 lecture dans l'ordre ", ", phrases niveau 2 lecture dans l'ordre ", Feminin::NonEcrit},
        {aleat, CibleLecture::PhrasesAleatoire, ", phrases niveau 2 lecture aléatoire ", ", phrases niveau 2 lecture aléatoire ", Feminin::NonEcrit},
        {flash, CibleLecture::FlashPhrases, ", phrases niveau 2 lecture flash ", ", phrases niveau 2 lecture flash ", Feminin::NonEcrit},
    }},
};

} // namespace Profils
