/*
 * Main page of the lesson. The constructor finds its length label, gives Services this page's
 * close action and the letter-picture reader, and wires each button to the page it opens.
 * FormCreate sizes the page to the primary screen and reads "param.ini" over built-in defaults. It
 * then colours the page, places the panel, colours five buttons, sets the lesson titles and
 * numbers and loads the eight screen cursors. A close request never closes the page directly: it
 * shows the dimmed quit question and refuses.
 */
#include "app/TFPagePrincipale.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <array>

#include "app/TFPagePrincipale2.h"
#include "app/TFparam.h"
#include "help/TFApp.h"
#include "core/Chemins.h"
#include "core/settings/Param.h"
#include "core/settings/Parametrage.h"
#include "help/TFRecommandationsGenerales.h"
#include "help/TFRecommandationsTNI.h"
#include "reading/TFPageArticulonsTNI.h"
#include "reading/TFPageMots1.h"
#include "reading/TFPageSyllabes1.h"
#include "reading/TFPhrases.h"
#include "shell/BoiteErreur.h"
#include "shell/BoutonImage.h"
#include "shell/Curseurs.h"
#include "shell/DisableForm.h"
#include "shell/Fond.h"
#include "shell/Services.h"
#include "shell/TFFinProgramme.h"
#include "writing/RessourcesEcriture.h"
#include "writing/TFEcritureLettre1.h"
#include "writing/TFEcritureLettre2.h"

namespace {
// Alpha byte zero, all 24 colour bits set. It is used for the panel and for CouleurBlanc.
constexpr TCouleur blanc = 0x00FFFFFF;

// Pairs a Services cursor field, as a pointer to member, with the resource its cursor is loaded
// from, so the number assignment and the loading below are both plain loops over one table.
struct CurseurCharge
{
    int Services::*champ;
    const char *ressource;
};

// The screen cursors in the order of their numbers 1 to 8.
constexpr std::array<CurseurCharge, 8> curseurs{{
    {&Services::CurseurStylo, "STYL"},
    {&Services::CurseurGomme, "GOM"},
    {&Services::CurseurSurligner, "SURL"},
    {&Services::CurseurSurligneur1, "SURLIGNET1"},
    {&Services::CurseurSurligneur2, "SURLIGNET2"},
    {&Services::CurseurSurligneur3, "SURLIGNET3"},
    {&Services::CurseurSurligneur4, "SURLIGNET4"},
    {&Services::CurseurSurligneur5, "SURLIGNET5"},
}};
} // namespace

TFPagePrincipale::TFPagePrincipale(Services &services) : Page(services, QStringLiteral("TFPagePrincipale"))
{
    LabelLongueur = controle<QLabel>(QStringLiteral("LabelLongueur"));
    // The lambda captures this, so the destructor clears the action again; Services then keeps no
    // call into a destroyed page.
    services.definirFermeture([this] { Close(); });
    // The letter pictures are part of the page itself, like its buttons'.
    services.definirLectureImages(&imagesLettres);
    cablerBoutons();
}

TFPagePrincipale::~TFPagePrincipale()
{
    services().definirFermeture({});
}

void TFPagePrincipale::FormCreate()
{
    Services &s = services();
    // Without a primary screen the page keeps its layout geometry.
    if (QScreen *ecran = QGuiApplication::primaryScreen())
        setGeometry(ecran->geometry());
    if (LabelLongueur)
        s.PoliceLongueur = LabelLongueur->font();

    // Values not read from "param.ini" keep these defaults, so a damaged file
    // still gives a usable lesson after its error box (the file is left as is).
    qint32 x = 0, y = 0;
    // Defaults set before the read. Anything LireParam leaves untouched, including an offset of
    // 0,0 in x and y, stays as set here.
    s.CouleurFond = 32768;
    s.CouleurPolice = 255;
    s.CouleurBlanc = blanc;
    // protege wraps the read, so an error shows its box and FormCreate carries on with whatever
    // values were already set.
    protege([&] { LireParam(repertoireProgramme(), x, y, s.CouleurFond, s.CouleurPolice, s.CouleurBlanc); });

    colorerFond(this, s.CouleurFond);
    // Whatever the file held, CouleurBlanc is forced back to white after the read.
    s.CouleurBlanc = blanc;
    if (PanelPage) {
        // Whatever the file holds, the panel lands where its controls are seen.
        s.Decalage = Parametrage::placerPanneau(x, y, size(), PanelPage->size());
        PanelPage->move(s.Decalage);
        colorerFond(PanelPage, blanc);
    } else {
        // With no panel the offset from the file is kept unchecked.
        s.Decalage = QPoint(x, y);
    }
    for (const char *nom : {"btnSyllabes", "btnMots", "btnArticulons", "btnEcriture1", "btnEcriture2"})
        s.ColorerBouton(controle<BoutonImage>(QLatin1String(nom)));
    s.CouleurClaire = 0x00FAFAFA;
    s.NumLecon = QStringLiteral("16");
    s.TitrePage30 = QStringLiteral("Leçon 16 page 30 démonstration");
    s.TitrePage31 = QStringLiteral("Leçon 16 page 31 démonstration");
    // Numbers follow table order: CurseurStylo gets 1, CurseurGomme 2, and so on up to
    // CurseurSurligneur5 with 8.
    for (std::size_t i = 0; i < curseurs.size(); ++i)
        s.*curseurs[i].champ = int(i) + 1;
    // Runs after the numbering loop, since each cursor is registered under the number just stored
    // in its field.
    for (const auto &c : curseurs)
        enregistrerCurseur(s.*c.champ, chargerCurseur(QLatin1String(c.ressource)));
    // The title is padded with one space on each side.
    s.AfficherTitre(labelTitre, u' ' + s.TitrePage30 + u' ');
}

void TFPagePrincipale::cablerBoutons()
{
    brancher(QStringLiteral("btnSyllabes"), [] { ouvrir(FPageSyllabes1); });
    brancher(QStringLiteral("btnMots"), [] { ouvrir(FPageMots1); });
    brancher(QStringLiteral("btnArticulons"), [] { ouvrir(FPageArticulonsTNI); });
    brancher(QStringLiteral("btnRecommandationsGenerales"), [] { ouvrir(FRecommandationsGenerales); });
    brancher(QStringLiteral("btnREcommandationTNI"), [] { ouvrir(FRecommandationsTNI); });
    brancher(QStringLiteral("btnApp"), [] { ouvrir(FApp); });
    // Unlike the other buttons, settings opens dimmed through ShowModalDisabled with 50, and
    // nothing happens while Fparam is null.
    brancher(QStringLiteral("btnParam"), [] {
        if (Fparam)
            ShowModalDisabled(Fparam, 50);
    });
    brancher(QStringLiteral("btnEcriture1"), [] { ouvrir(FEcritureLettre1); });
    brancher(QStringLiteral("btnEcriture2"), [] { ouvrir(FEcritureLettre2); });
    brancher(QStringLiteral("btnPhrases"), [] {
        if (!FPhrases)
            return;
        // The main page always opens the sentences without their level-1 titles.
        FPhrases->Niveau1 = false;
        FPhrases->ShowModal();
    });
}

// Always returns false, so the page itself never closes here; the dimmed quit question is shown
// instead.
bool TFPagePrincipale::FormCloseQuery()
{
    ShowModalDisabled(FFinProgramme, 50);
    return false;
}

// Does nothing while FPagePrincipale2 is null.
void TFPagePrincipale::retour()
{
    if (FPagePrincipale2)
        FPagePrincipale2->ShowModal();
}
