#include "dictation/TFDicteeManuscriteMAM.h"

#include <QFrame>
#include <QLabel>

#include "core/Chemins.h"
#include "core/dictation/FichiersDictee.h"
#include "dictation/EcouteParItem.h"

#include "shell/BoiteErreur.h"
#include "shell/BoutonImage.h"
#include "shell/Compteur.h"
#include "shell/Fond.h"
#include "shell/Registre.h"
#include "shell/Services.h"
#include "whiteboard/OutilsTNI.h"

namespace {

constexpr int k_hautAccueil = 89;

} // namespace

TFDicteeManuscriteMAM::TFDicteeManuscriteMAM(Services &services)
    : Page(services, QStringLiteral("TFDicteeManuscriteMAM"))
{
    m_zone = controle<QFrame>(QStringLiteral("ScrollBox"));
    m_panelDictee = controle<QFrame>(QStringLiteral("PanelDictee"));
    m_panelButtons = controle<QFrame>(QStringLiteral("panelButtons"));
    m_labelCompteEnc = controle<QLabel>(QStringLiteral("labelCompteEnc"));
    m_labelMax = controle<QLabel>(QStringLiteral("labelMax"));
    m_btnRelecture = controle<BoutonImage>(QStringLiteral("btnRelecture"));
    PanelItems = controle<QFrame>(QStringLiteral("PanelItems"));
    controle<QLabel>(QStringLiteral("seyesVide1"));
    for (int i = 1; i <= 13; ++i)
        controle<QLabel>(QStringLiteral("Image%1").arg(i));
    m_outils = new OutilsTNI(this);
    // No limits; the writing moves with the paper while the tools are open
    // (the next opening lays the image over the paper wherever it is).
    m_defilement = Defilement(Defilement::widget(m_zone), k_hautAccueil, m_outils, Defilement::Image::SuitOuvert);
    cabler();
}

TFDicteeManuscriteMAM::~TFDicteeManuscriteMAM() = default;

void TFDicteeManuscriteMAM::cabler()
{
    // The ellipsis stays in the items' sound names here.
    m_ecoute = new EcouteParItem(*this, ListeMots, FichierDictee, RegleSonDictee::ItemManuscrit,
                                 QStringLiteral("btnRelecture"));
    brancher("btnScrollHaut", &TFDicteeManuscriteMAM::btnScrollHautClick);
    brancher("btnScrollBas", &TFDicteeManuscriteMAM::btnScrollBasClick);
    brancher("btnMileu", &TFDicteeManuscriteMAM::btnMileuClick);
    // The tools open and close first (they were connected first); then the
    // listening bar and the bottom bar come back in front of the paper.
    brancher("btnEdit", &TFDicteeManuscriteMAM::devantApresOutils);
}

void TFDicteeManuscriteMAM::preparer()
{
    colorerFond(m_zone, services().CouleurBlanc);
    colorerFond(m_panelDictee, services().CouleurFond);
}

void TFDicteeManuscriteMAM::FormActivate()
{
    // Emptied first: when the item file cannot be read, the error box and
    // then the page show an empty dictation, never the one shown before,
    // with the whole text's button of this opening's mode.
    ListeMots.clear();
    ReinitialiserDictee();
    m_btnRelecture->setVisible(ModeEntiere);
    protege([this] {
        ListeMots = ChargerMotsDictee(repertoireProgramme(), FichierMots);
        ReinitialiserDictee();
        m_outils->PreparerImageTNI();
        m_outils->ReinitialiserOutilsTNI();
    });
}

void TFDicteeManuscriteMAM::ReinitialiserDictee()
{
    m_ecoute->reinitialiser();
    ecrireCompteur(m_labelCompteEnc, 0);
    ecrireCompteur(m_labelMax, NbMots());
}

int TFDicteeManuscriteMAM::IndexMot() const
{
    return m_ecoute->IndexMot();
}

QString TFDicteeManuscriteMAM::MotCourant() const
{
    return m_ecoute->MotCourant();
}

void TFDicteeManuscriteMAM::FormClose()
{
    ListeMots.clear();
    services().ArreterSon();
    // Closing the tools wipes the writing.
    if (m_outils->estOuvert()) {
        m_outils->btnEditClick();
        devantApresOutils();
    }
}

QString TFDicteeManuscriteMAM::cleAide() const
{
    // The whole dictation has its own help.
    return ModeEntiere ? classe() + QStringLiteral(".ModeEntiere") : classe();
}

void TFDicteeManuscriteMAM::devantApresOutils()
{
    m_panelDictee->raise();
    m_panelButtons->raise();
}

void TFDicteeManuscriteMAM::btnScrollHautClick()
{
    m_defilement.monter();
}

void TFDicteeManuscriteMAM::btnScrollBasClick()
{
    m_defilement.descendre();
}

void TFDicteeManuscriteMAM::btnMileuClick()
{
    m_defilement.recentrer();
}
