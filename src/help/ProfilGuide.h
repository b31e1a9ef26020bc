#pragma once

// What sets one guide or recommendation page apart from the others, besides
// its layout: its title, its home top, and how its text view behaves.
struct ProfilGuide
{
    const char *classe;
    const char *titre;          // written into labelTitre at creation
    bool titreCache = false;    // the recommendation pages hide labelTitre
    bool enteteEnRelief = true; // LMDLabel3 (raised bevel) or StaticText2 (single-line border)
    int hautAccueil = 100;      // ScrollBox's top each time the page is shown
    bool barreVerticale = true;
    bool liens = false;
    bool cheminTextes = false;  // the text ends with the lesson's data folder
};

namespace ProfilsGuides {

inline constexpr ProfilGuide textes{.classe = "TFGuideTextes", .titre = " recommandations lecture de textes ",
                                    .hautAccueil = 100};
inline constexpr ProfilGuide syllabes{.classe = "TFGuideSyllabes", .titre = " recommandations lecture de syllabes ",
                                      .enteteEnRelief = false, .hautAccueil = 120, .barreVerticale = false};
inline constexpr ProfilGuide mots{.classe = "TFGuideMots", .titre = " recommandations lecture de mots ",
                                  .enteteEnRelief = false, .hautAccueil = 73};
inline constexpr ProfilGuide phrases{.classe = "TFGuidePhrases", .titre = " recommandations lecture de phrases ",
                                     .enteteEnRelief = false, .hautAccueil = 100, .barreVerticale = false};
inline constexpr ProfilGuide dictee{.classe = "TFGuideDictee", .titre = " recommandations dictee ",
                                    .enteteEnRelief = false, .hautAccueil = 100};
inline constexpr ProfilGuide generales{.classe = "TFRecommandationsGenerales", .titre = " ", .titreCache = true,
                                       .hautAccueil = 100, .liens = true};
inline constexpr ProfilGuide tni{.classe = "TFRecommandationsTNI", .titre = "", .titreCache = true,
                                 .hautAccueil = 91, .liens = true, .cheminTextes = true};

} // namespace ProfilsGuides
