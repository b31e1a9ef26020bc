#include "dictation/TFDicteeClavier.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QPlainTextEdit>

#include "core/dictation/CaracteresDictee.h"
#include "core/Chemins.h"
#include "core/dictation/FichiersDictee.h"
#include "core/dictation/SonsDictee.h"
#include "core/ListeItems.h"
#include "dictation/EcouteParItem.h"

#include "shell/BoiteErreur.h"
#include "shell/BoutonImage.h"
#include "shell/Compteur.h"
#include "shell/Fond.h"
#include "shell/Minuteur.h"
#include "shell/Services.h"
#include "whiteboard/OutilsTNI.h"

Q_LOGGING_CATEGORY(lcDictee, "lecon.dictee", QtInfoMsg)

namespace {

constexpr int k_dureeVisage = 1000;

} // namespace

TFDicteeClavier::TFDicteeClavier(Services &services, const VarianteDicteeClavier &variante)
    : Page(services, QLatin1String(variante.classe)), m_variante(variante)
{
    m_zone = controle<QFrame>(QStringLiteral("ScrollBox"));
    m_memo = controle<QPlainTextEdit>(QStringLiteral("MemoDictee"));
    m_labelCompteEnc = controle<QLabel>(QStringLiteral("labelCompteEnc"));
    m_labelMax = controle<QLabel>(QStringLiteral("labelMax"));
    m_btnValidation = controle<BoutonImage>(QStringLiteral("btnValidation"));
    m_panelGagnePerdu = controle<QFrame>(QStringLiteral("PanelGagnePerdu"));
    m_imageGagnee = controle<QLabel>(QStringLiteral("imageGagnee"));
    m_imagePerdue = controle<QLabel>(QStringLiteral("ImagePerdue"));
    PanelItems = controle<QFrame>(QStringLiteral("PanelItems"));

    m_outils = new OutilsTNI(this);
    // No limits: the page panel clips what leaves it. The drawing follows.
    m_defilement = Defilement(Defilement::widget(m_zone), m_variante.hautAccueil, m_outils, Defilement::Image::Suit);
    m_timer = new Minuteur(this, k_dureeVisage);
    m_timer->setObjectName(QStringLiteral("timer"));
    cabler();
}

TFDicteeClavier::~TFDicteeClavier() = default;

void TFDicteeClavier::cabler()
{
    brancher("btnValidation", [this] { btnValidationClick(); });
    brancher("btnHaut", [this] { btnHautClick(); });
    brancher("btnBas", [this] { btnBasClick(); });
    brancher("btnMileu", [this] { btnMileuClick(); });
    for (const CaractereSpecial &c : kCaracteresDictee)
        brancher(c.bouton, [this, caractere = QChar(c.caractere)] { btnCaractereClick(caractere); });
    if (m_variante.texteEntier) {
        m_ecoute = new EcouteParItem(*this, ListeMots, FichierDictee, RegleSonDictee::ItemClavier,
                                     QStringLiteral("btnRelectuer"));
        connect(m_ecoute, &EcouteParItem::itemEcoute, this, &TFDicteeClavier::AfficherCaracteresSpeciaux);
    } else {
        brancher("btnEcoute", [this] { btnEcouteClick(); });
    }
    // btnEdit is wired by the tools themselves.
    controle<BoutonImage>(QStringLiteral("btnEdit"));
    connect(m_timer, &Minuteur::declenche, this, &TFDicteeClavier::timerTimer);
}

void TFDicteeClavier::preparer()
{
    colorerFond(m_zone, 0x00FFFFFF);
    if (m_memo) {
        m_memo->setFrameShape(QFrame::NoFrame);
        m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_memo->setTabChangesFocus(true);
    }
    // The pupil listens, types, picks a letter and validates without ever
    // leaving the text box: the buttons of the work area take no focus.
    for (auto *b : m_zone->findChildren<QAbstractButton *>())
        b->setFocusPolicy(Qt::NoFocus);
}

int TFDicteeClavier::IndexMot() const
{
    return m_ecoute ? m_ecoute->IndexMot() : m_dictee.trouves();
}

QString TFDicteeClavier::MotCourant() const
{
    return m_ecoute ? m_ecoute->MotCourant() : m_dictee.motCourant();
}

void TFDicteeClavier::FormActivate()
{
    // A missing file is reported and ends the set-up there; the page stays
    // open, with nothing to check until a file is read.
    m_donneesLues = protege([this] {
        try {
            ListeMots = ChargerMotsDictee(repertoireProgramme(), FichierMots);
            if (m_variante.texteEntier)
                TexteDictee = LirePremiereLigne(repertoireProgramme(), QStringLiteral("textes/") + FichierDictee);
        } catch (const ErreurExecution &) {
            // Emptied before the error box shows over the page.
            viderDictee();
            throw;
        }
        m_dictee.charger(ListeMots);
        ReinitialiserDictee();
        m_outils->PreparerImageTNI();
        m_outils->ReinitialiserOutilsTNI();
        qCDebug(lcDictee) << objectName() << FichierMots << NbMots() << "items";
    });
    if (m_memo)
        m_memo->setFocus();
}

void TFDicteeClavier::viderDictee()
{
    // Nothing of the dictation shown before may stay in front of the pupil,
    // who would be asked the wrong one.
    ListeMots.clear();
    TexteDictee.clear();
    m_dictee.charger(ListeMots);
    ReinitialiserDictee();
    AfficherCaracteresSpeciaux(QString());
}

void TFDicteeClavier::ReinitialiserDictee()
{
    m_dictee.reinitialiser();
    if (m_ecoute)
        m_ecoute->reinitialiser();
    arreterRetour();
    // Also what was typed while the last face showed: the restart is blank.
    m_memo->clear();
    m_btnValidation->setEnabled(true);
    ecrireCompteur(m_labelCompteEnc, 0);
    ecrireCompteur(m_labelMax, NbMots());
}

void TFDicteeClavier::btnEcouteClick()
{
    // After a failed load there is nothing to dictate.
    if (ListeMots.isEmpty())
        return;
    const std::optional<QString> item = m_dictee.ecouter();
    if (!item)
        return;
    AfficherCaracteresSpeciaux(*item);
    services().JouerSon(cheminSon(repertoireProgramme(), NomSonDictee(*item, RegleSonDictee::ItemClavier)));
}

void TFDicteeClavier::FormClose()
{
    // A feedback still running must not end over another page.
    arreterRetour();
    ListeMots.clear();
    services().ArreterSon();
    if (m_outils->estOuvert())
        m_outils->btnEditClick();
}

void TFDicteeClavier::retour()
{
    ReinitialiserDictee();
    Close();
}

bool TFDicteeClavier::toucheAvant(QKeyEvent *touche)
{
    // Enter validates and never reaches the text box as a line break.
    if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) {
        btnValidationClick();
        return true;
    }
    return Page::toucheAvant(touche);
}

void TFDicteeClavier::btnHautClick()
{
    m_defilement.monter();
}

void TFDicteeClavier::btnBasClick()
{
    m_defilement.descendre();
}

void TFDicteeClavier::btnMileuClick()
{
    m_defilement.recentrer();
}
