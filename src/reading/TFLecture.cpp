#include "reading/TFLecture.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLoggingCategory>

#include "core/Ajustement.h"
#include "core/Chemins.h"
#include "core/Couleur.h"
#include "core/whiteboard/DessinTNI.h"
#include "core/reading/Hasard.h"
#include "core/TravailAvance.h"
#include "core/ListeItems.h"
#include "core/Polices.h"
#include "shell/BoiteErreur.h"
#include "shell/BoutonImage.h"
#include "shell/Compteur.h"
#include "shell/Disposition.h"
#include "shell/Etiquette.h"
#include "shell/Fond.h"
#include "shell/Minuteur.h"
#include "shell/Services.h"
#include "shell/TFFinExercice.h"
#include "whiteboard/CaptureControle.h"
#include "whiteboard/OutilsTNI.h"

Q_LOGGING_CATEGORY(lcLecture, "lecon.lecture", QtInfoMsg)

namespace {

// The white work area the items are shown in.
constexpr QLatin1String k_zone("ScrollBox");

constexpr int k_delaiAffichage = 500;

struct Duree
{
    const char *libelle;
    int ms;
};

// The duration list of the flash pages; the whole numbers carry four blanks
// so that the captions line up in the list.
constexpr Duree k_durees[] = {
    {"0,1 seconde", 100},   {"0,2 seconde", 200},   {"0,3 seconde", 300},
    {"0,4 seconde", 400},   {"0,5 seconde", 500},   {"0,6 seconde", 600},
    {"0,7 seconde", 700},   {"0,8 seconde", 800},   {"0,9 seconde", 900},
    {"1    seconde", 1000}, {"1,5 seconde", 1500},  {"2    secondes", 2000},
    {"2,5 secondes", 2500}, {"3    secondes", 3000}, {"3,5 secondes", 3500},
    {"4    secondes", 4000}, {"4,5 secondes", 4500}, {"5    secondes", 5000},
};
constexpr int k_entreeUneSeconde = 9;
static_assert(k_durees[k_entreeUneSeconde].ms == 1000);

} // namespace

TFLecture::TFLecture(Services &services, const VarianteLecture &variante)
    : Page(services, QLatin1String(variante.classe)), m_variante(variante)
{
    m_zone = controle<QFrame>(k_zone);
    m_labelTexte = controle<QLabel>(QStringLiteral("labelTexte"));
    m_labelTexteCalcul = controle<Etiquette>(QStringLiteral("LabelTexteCalcul"));
    m_labelCompteEnc = controle<QLabel>(QStringLiteral("labelCompteEnc"));
    m_labelMax = controle<QLabel>(QStringLiteral("labelMax"));
    m_btnPrecedent = controle<BoutonImage>(QStringLiteral("btnPrecedent"));
    m_btnSuivant = controle<BoutonImage>(QStringLiteral("btnSuivant"));
    // Present on the page though the code never touches them.
    controle<QFrame>(QStringLiteral("panelButtons"));
    controle<QFrame>(QStringLiteral("PanelItems"));
    controle<QLabel>(QStringLiteral("Label5"));

    if (m_variante.flash) {
        m_comboDuree = controle<QComboBox>(QStringLiteral("ComboDuree"));
        m_btnReafficherNonFlash = controle<BoutonImage>(QStringLiteral("btnReafficherNonFlash"));
        if (m_comboDuree) {
            m_comboDuree->clear();
            for (const Duree &d : k_durees)
                m_comboDuree->addItem(QString::fromUtf8(d.libelle));
            m_comboDuree->setMaxVisibleItems(21);
        }
        m_minuteur = new Minuteur(this, DureeFlash);
        m_minuteur->setObjectName(QStringLiteral("TimerDelai"));
    } else {
        m_outils = new OutilsTNI(this);
        if (m_variante.affichageDiffere) {
            m_minuteur = new Minuteur(this, k_delaiAffichage);
            m_minuteur->setObjectName(QStringLiteral("Timer1"));
        }
    }
    m_defilement = Defilement(Defilement::widget(m_zone), m_variante.hautAccueil, m_outils, Defilement::Image::Suit);
    cabler();
}

TFLecture::~TFLecture() = default;

void TFLecture::cabler()
{
    brancher("btnSuivant", &TFLecture::btnSuivantClick);
    brancher("btnPrecedent", &TFLecture::btnPrecedentClick);
    brancher("btnScrollHaut", &TFLecture::btnScrollHautClick);
    brancher("btnScrollBas", &TFLecture::btnScrollBasClick);
    brancher("btnMileu", &TFLecture::btnMileuClick);
    if (m_variante.flash) {
        brancher("btnReafficher", &TFLecture::btnReafficherClick);
        brancher("btnReafficherNonFlash", &TFLecture::btnReafficherNonFlashClick);
        if (m_comboDuree)
            connect(m_comboDuree, &QComboBox::activated, this, &TFLecture::ComboDureeChange);
        connect(m_minuteur, &Minuteur::declenche, this, &TFLecture::TimerDelaiTimer);
    } else {
        // btnEdit is wired by the tools themselves.
        controle<BoutonImage>(QStringLiteral("btnEdit"));
        if (m_minuteur)
            connect(m_minuteur, &Minuteur::declenche, this, &TFLecture::Timer1Timer);
    }
}

namespace {
QString cleImageVide(const char *classe)
{
    return QStringLiteral("image vide:") + QLatin1String(classe);
}
} // namespace

void TFLecture::planifierImagesVides()
{
    for (const VarianteLecture *v : Variantes::k_lectures) {
        if (!v->imageVide)
            continue;
        const char *classe = v->classe;
        TravailAvance::planifier(cleImageVide(classe), [classe]() -> TravailAvance::Resultat {
            const QSize taille = Disposition::tailleLue(QLatin1String(classe), k_zone);
            return taille.isValid() ? std::make_shared<QImage>(toileBlanche(taille)) : nullptr;
        });
    }
}

void TFLecture::preparer()
{
    colorerFond(m_zone, 0x00FFFFFF);
    if (m_outils)
        m_outils->ModeGomme = false;
    if (m_variante.imageVide && m_zone) {
        const auto toile = TravailAvance::prendre<QImage>(cleImageVide(m_variante.classe));
        ImageVide = CaptureControle(m_zone, -1, toile ? std::move(*toile) : QImage());
    }
}

// ---------------------------------------------------------------- the run

void TFLecture::ChargerListe()
{
    const Nettoyage nettoyage = m_variante.dollarsAvantRognage ? Nettoyage::DollarsPuisRogner
                                                               : Nettoyage::RognerPuisDollars;
    // A read that fails leaves the list as the opening emptied it.
    ListeItems = ::ChargerListe(repertoireProgramme(), FichierDonnees, nettoyage);
    NbItems = int(ListeItems.size());
    qCDebug(lcLecture) << objectName() << FichierDonnees << NbItems << "items";
}

void TFLecture::Reinitialiser()
{
    IndexCourant = -1;
    m_labelTexte->clear();
    m_btnSuivant->setText(QStringLiteral("commencer"));
    ecrireCompteur(m_labelCompteEnc, 0);
    m_btnPrecedent->hide();
    prendreListe();
}

void TFLecture::prendreListe()
{
    ecrireCompteur(m_labelMax, NbItems);
    if (m_variante.aleatoire)
        Melanger();
}

void TFLecture::Melanger()
{
    ::Melanger(ListeItems);
}

void TFLecture::AfficherItem(const QString &texte)
{
    const QString famille = m_labelTexte->font().family();
    afficherEnTaille(texte, tailleAjusteeItem(texte, famille, m_labelTexte->width()));
}

void TFLecture::AfficherPhrase(const QString &texte)
{
    const QString famille = m_labelTexte->font().family();
    afficherEnTaille(texte, tailleAjusteePhrase(texte, famille, m_labelTexte->width(), m_labelTexte->height()));
}

void TFLecture::afficherEnTaille(const QString &texte, int taille)
{
    const QString famille = m_labelTexte->font().family();
    // The hidden label keeps the first size that overflowed, as its measure did.
    m_labelTexteCalcul->definirPolice(police(famille, taille + 1));
    m_labelTexteCalcul->definirTexte(texte);
    m_labelTexte->setFont(police(famille, taille));
    m_labelTexte->setText(texte);
}

void TFLecture::Confier(const QString &fichier, const QString &titre, std::optional<bool> libellesFeminins)
{
    FichierDonnees = fichier;
    services().AfficherTitre(labelTitre, titre);
    if (libellesFeminins)
        LibellesFeminins = *libellesFeminins;
}

void TFLecture::FormActivate()
{
    // The page serves several openers: a message about this opening's file
    // (unreadable, or cut to the lesson's bounds) comes over an empty page at
    // the start of a run, never over the item the last opener left on it.
    ListeItems.clear();
    NbItems = 0;
    Reinitialiser();
    const bool lue = protege([this] { ChargerListe(); });
    // Also after a failed read, or the toolbar, once opened, would draw over
    // the last opening's item.
    if (m_outils)
        m_outils->PreparerImageTNI();
    // A missing file is reported; the page stays empty, with nothing to show.
    if (!lue)
        return;
    // The run was put at its start above: what it takes from the list now.
    prendreListe();
    if (m_outils)
        m_outils->ReinitialiserOutilsTNI();
    if (m_comboDuree) {
        m_comboDuree->setCurrentIndex(k_entreeUneSeconde);
        DureeFlash = k_durees[k_entreeUneSeconde].ms;
    }
    m_defilement.accueil();
    m_btnPrecedent->setText(libellePrecedent());
}

void TFLecture::FormClose()
{
    ListeItems.clear();
    if (m_minuteur)
        m_minuteur->arreter();
    if (m_variante.libellesSelonDrapeau)
        LibellesFeminins = false;
    if (m_outils && m_outils->estOuvert())
        m_outils->btnEditClick();
}

void TFLecture::btnSuivantClick()
{
    // After a failed load the position may lie past the list: end the run too.
    if (IndexCourant >= NbItems - 1) {
        finirExercice();
        return;
    }
    if (m_btnReafficherNonFlash)
        m_btnReafficherNonFlash->show();
    m_btnSuivant->setText(libelleSuivant());
    if (IndexCourant == 0)
        m_btnPrecedent->show();
    ++IndexCourant;
    presenter(true);
}

void TFLecture::btnPrecedentClick()
{
    if (IndexCourant < 1)
        return;
    --IndexCourant;
    presenter(false);
    if (IndexCourant == 0)
        m_btnPrecedent->hide();
}

void TFLecture::presenter(bool versLAvant)
{
    if (m_variante.affichageDiffere) {
        m_labelTexte->clear();
        // The blank picture keeps the old drawing out of sight during the delay.
        if (versLAvant && m_outils)
            m_outils->mettreImage(ImageVide);
        if (!versLAvant && m_variante.compteurPrecedentImmediat)
            afficherCompteur();
        m_minuteur->demarrer();
        return;
    }
    afficherCourant();
    afficherCompteur();
    if (m_variante.flash) {
        m_minuteur->definirIntervalle(DureeFlash);
        m_minuteur->demarrer();
    } else if (m_outils) {
        m_outils->PreparerImageTNI();
    }
}

void TFLecture::afficherCourant()
{
    // value(): after a failed load no item outside the list is ever read.
    const QString texte = ListeItems.value(IndexCourant);
    if (m_variante.phrases)
        AfficherPhrase(texte);
    else
        AfficherItem(texte);
    if (m_variante.flash)
        m_labelTexte->show();
}

void TFLecture::afficherCompteur()
{
    ecrireCompteur(m_labelCompteEnc, IndexCourant + 1);
}

void TFLecture::Timer1Timer()
{
    afficherCourant();
    afficherCompteur();
    if (m_outils)
        m_outils->PreparerImageTNI();
    m_minuteur->arreter();
}

void TFLecture::finirExercice()
{
    if (FFinExercice)
        FFinExercice->ShowModal();
    m_labelTexte->clear();
    if (m_outils)
        m_outils->PreparerImageTNI();
    Reinitialiser();
    // A display still pending from a quick click must not follow the reset.
    if (m_minuteur)
        m_minuteur->arreter();
}

// ---------------------------------------------------------------- flash

void TFLecture::TimerDelaiTimer()
{
    m_minuteur->arreter();
    m_labelTexte->hide();
}

void TFLecture::ComboDureeChange(int entree)
{
    if (!m_minuteur || entree < 0 || entree >= int(std::size(k_durees)))
        return;
    DureeFlash = k_durees[entree].ms;
    // A new interval restarts a running flash with the new time.
    m_minuteur->definirIntervalle(DureeFlash);
}

void TFLecture::btnReafficherClick()
{
    if (!m_minuteur)
        return;
    m_labelTexte->show();
    if (m_btnReafficherNonFlash)
        m_btnReafficherNonFlash->show();
    m_minuteur->definirIntervalle(DureeFlash);
    m_minuteur->demarrer();
}

void TFLecture::btnReafficherNonFlashClick()
{
    // The flash timer is left alone: if it runs, it still hides the item.
    m_labelTexte->setHidden(!m_labelTexte->isHidden());
    if (m_btnReafficherNonFlash)
        m_btnReafficherNonFlash->hide();
}

// ---------------------------------------------------------------- scrolling

void TFLecture::btnScrollHautClick()
{
    m_defilement.monter();
}

void TFLecture::btnScrollBasClick()
{
    m_defilement.descendre();
}

void TFLecture::btnMileuClick()
{
    m_defilement.recentrer();
}

QString TFLecture::libelleSuivant() const
{
    return m_variante.libellesSelonDrapeau && !LibellesFeminins ? QStringLiteral("suivant")
                                                                : QStringLiteral("suivante");
}

QString TFLecture::libellePrecedent() const
{
    return m_variante.libellesSelonDrapeau && !LibellesFeminins ? QStringLiteral("précédent")
                                                                : QStringLiteral("précédente");
}
