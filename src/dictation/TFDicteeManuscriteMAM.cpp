#include "dictation/TFDicteeManuscriteMAM.h"

#include <QFrame>
#include <QLabel>

#include "core/Chemins.h"
#include "core/dictation/EcouteDictee.h"
#include "core/dictation/FichiersDictee.h"
#include "core/ListeItems.h"
#include "core/dictation/SonsDictee.h"
#include "dictation/RessourcesDictees.h"
#include "shell/BoiteErreur.h"
#include "shell/BoutonImage.h"
#include "shell/Fond.h"
#include "shell/Registre.h"
#include "shell/Services.h"
#include "whiteboard/OutilsTNI.h"

namespace {

constexpr int k_hautAccueil = 89;

} // namespace

TFDicteeManuscriteMAM::TFDicteeManuscriteMAM(Services &services)
    : Page(services, avecRessourcesDictees(QStringLiteral("TFDicteeManuscriteMAM")))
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
    const auto brancher = [this](const char *nom, void (TFDicteeManuscriteMAM::*gestionnaire)()) {
        if (auto *b = controle<BoutonImage>(QLatin1String(nom)))
            connect(b, &QAbstractButton::clicked, this, gestionnaire);
    };
    brancher("btnDebut", &TFDicteeManuscriteMAM::btnDebutClick);
    brancher("btnMotPrecedent", &TFDicteeManuscriteMAM::btnMotPrecedentClick);
    brancher("btnMotSuivant", &TFDicteeManuscriteMAM::btnMotSuivantClick);
    brancher("btnReecouterLemot", &TFDicteeManuscriteMAM::btnReecouterLemotClick);
    brancher("btnRelecture", &TFDicteeManuscriteMAM::btnRelectureClick);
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
    // A missing item file is reported and ends the set-up there.
    protege([this] {
        ListeMots.clear();
        ListeMots = ChargerMotsDictee(repertoireProgramme(), FichierMots);
        ReinitialiserDictee();
        m_outils->PreparerImageTNI();
        m_outils->ReinitialiserOutilsTNI();
        m_btnRelecture->setVisible(ModeEntiere);
    });
}

void TFDicteeManuscriteMAM::ReinitialiserDictee()
{
    IndexMot = EcouteDictee::kRienEcoute;
    m_labelCompteEnc->setText(QStringLiteral("0"));
    m_labelMax->setText(QString::number(NbMots()));
    MotCourant = ListeMots.value(0);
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

Fenetre *TFDicteeManuscriteMAM::pageAide() const
{
    return Registre::fenetre(ModeEntiere ? QStringLiteral("TFAIDEPageDicteeManuscriteEntiere")
                                         : QStringLiteral("TFAIDEPageDicteeManuscrite"));
}

void TFDicteeManuscriteMAM::devantApresOutils()
{
    m_panelDictee->raise();
    m_panelButtons->raise();
}

void TFDicteeManuscriteMAM::btnDebutClick()
{
    IndexMot = EcouteDictee::debut();
    ecouterItem(true);
}

void TFDicteeManuscriteMAM::btnMotSuivantClick()
{
    IndexMot = EcouteDictee::suivant(IndexMot, NbMots());
    ecouterItem(true);
}

void TFDicteeManuscriteMAM::btnMotPrecedentClick()
{
    IndexMot = EcouteDictee::precedent(IndexMot, NbMots());
    ecouterItem(true);
}

void TFDicteeManuscriteMAM::btnReecouterLemotClick()
{
    if (IndexMot < 0)
        return;
    ecouterItem(false);
}

void TFDicteeManuscriteMAM::ecouterItem(bool compteur)
{
    // After a failed load the list is empty: nothing to listen to.
    if (IndexMot < 0 || IndexMot >= NbMots())
        return;
    MotCourant = ListeMots.at(IndexMot);
    if (compteur)
        m_labelCompteEnc->setText(QString::number(IndexMot + 1));
    services().JouerSon(cheminSon(repertoireProgramme(), NomSonDictee(MotCourant, RegleSonDictee::ItemManuscrit)));
}

void TFDicteeManuscriteMAM::btnRelectureClick()
{
    protege([this] {
        const QString texte = LirePremiereLigne(repertoireProgramme(), QStringLiteral("textes/") + FichierDictee);
        services().JouerSon(cheminSon(repertoireProgramme(), NomSonDictee(texte, RegleSonDictee::TexteEntier)));
    });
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
