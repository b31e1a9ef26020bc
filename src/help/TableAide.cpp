/*
 * Builds a table of help rows once, on first use. Each row gives a help page class, the window
 * that page explains, its heading, a picture rectangle, callouts, and arrows that lead from those
 * callouts to named controls. Each row also records which windows open that help page, the clicks
 * that reach the window, and the steps to take once there. tableAide and ligneAide read the table.
 * versAide maps a point or rectangle from the explained window's coordinates onto the help
 * picture. rectangleCible finds a target control's rectangle by climbing its parents in the
 * window's JSON layout resource.
 */
#include "help/TableAide.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Arrow points: centres (or a telling spot) of the controls, in the window
// explained. Bottom-bar buttons lie in `panelButtons` at (3, 653) of most
// pages, so a 40-pixel button's centre is at y 674.
constexpr int kBarre = 674;

// Rows are appended in a fixed order, and the first row must stay the main page's, because the
// flag set after the list goes on t.front(). In every row, an arrow's leading number is the
// 0-based index of its callout in that row's list. On the main page, for example, arrow 4 starts
// at callout 4, the quit-button text, and ends on btnSortie.
std::vector<LigneAide> construire()
{
    using G = GenreEntete;
    using S = StyleFleches;
    std::vector<LigneAide> t;

    // The main page's row has no heading (G::Aucun), so its heading control, box and text are left
    // empty. Each of its twelve callouts has exactly one arrow, numbered 0 to 11 in the same
    // order.
    t.push_back({{}, QStringLiteral("TFAIDEPagePrincipale"), QStringLiteral("TFPagePrincipale"), G::Aucun, {}, {}, {},
                 QRect(269, 31, 700, 504), {}, S::Rouges,
                 {
                     {QRect(33, 27, 173, 53), QStringLiteral(" numéro de la leçon et \n numéro de la page du\n manuel")},
                     {QRect(26, 139, 154, 55), QStringLiteral(" accès à la barre des\n graphèmes et des \n syllabes vocalisées")},
                     {QRect(40, 285, 122, 40), QStringLiteral(" accès à la liste\n des mots")},
                     {QRect(63, 396, 103, 40), QStringLiteral(" accès à\n l'articulons")},
                     {QRect(17, 483, 208, 55), QStringLiteral(" pour quitter la leçon,  bouton\n présent sur toutes les pages \n du logiciel\n")},
                     {QRect(699, 561, 137, 40), QStringLiteral(" pour accéder à la\n lecture de phrases")},
                     {QRect(375, 563, 43, 23), QStringLiteral(" aide")},
                     {QRect(45, 572, 187, 40), QStringLiteral(" pour réduire le programme\n dans la barre des tâches")},
                     {QRect(461, 576, 219, 72), QStringLiteral(" cliquer pour choisir un modèle\n d’écriture guidée quand il est \n présent dans la leçon, ici lettre\n de la leçon 18\n")},
                     {QRect(353, 594, 99, 40), QStringLiteral(" pour afficher\n le copyright")},
                     {QRect(840, 606, 127, 41), QStringLiteral(" pour accéder à la \n suite de la leçon")},
                     {QRect(145, 623, 94, 23), QStringLiteral(" paramétrage")},
                 },
                 {
                     {0, QStringLiteral("labelTitre"), {60, 10}},
                     {1, QStringLiteral("btnSyllabes"), {40, 135}},
                     {2, QStringLiteral("btnMots"), {40, 365}},
                     {3, QStringLiteral("btnArticulons"), {130, 521}},
                     {4, QStringLiteral("btnSortie"), {18, kBarre}},
                     {5, QStringLiteral("btnPhrases"), {843, kBarre}},
                     {6, QStringLiteral("btnAide"), {163, kBarre}},
                     // The two narrow buttons beside the quit button are
                     // reached straight from below: a slanting line from
                     // the callouts on their left would end on the seam
                     // with the button before them.
                     {7, QStringLiteral("btnReduire"), {54, kBarre}, {}, {308, 592}},
                     // The model's left edge: the caption beneath the
                     // model starts further right.
                     {8, QStringLiteral("btnEcriture1"), {465, 640}},
                     {9, QStringLiteral("btnApp"), {126, kBarre}},
                     {10, QStringLiteral("btnPagePrincipale2"), {931, kBarre}},
                     {11, QStringLiteral("btnParam"), {90, kBarre}, {}, {333, 634}},
                 }});

    // This dialog's row passes kOrigineDialogueParam where the page rows leave {}. Only callouts 0
    // to 2 have arrows; callouts 3 and 4 stand alone as notes.
    t.push_back({{}, QStringLiteral("TFAIDEParam"), QStringLiteral("TFparam"), G::Etiquette, QStringLiteral("LMDLabel3"),
                 QRect(254, 16, 404, 44), QStringLiteral("paramétrage du logiciel"), QRect(91, 63, 700, 502),
                 kOrigineDialogueParam, S::Rouges,
                 {
                     {QRect(610, 195, 296, 72), QStringLiteral(" ces deux zones permettent de positionner\n la fenêtre du programme afin de pouvoir\n ouvrir la barre d'outils et la barre d'options\n des outils du TNI")},
                     {QRect(105, 278, 161, 41), QStringLiteral(" pour choisir la couleur\n du fond de la page")},
                     {QRect(610, 369, 218, 72), QStringLiteral(" pour choisir la couleur des\n polices de caractères utilisées\n en survol des syllabes, mots, \n phrases et dictées")},
                     {QRect(140, 582, 269, 72), QStringLiteral(" les modifications de couleur et autres\n ne sont appliquées à tout le logiciel\n qu'après fermeture et réouverture\n du programme")},
                     {QRect(433, 595, 324, 42), QStringLiteral(" la résolution minimale est de 1024 × 768 pixels\n pour l'utilisation du programme")},
                 },
                 {
                     {0, QStringLiteral("spinEditHorizontal"), {324, 102}},
                     {1, QStringLiteral("btnCouleur1"), {34, 245}},
                     // The font colour's own button: the colour dots lie
                     // behind it, seen from the callout.
                     {2, QStringLiteral("btnCouleurPolice"), {345, 349}},
                 }});

    // The three item pages share their bottom bar's help.
    const auto pageItems = [&](const QString &classe, const QString &page, QRect boite, const QString &entete,
                               int hauteur, std::vector<Bulle> bulles, std::vector<Fleche> fleches) {
        // Every item page's row gets a G::Statique heading in StaticText1 and a rectangle at left
        // 146, top 33, width 700. Only its height varies (501 or 502 below). The callout and arrow
        // lists are moved in, not copied.
        t.push_back({{}, classe, page, G::Statique, QStringLiteral("StaticText1"), boite, entete,
                     QRect(146, 33, 700, hauteur), {}, S::Rouges, std::move(bulles), std::move(fleches)});
    };
    // One callout gets three arrows: the same index points at the up, down and centring buttons,
    // at x 795, 831 and 877 on the given y.
    const auto defilement = [](int bulle, int y) {
        return std::vector<Fleche>{{bulle, QStringLiteral("btnScrollHaut"), {795, y}},
                                   {bulle, QStringLiteral("btnScrollBas"), {831, y}},
                                   {bulle, QStringLiteral("btnMileu"), {877, y}}};
    };
    // a is taken by value so that it can be grown and returned. b's arrows land after a's, so the
    // scroll arrows come last. Five page arrows plus the three from defilement give eight arrows
    // in the row.
    const auto avec = [](std::vector<Fleche> a, const std::vector<Fleche> &b) {
        // Appending keeps a's arrows first, in their written order.
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };

    // Callout 0 points at ScrollBox and callouts 1 to 5 at bar buttons, so the scroll callout is
    // number 6, the index handed to defilement.
    pageItems(QStringLiteral("TFAIDEPageSyllabes"), QStringLiteral("TFPageSyllabes1"), QRect(269, 24, 522, 42),
              QStringLiteral(" lecture et écoute des syllabes "), 501,
              {
                  {QRect(5, 192, 162, 59), QStringLiteral(" en cliquant sur\n chacune des  syllabes,\n on l’écoute\n")},
                  {QRect(866, 485, 97, 57), QStringLiteral(" pour revenir\n à la page\n précédente")},
                  {QRect(197, 538, 258, 39), QStringLiteral(" pour accéder à la lecture\n des syllabes dans l’ordre de la leçon.\n")},
                  {QRect(784, 568, 169, 54), QStringLiteral(" accès aux outils de\n surlignage, \n de traçage ou d'écriture")},
                  {QRect(198, 585, 251, 37), QStringLiteral(" pour accéder à la lecture\n des syllabes dans un ordre aléatoire.\n")},
                  {QRect(368, 629, 189, 56), QStringLiteral(" pour accéder à la lecture\n flash des syllabes dans un\n ordre aléatoire\n")},
                  {QRect(631, 642, 171, 52), QStringLiteral(" bouton pour descendre,\n monter ou recentrer\n la liste des syllabes")},
              },
              avec({{0, QStringLiteral("ScrollBox"), {70, 110}},
                    {1, QStringLiteral("btnPagePrincipale2"), {959, kBarre}},
                    {2, QStringLiteral("btnLectureOrdre"), {532, kBarre}},
                    {3, QStringLiteral("btnEdit"), {923, kBarre}},
                    // Aimed at low on its right: the line, slanting up from
                    // the callout's corner, comes in under the button's
                    // middle, not on its seam with the ordered reading's.
                    {4, QStringLiteral("btnLectureAleat"), {636, 685}},
                    {5, QStringLiteral("btnLectureFlash"), {682, kBarre}}},
                   defilement(6, kBarre)));

    // The words page's bar sits 4 pixels lower.
    pageItems(QStringLiteral("TFAIDEPageMots"), QStringLiteral("TFPageMots1"), QRect(357, 22, 316, 42),
              QStringLiteral(" lecture des mots"), 502,
              {
                  {QRect(881, 475, 79, 77), QStringLiteral(" pour revenir\n à la page précédente")},
                  {QRect(222, 538, 233, 39), QStringLiteral(" pour accéder à la lecture\n des mots dans l’ordre de la leçon.\n")},
                  {QRect(784, 568, 146, 54), QStringLiteral(" accès aux outils de\n surlignage, de\n traçage ou d'écriture")},
                  {QRect(219, 585, 230, 37), QStringLiteral(" pour accéder à la lecture\n des mots dans un ordre aléatoire.\n")},
                  {QRect(368, 629, 189, 56), QStringLiteral(" pour accéder à la lecture\n flash des mots dans un\n ordre aléatoire\n")},
                  {QRect(638, 641, 220, 36), QStringLiteral(" bouton pour descendre, monter\n ou recentrer la liste des mots")},
              },
              avec({{0, QStringLiteral("btnPagePrincipale2"), {959, kBarre + 4}},
                    {1, QStringLiteral("btnLectureOrdre"), {531, kBarre + 4}},
                    {2, QStringLiteral("btnEdit"), {923, kBarre + 4}},
                    {3, QStringLiteral("btnLectureAleat"), {622, 695}}, // as on the syllables' help
                    {4, QStringLiteral("btnLectureFlash"), {682, kBarre + 4}}},
                   defilement(5, kBarre + 4)));

    // The phrases row repeats the syllables' callouts without the ScrollBox one, so every index
    // drops by one and the scroll callout becomes 5. Its y values stay at kBarre, unlike the words
    // page.
    pageItems(QStringLiteral("TFAIDEPagePhrases"), QStringLiteral("TFPhrases"), QRect(380, 17, 375, 42),
              QStringLiteral(" lecture des phrases"), 501,
              {
                  {QRect(866, 485, 97, 57), QStringLiteral(" pour revenir\n à la page\n précédente")},
                  {QRect(197, 538, 258, 39), QStringLiteral(" pour accéder à la lecture\n des phrases dans l’ordre de la leçon.\n")},
                  {QRect(784, 568, 169, 54), QStringLiteral(" accès aux outils de\n surlignage, \n de traçage ou d'écriture")},
                  {QRect(198, 585, 251, 37), QStringLiteral(" pour accéder à la lecture\n des phrases dans un ordre aléatoire.\n")},
                  {QRect(368, 629, 189, 56), QStringLiteral(" pour accéder à la lecture\n flash des phrases dans un\n ordre aléatoire\n")},
                  {QRect(631, 642, 171, 52), QStringLiteral(" bouton pour descendre,\n monter ou recentrer\n la liste des phrases")},
              },
              avec({{0, QStringLiteral("btnPagePrincipale2"), {959, kBarre}},
                    {1, QStringLiteral("btnLectureOrdre"), {532, kBarre}},
                    {2, QStringLiteral("btnEdit"), {923, kBarre}},
                    {3, QStringLiteral("btnLectureAleat"), {619, 692}}, // as on the syllables' help
                    {4, QStringLiteral("btnLectureFlash"), {683, kBarre}}},
                   defilement(5, kBarre)));

    // A single callout with a single arrow, aimed at labelTexte.
    t.push_back({{}, QStringLiteral("TFAIDEPageArticulons"), QStringLiteral("TFPageArticulonsTNI"), G::Statique,
                 QStringLiteral("StaticText1"), QRect(280, 18, 622, 42),
                 QStringLiteral("articulons pour le plaisir des mots "), QRect(243, 70, 700, 503), {}, S::Rouges,
                 {{QRect(21, 283, 150, 39), QStringLiteral(" cliquer pour écouter\n la phrase.")}},
                 {{0, QStringLiteral("labelTexte"), {100, 320}}}});

    // Callout 2 gets three arrows written out by hand rather than through defilement, because this
    // window's scroll buttons sit at x 815, 841 and 880, not 795, 831 and 877. The recipes below
    // give this one row four opening windows.
    t.push_back({{}, QStringLiteral("TFAIDEPageLectureOrdre"), QStringLiteral("TFLectureOrdreTNI"), G::Etiquette,
                 QStringLiteral("LMDLabel3"), QRect(129, 29, 719, 71),
                 QStringLiteral(" lecture des syllabes, des mots, des phrases\n dans l'ordre ou dans un ordre aléatoire "),
                 QRect(250, 116, 700, 500), {}, S::Rouges,
                 {
                     {QRect(96, 275, 120, 21), QStringLiteral(" zone de lecture")},
                     {QRect(466, 580, 239, 39), QStringLiteral(" pour accéder à la syllabe, au mot \n ou à la phrase suivante")},
                     {QRect(731, 632, 170, 55), QStringLiteral(" bouton pour descendre,\n monter ou recentrer la\n fenêtre de lecture")},
                     {QRect(249, 650, 175, 38), QStringLiteral(" cartouche indiquant la \n progression de l'exercice")},
                 },
                 {
                     {0, QStringLiteral("labelTexte"), {60, 260}},
                     {1, QStringLiteral("btnSuivant"), {763, kBarre}},
                     {2, QStringLiteral("btnScrollHaut"), {815, kBarre}},
                     {2, QStringLiteral("btnScrollBas"), {841, kBarre}},
                     {2, QStringLiteral("btnMileu"), {880, kBarre}},
                     {3, QStringLiteral("PanelItems"), {148, kBarre}},
                 }});

    // Five callouts, each with one arrow. As on the ordered reading row, the labelTexte arrow aims
    // at (60, 260).
    t.push_back({{}, QStringLiteral("TFAIDEPageLectureFlash"), QStringLiteral("TFLectureAleatoireFlash"), G::Etiquette,
                 QStringLiteral("LMDLabel3"), QRect(400, 16, 405, 71),
                 QStringLiteral(" lecture flash des syllabes,\n des mots, des phrases"), QRect(250, 98, 700, 502), {},
                 S::Rouges,
                 {
                     {QRect(96, 275, 120, 21), QStringLiteral(" zone de lecture")},
                     {QRect(752, 613, 109, 22), QStringLiteral(" pour réafficher\n")},
                     {QRect(487, 629, 124, 21), QStringLiteral(" durée d'affichage")},
                     {QRect(584, 653, 132, 40), QStringLiteral(" pour commencer \n l'exercice")},
                     {QRect(724, 654, 119, 37), QStringLiteral(" pour réafficher\n en lecture flash.\n")},
                 },
                 {
                     {0, QStringLiteral("labelTexte"), {60, 260}},
                     {1, QStringLiteral("btnReafficherNonFlash"), {710, kBarre}},
                     {2, QStringLiteral("ComboDuree"), {249, kBarre}},
                     // The button's right end: the line passes beside "durée
                     // d'affichage", not under it.
                     {3, QStringLiteral("btnSuivant"), {510, kBarre}},
                     {4, QStringLiteral("btnReafficher"), {586, kBarre}},
                 }});

    // The dictation rows use S::RougesDemiCercle, apart from TFAIDEPageDicteeEntiere, which uses
    // S::BlanchesDemiCercle.
    t.push_back({{}, QStringLiteral("TFAIDEPage3Dictees"), QStringLiteral("TFPageDictees"), G::Etiquette,
                 QStringLiteral("LMDLabel3"), QRect(286, 16, 486, 44), QStringLiteral(" choix de la dictée à préparer"),
                 QRect(243, 70, 700, 501), {}, S::RougesDemiCercle,
                 {{QRect(15, 250, 150, 39), QStringLiteral(" cliquer pour choisir\n la dictée à préparer")}},
                 {{0, QStringLiteral("btnDictee1"), {60, 198}}}});

    // The recipes below share this preparation row among three windows. Its five arrows follow
    // callout order, 0 to 4.
    t.push_back({{}, QStringLiteral("TFAIDEPageDictee"), QStringLiteral("TFPagePrepDictee1"), G::Etiquette,
                 QStringLiteral("LMDLabel3"), QRect(286, 16, 404, 44), QStringLiteral(" préparation de la dictée"),
                 QRect(243, 70, 700, 502), {}, S::RougesDemiCercle,
                 {
                     {QRect(24, 230, 150, 39), QStringLiteral(" cliquer pour écouter\n la dictée")},
                     {QRect(789, 592, 130, 24), QStringLiteral(" dictée manuscrite\n")},
                     {QRect(406, 593, 124, 37), QStringLiteral(" dictée des mots \n au clavier")},
                     {QRect(719, 645, 132, 35), QStringLiteral(" dictée manuscrite\n des mots ")},
                     {QRect(413, 647, 127, 23), QStringLiteral(" dictée au clavier")},
                 },
                 {
                     {0, QStringLiteral("labelTexte"), {104, 219}},
                     {1, QStringLiteral("btnDicteeManuscrite"), {724, kBarre}},
                     // The two keyboard dictations are aimed at low on their
                     // right, so that the slanting lines come in under their
                     // middles, not on their seams with the buttons before.
                     {2, QStringLiteral("btnDicteeMots"), {476, 693}},
                     {3, QStringLiteral("btnDicteeMotsManuscrite"), {630, kBarre}},
                     {4, QStringLiteral("btnDicteeEntiere"), {587, 670}},
                 }});

    // The heading's first letter is mended: the screen reads "dictée".
    t.push_back({{}, QStringLiteral("TFAIDEPageDicteeMotsClavier"), QStringLiteral("TFDicteeM"), G::Etiquette,
                 QStringLiteral("LMDLabel3"), QRect(338, 18, 425, 44), QStringLiteral("dictée des mots au clavier"),
                 QRect(243, 70, 700, 503), {}, S::RougesDemiCercle,
                 {
                     {QRect(34, 241, 162, 28), QStringLiteral(" zone d'entrée du texte")},
                     {QRect(458, 257, 287, 54), QStringLiteral(" Après validation une de ces deux images \n apparait, en fonction de la réponse, \n pendant 1 seconde.")},
                     {QRect(656, 420, 128, 38), QStringLiteral(" pour valider le ou \n les mots")},
                     {QRect(346, 439, 196, 24), QStringLiteral(" pour écouter le ou les mots")},
                 },
                 {
                     {0, QStringLiteral("MemoDictee"), {60, 200}},
                     {2, QStringLiteral("btnValidation"), {522, 406}},
                     {3, QStringLiteral("btnEcoute"), {455, 406}},
                 }});

    // This is the only row with S::BlanchesDemiCercle. Every arrow except the MemoDictee one sits
    // on y 427, and each button of the listening row has its own callout.
    t.push_back({{}, QStringLiteral("TFAIDEPageDicteeEntiere"), QStringLiteral("TFDicteeMAM"), G::Etiquette,
                 QStringLiteral("LMDLabel3"), QRect(286, 16, 404, 44), QStringLiteral("dictée entière au clavier"),
                 QRect(243, 70, 700, 501), {}, S::BlanchesDemiCercle,
                 {
                     {QRect(36, 156, 138, 39), QStringLiteral("zone d'écriture de\n la dictée")},
                     {QRect(270, 415, 171, 37), QStringLiteral(" écouter le(s) premier(s)\n mot(s)")},
                     {QRect(803, 421, 127, 36), QStringLiteral(" écouter la dictée\n entière")},
                     {QRect(696, 463, 110, 34), QStringLiteral(" réécouter le(s)\n mot(s)")},
                     {QRect(339, 468, 150, 37), QStringLiteral(" écouter le(s) mot(s)\n précédent(s)")},
                     {QRect(618, 506, 150, 35), QStringLiteral(" écouter le(s) mot(s)\n suivant(s)")},
                 },
                 {
                     {0, QStringLiteral("MemoDictee"), {75, 152}},
                     {1, QStringLiteral("btnDebut"), {292, 427}},
                     {2, QStringLiteral("btnRelectuer"), {776, 427}},
                     {3, QStringLiteral("btnReecouterLemot"), {655, 427}},
                     {4, QStringLiteral("btnMotPrecedent"), {413, 427}},
                     {5, QStringLiteral("btnMotSuivant"), {534, 427}},
                 }});

    // The handwritten dictation's listening bar: buttons 40 high at 8 of
    // `PanelDictee` (0, 599).
    constexpr int kEcoute = 627;
    // All four listening arrows take kEcoute as their y, so moving that bar means changing one
    // constant. The callouts are listed top to bottom while the arrows come in another order,
    // matched only by index.
    t.push_back({{}, QStringLiteral("TFAIDEPageDicteeManuscrite"), QStringLiteral("TFDicteeManuscriteMAM"), G::Etiquette,
                 QStringLiteral("LMDLabel3"), QRect(286, 16, 615, 44), QStringLiteral("dictée manuscrite (outils du TNI)"),
                 QRect(243, 70, 700, 502), {}, S::RougesDemiCercle,
                 {
                     {QRect(67, 251, 148, 53), QStringLiteral(" zone d'écriture de\n la dictée en utilisant \n les outils du TNI")},
                     {QRect(694, 588, 168, 23), QStringLiteral(" réécouter le(s) mot(s)")},
                     {QRect(254, 591, 169, 37), QStringLiteral(" écouter le(s) premier(s)\n mot(s)")},
                     {QRect(608, 638, 150, 35), QStringLiteral(" écouter le(s) mot(s)\n suivant(s)")},
                     {QRect(363, 645, 150, 37), QStringLiteral(" écouter le(s) mot(s)\n précédent(s)")},
                 },
                 {
                     {0, QStringLiteral("ScrollBox"), {100, 250}},
                     {1, QStringLiteral("btnReecouterLemot"), {630, kEcoute}},
                     {2, QStringLiteral("btnDebut"), {264, kEcoute}},
                     {3, QStringLiteral("btnMotSuivant"), {510, kEcoute}},
                     {4, QStringLiteral("btnMotPrecedent"), {387, kEcoute}},
                 }});

    // The explained window is the same TFDicteeManuscriteMAM as in the row above, so
    // rectangleCible reads one layout file for both rows. The recipes tell the two rows apart by
    // opener: this row gets TFDicteeManuscriteMAM.ModeEntiere.
    t.push_back({{}, QStringLiteral("TFAIDEPageDicteeManuscriteEntiere"), QStringLiteral("TFDicteeManuscriteMAM"),
                 G::Etiquette, QStringLiteral("LMDLabel3"), QRect(280, 17, 624, 44),
                 QStringLiteral("dictée entière manuscrite (outils du TNI)"), QRect(243, 70, 700, 502), {},
                 S::RougesDemiCercle,
                 {
                     {QRect(50, 247, 186, 58), QStringLiteral("zone d'écriture de\n la dictée en utilisant \n les outils du TNI")},
                     {QRect(805, 577, 127, 39), QStringLiteral(" écouter la dictée\n entière")},
                     {QRect(254, 594, 169, 37), QStringLiteral(" écouter le(s) premier(s)\n mot(s)")},
                     {QRect(686, 623, 168, 23), QStringLiteral(" réécouter le(s) mot(s)")},
                     {QRect(371, 641, 150, 37), QStringLiteral(" écouter le(s) mot(s)\n précédent(s)")},
                     {QRect(608, 658, 150, 35), QStringLiteral(" écouter le(s) mot(s)\n suivant(s)")},
                 },
                 {
                     {0, QStringLiteral("ScrollBox"), {100, 250}},
                     // Low on its left: aimed at its middle, the line would
                     // pass over the scrolling buttons just below its right.
                     {1, QStringLiteral("btnRelecture"), {724, 619}},
                     {2, QStringLiteral("btnDebut"), {264, kEcoute}},
                     {3, QStringLiteral("btnReecouterLemot"), {630, kEcoute}},
                     {4, QStringLiteral("btnMotPrecedent"), {387, kEcoute}},
                     {5, QStringLiteral("btnMotSuivant"), {510, kEcoute}},
                 }});

    // The letter page's bar `Panel1` lies at (1, 653).
    t.push_back({{}, QStringLiteral("TFAIDEPageEcriture"), QStringLiteral("TFEcritureLettre1"), G::Etiquette,
                 QStringLiteral("LMDLabel10"), QRect(283, 13, 410, 50), QStringLiteral("tracé guidé des lettres "),
                 QRect(243, 70, 700, 501), {}, S::Rouges,
                 {
                     {QRect(25, 138, 152, 58), QStringLiteral(" pour commencer le \n tracé,  cliquer sur le \n point rouge")},
                     {QRect(473, 574, 152, 37), QStringLiteral(" cocher pour un tracé\n en continu")},
                     {QRect(771, 602, 112, 37), QStringLiteral(" pour un\n nouveau tracé")},
                     {QRect(368, 624, 223, 38), QStringLiteral(" réglage de la vitesse du tracé\u00A0:\n de très lent à très rapide")},
                     {QRect(620, 652, 120, 37), QStringLiteral(" pour commencer\n le tracé")},
                 },
                 {
                     {0, QStringLiteral("imageRond"), {149, 128}},
                     {1, QStringLiteral("cbBoucle"), {615, 685}},
                     {2, QStringLiteral("btnEfface"), {754, kBarre}},
                     // Up from the callout, left of the "cocher" callout,
                     // then along the empty bar into the list's left end:
                     // from below, the head would end on the check box
                     // " tracé en continu" under the list.
                     {3, QStringLiteral("comboVitesse"), {600, 664}, {}, {420, 545}},
                     {4, QStringLiteral("AdvGlowButton2"), {708, kBarre}},
                 }});

    // The flag goes on t.front(), which is the main page's row only because that row is pushed
    // first. The loop that follows gives the two face pictures to the keyboard words dictation
    // row, whose callout 1 has no arrow and describes those two images.
    t.front().retourDansBarre = true;
    // The faces the pupils see after a validation, from the shell's
    // resources, where the dictation pages take them too.
    for (LigneAide &l : t)
        if (l.classe == QLatin1String("TFAIDEPageDicteeMotsClavier"))
            l.images = {{QStringLiteral("ImagePerdue"), QStringLiteral(":/images/visages/perdu.png"),
                         QRect(477, 146, 100, 100)},
                        {QStringLiteral("imageGagnee"), QStringLiteral(":/images/visages/gagne.png"),
                         QRect(630, 143, 103, 101)}};

    // Who opens each help page; the road to the window it explains, and the
    // state that window is shown in.
    const auto L = [](std::initializer_list<const char *> noms) {
        // Each name is read into a QString as Latin-1; every name given here is plain ASCII.
        QStringList l;
        for (const char *n : noms)
            l << QLatin1String(n);
        return l;
    };
    // These are the three clicks from the main page to the first dictation. The choice page takes
    // only the first two through mid(0, 2), and the dictation windows add one more button to all
    // three.
    const QStringList dictee1 = L({"btnPagePrincipale2", "btnDictees", "btnDictee1"});
    // One recipe per help class. This local type exists only to fill the rows' ouvreurs, chemin
    // and gestes by class name below.
    const struct
    {
        const char *classe;
        // These are the names whose help leads to this row; several windows can share one row, as
        // the four reading windows do.
        QStringList ouvreurs;
        // These are the buttons clicked in order from the main page; the list is empty for the
        // main page itself.
        QStringList chemin;
        // Each step is written as a kind and a value, as in clic:btnSuivant then attente:800; only
        // the ordered reading row has any steps.
        QStringList gestes;
    } recettes[] = {
        {"TFAIDEPagePrincipale", L({"TFPagePrincipale"}), {}, {}},
        {"TFAIDEParam", L({"TFparam"}), L({"btnParam"}), {}},
        {"TFAIDEPageSyllabes", L({"TFPageSyllabes1"}), L({"btnSyllabes"}), {}},
        {"TFAIDEPageMots", L({"TFPageMots1"}), L({"btnMots"}), {}},
        {"TFAIDEPagePhrases", L({"TFPhrases"}), L({"btnPhrases"}), {}},
        {"TFAIDEPageArticulons", L({"TFPageArticulonsTNI"}), L({"btnArticulons"}), {}},
        {"TFAIDEPageLectureOrdre",
         L({"TFLectureOrdreTNI", "TFLectureAleatoireTNI", "TFLecturePhrasesOrdreTNI", "TFLecturePhrasesAleatoireTNI"}),
         L({"btnSyllabes", "btnLectureOrdre"}), L({"clic:btnSuivant", "attente:800"})},
        {"TFAIDEPageLectureFlash", L({"TFLectureAleatoireFlash", "TFLectureAleatoireFlashPhrases"}),
         L({"btnSyllabes", "btnLectureFlash"}), {}},
        {"TFAIDEPage3Dictees", L({"TFPageDictees"}), dictee1.mid(0, 2), {}},
        {"TFAIDEPageDictee", L({"TFPagePrepDictee1", "TFPagePrepDictee2", "TFPagePrepDictee3"}), dictee1, {}},
        {"TFAIDEPageDicteeMotsClavier", L({"TFDicteeM"}), dictee1 + L({"btnDicteeMots"}), {}},
        {"TFAIDEPageDicteeEntiere", L({"TFDicteeMAM"}), dictee1 + L({"btnDicteeEntiere"}), {}},
        // The handwritten dictation, run as a whole dictation, asks for its
        // help under its class name and ".ModeEntiere".
        {"TFAIDEPageDicteeManuscrite", L({"TFDicteeManuscriteMAM"}), dictee1 + L({"btnDicteeMotsManuscrite"}), {}},
        {"TFAIDEPageDicteeManuscriteEntiere", L({"TFDicteeManuscriteMAM.ModeEntiere"}), dictee1 + L({"btnDicteeManuscrite"}), {}},
        {"TFAIDEPageEcriture", L({"TFEcritureLettre1"}), L({"btnEcriture1"}), {}},
    };
    // Each recipe is compared by class with every row. A row with no recipe keeps its empty lists,
    // and a recipe that names no row is dropped silently. If two recipes named one class, the
    // later one's values would win.
    for (const auto &r : recettes)
        for (LigneAide &l : t)
            if (l.classe == QLatin1String(r.classe)) {
                l.ouvreurs = r.ouvreurs;
                l.chemin = r.chemin;
                l.gestes = r.gestes;
            }
    // The result feeds tableAide's static, so this whole build runs only once.
    return t;
}

} // namespace

// The table is built on the first call. C++ runs a function-local static's initialisation only
// once, even when first calls happen at the same time. The table then lives until the program
// ends, so references and pointers into it stay valid.
const std::vector<LigneAide> &tableAide()
{
    static const std::vector<LigneAide> table = construire();
    return table;
}

// A linear scan that returns the first row with that class, or nullptr when none matches. The
// pointer refers into tableAide's static table.
const LigneAide *ligneAide(const QString &classe)
{
    for (const LigneAide &l : tableAide())
        if (l.classe == classe)
            return &l;
    return nullptr;
}

QString ressourceCapture(const QString &classe)
{
    // For example, TFAIDEParam gives :/images/aide/captures/TFAIDEParam.png. Nothing here checks
    // that the resource exists.
    return QStringLiteral(":/images/aide/captures/%1.png").arg(classe);
}

// Maps a point of the explained window onto the help picture. It adds the row's origine, scales x
// by capture width over kLargeurPage and y by capture height over kHauteurPage, then adds the
// capture's top-left corner.
QPoint versAide(const LigneAide &ligne, QPoint point)
{
    const QPoint p = ligne.origine + point;
    // Rounded to the nearest pixel of the reduced picture.
    const auto echelle = [](int v, int taille, int reference) {
        // This rounds v·taille/reference to the nearest integer for non-negative values. With v 3,
        // taille 2 and reference 4, the exact value 1.5 gives (12 + 4) / 8 = 2. Negative sums are
        // truncated toward zero instead.
        return (2 * v * taille + reference) / (2 * reference);
    };
    return ligne.capture.topLeft()
           + QPoint(echelle(p.x(), ligne.capture.width(), kLargeurPage),
                    echelle(p.y(), ligne.capture.height(), kHauteurPage));
}

// Applies the same ratios as the point version to both corners, but keeps fractions instead of
// rounding.
QRectF versAide(const LigneAide &ligne, const QRect &rectangle)
{
    const QPointF echelle(qreal(ligne.capture.width()) / kLargeurPage, qreal(ligne.capture.height()) / kHauteurPage);
    const auto point = [&](QPoint p) {
        p += ligne.origine;
        return QPointF(ligne.capture.topLeft()) + QPointF(p.x() * echelle.x(), p.y() * echelle.y());
    };
    // The far corner is rebuilt as top-left plus width and height, because QRect::bottomRight()
    // lies one pixel inside. A 10×10 rectangle at (0, 0) therefore spans (0, 0) to (10, 10) before
    // scaling.
    return {point(rectangle.topLeft()), point(rectangle.topLeft() + QPoint(rectangle.width(), rectangle.height()))};
}

// Reads the explained window's layout resource on every call and indexes its controles by nom. It
// then climbs from the arrow's target through each parent, keeping the target's own geo and adding
// each ancestor's x and y. For example, a target at [10, 20, 40, 30] inside a panel at [3, 653, …]
// whose parent is PanelPage gives (13, 673, 40, 30), relative to the page panel.
QRect rectangleCible(const LigneAide &ligne, const Fleche &fleche)
{
    QFile f(QStringLiteral(":/layouts/%1.json").arg(ligne.pageExpliquee));
    // A missing layout file yields a null QRect, the same value an unknown target gives.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QHash<QString, QJsonObject> parNom;
    // A missing or malformed document gives an empty array and so an empty hash. A name listed
    // twice keeps its last entry, because QHash::insert replaces.
    for (const QJsonValue &v : QJsonDocument::fromJson(f.readAll())[QLatin1String("controles")].toArray())
        parNom.insert(v[QLatin1String("nom")].toString(), v.toObject());
    // Up the parents to the page panel (or the dialog's client area).
    QRect r;
    // The climb stops at PanelPage, matched in any letter case and never added, or at the first
    // name absent from the hash, such as an empty parent. A target missing from the layout leaves
    // the loop unrun and r null.
    for (QString nom = fleche.cible; parNom.contains(nom) && nom.compare(QLatin1String("PanelPage"), Qt::CaseInsensitive);
         nom = parNom.value(nom)[QLatin1String("parent")].toString()) {
        const QJsonArray g = parNom.value(nom)[QLatin1String("geo")].toArray();
        // A geo without exactly four numbers, at any level, makes the whole lookup fail with an
        // empty rectangle.
        if (g.size() != 4)
            return {};
        // The first level visited is the target, whose size is kept; each later level only shifts
        // it by its own x and y.
        if (r.isNull())
            r = QRect(g[0].toInt(), g[1].toInt(), g[2].toInt(), g[3].toInt());
        else
            r.translate(g[0].toInt(), g[1].toInt());
    }
    return r;
}
