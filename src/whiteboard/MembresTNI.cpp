#include "whiteboard/OutilsTNI.h"

#include <vector>

namespace {

MembreTNI rangee(const char *page, const char *couvert, const char *barre, int gauche, int largeur,
                 bool clicheAOuverture = true)
{
    MembreTNI m;
    m.page = QLatin1String(page);
    m.controleCouvert = QLatin1String(couvert);
    m.barre = QLatin1String(barre);
    m.gauche = gauche;
    m.largeur = largeur;
    m.clicheAOuverture = clicheAOuverture;
    return m;
}

std::vector<MembreTNI> construireTable()
{
    std::vector<MembreTNI> t;
    // Item pages: a fresh snapshot each time the toolbar opens.
    t.push_back(rangee("TFPageMots1", "ScrollBox", "panelButtons", 278, 495));
    t.push_back(rangee("TFPageMots2", "ScrollBox", "panelButtons", 156, 617));
    t.push_back(rangee("TFPageSyllabes1", "ScrollBox", "panelButtons", 272, 501));
    t.push_back(rangee("TFPageSyllabes2", "ScrollBox", "panelButtons", 164, 609));
    t.push_back(rangee("TFPhrases", "ScrollBox", "panelButtons", 235, 539));
    t.push_back(rangee("TFPhrasesN2", "ScrollBox", "panelButtons", 156, 619));
    // Text and articulation pages.
    t.push_back(rangee("TFPageTexte1", "ScrollBox", "panelButtons", 320, 449));
    t.push_back(rangee("TFPageTexte2", "ScrollBox", "panelButtons", 320, 449));
    t.push_back(rangee("TFPageArticulonsTNI", "ScrollBox", "panelButtons", 155, 498));
    // Reading exercises: the page takes the snapshot when an item is shown,
    // so the drawing survives closing and reopening on the same item.
    t.push_back(rangee("TFLectureOrdreTNI", "ScrollBox", "panelButtons", 193, 449, false));
    t.push_back(rangee("TFLectureAleatoireTNI", "ScrollBox", "panelButtons", 193, 449, false));
    t.push_back(rangee("TFLecturePhrasesOrdreTNI", "ScrollBox", "panelButtons", 195, 578, false));
    t.back().varianteTroisPanneaux = true;
    t.push_back(rangee("TFLecturePhrasesAleatoireTNI", "ScrollBox", "panelButtons", 182, 460, false));
    t.back().varianteTroisPanneaux = true;
    // Preparation pages: the toolbar lies over the seven exercise buttons.
    for (const char *page : {"TFPagePrepDictee1", "TFPagePrepDictee2", "TFPagePrepDictee3"})
        t.push_back(rangee(page, "ScrollBox", "panelButtons", 164, 610));
    // Keyboard dictations: the picture stops at the memo, leaving the buttons
    // under it out.
    t.push_back(rangee("TFDicteeM", "ScrollBox", "PanelButtons", 226, 449));
    t.back().controleHauteur = QStringLiteral("MemoDictee");
    t.push_back(rangee("TFDicteeMAM", "ScrollBox", "PanelButtons", 312, 449));
    t.back().controleHauteur = QStringLiteral("MemoDictee");
    t.push_back(rangee("TFDicteeManuscriteMAM", "ScrollBox", "panelButtons", 198, 449));
    // Letter-writing pages: the page puts the practice sheet in itself, and
    // the drawing is kept across openings.
    for (const char *page : {"TFEcritureLettre1", "TFEcritureLettre2"}) {
        t.push_back(rangee(page, "lettreEntrainement", "Panel1", 105, 449, false));
        t.back().barreDevantALaFermeture = false;
    }
    return t;
}

} // namespace

const MembreTNI *membreTNI(const QString &classePage)
{
    static const std::vector<MembreTNI> table = construireTable();
    for (const MembreTNI &m : table)
        if (m.page == classePage)
            return &m;
    return nullptr;
}
