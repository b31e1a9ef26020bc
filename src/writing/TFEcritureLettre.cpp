#include "writing/TFEcritureLettre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLoggingCategory>
#include <QMouseEvent>

#include "core/Images.h"
#include "core/writing/EncreLettre.h"
#include "core/writing/VitessesTrace.h"
#include "shell/BoutonImage.h"
#include "shell/Fond.h"
#include "shell/Minuteur.h"
#include "shell/Services.h"
#include "whiteboard/OutilsTNI.h"
#include "writing/ImageLettre.h"
#include "writing/RessourcesEcriture.h"
#include "writing/TShapeSouris.h"

// Off unless QT_LOGGING_RULES turns it on: one line per step of the tracing,
// which the end-to-end check reads to know where the tracing stands.
Q_LOGGING_CATEGORY(lcEcriture, "lecon.ecriture", QtInfoMsg)

namespace {

constexpr int kHautAccueil = 46; // PanelPage2's top in the layout

// The layout names kinds of control that this folder brings, so they are
// registered before the page's layout is built.
QString classePreparee(const VarianteEcriture &variante)
{
    preparerRessourcesEcriture();
    return QLatin1String(variante.classe);
}

} // namespace

TFEcritureLettre::TFEcritureLettre(Services &services, const VarianteEcriture &variante)
    : Page(services, classePreparee(variante)), m_variante(variante), m_traceur(variante.lettre())
{
    m_panelPage2 = controle<QFrame>(QStringLiteral("PanelPage2"));
    m_fondLettre = controle<ImageLettre>(QStringLiteral("fondLettre"));
    m_lettreEntrainement = controle<ImageLettre>(QStringLiteral("lettreEntrainement"));
    m_imageRond = controle<ImageLettre>(QStringLiteral("imageRond"));
    m_comboVitesse = controle<QComboBox>(QStringLiteral("comboVitesse"));
    m_cbBoucle = controle<QCheckBox>(QStringLiteral("cbBoucle"));
    controle<QFrame>(QStringLiteral("Panel1"));
    controle<QFrame>(QStringLiteral("panelBoucle"));
    controle<QFrame>(QStringLiteral("LMDTechnicalLine8"));
    if (m_comboVitesse) {
        m_comboVitesse->clear();
        for (const VitesseTrace &v : kVitessesTrace)
            m_comboVitesse->addItem(QString::fromUtf8(v.libelle));
    }
    if (m_imageRond)
        m_imageRond->definirImage(lirePng(QStringLiteral(":/writing/rond.png")));
    creerPointsTrace();
    bornerALaBarre();

    m_timer2 = new Minuteur(this, kVitessesTrace[kIndexVitesseNormale].intervalleMs);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timerAttente = new Minuteur(this, kDelaiRepriseMs);
    m_timerAttente->setObjectName(QStringLiteral("timerAttente"));
    // After the dots, so the drawing image lies above everything on the panel.
    m_outils = new OutilsTNI(this);
    // The whole inner panel moves, the drawing image with it.
    m_defilement = Defilement(Defilement::widget(m_panelPage2), kHautAccueil);
    cabler();
}

TFEcritureLettre::~TFEcritureLettre() = default;

void TFEcritureLettre::creerPointsTrace()
{
    if (!m_panelPage2)
        return;
    for (const PointTrace &p : lettre().points) {
        auto *point = new TShapeSouris(m_panelPage2);
        point->setObjectName(QStringLiteral("ShapeSouris%1").arg(p.numero));
        point->setGeometry(p.left, p.top, p.largeur, p.hauteur);
        point->Tag = p.tag;
        point->hide();
        connect(point, &TShapeSouris::OnClick, this, &TFEcritureLettre::btnEcrireLettreClick);
        m_points.insert(p.numero, point);
    }
}

void TFEcritureLettre::bornerALaBarre()
{
    // The inner panel passes under the bottom bar but shows nowhere below it
    // (the bar stops short of the rim on the lower-case d page): it moves in
    // a clear view of the page panel that ends with the bar.
    QWidget *barre = findChild<QWidget *>(QStringLiteral("Panel1"));
    if (!m_panelPage2 || !barre || barre->parentWidget() != m_panelPage2->parentWidget())
        return;
    QWidget *fond = m_panelPage2->parentWidget();
    auto *vue = new QWidget(fond);
    vue->setObjectName(QStringLiteral("vuePanelPage2"));
    // The page panel's inside: its own size may not be laid out yet.
    const int largeur = PanelPage ? PanelPage->contentsRect().width() : fond->width();
    vue->setGeometry(0, 0, largeur, barre->geometry().bottom() + 1);
    vue->lower(); // where the inner panel lay, under the bar
    const QRect place = m_panelPage2->geometry();
    m_panelPage2->setParent(vue);
    m_panelPage2->setGeometry(place);
    m_panelPage2->show();
}

void TFEcritureLettre::cabler()
{
    brancher(m_variante.boutonEcrire, &TFEcritureLettre::btnEcrireLettreClick);
    brancher(m_variante.boutonRecentrer, &TFEcritureLettre::btnRecentrerClick);
    brancher("btnEfface", &TFEcritureLettre::btnEffaceClick);
    brancher("btnHaut", &TFEcritureLettre::btnHautClick);
    brancher("btnBas", &TFEcritureLettre::btnBasClick);
    controle<BoutonImage>(QStringLiteral("btnEdit")); // wired by the tools
    if (m_imageRond)
        connect(m_imageRond, &ImageLettre::clique, this, &TFEcritureLettre::btnEcrireLettreClick);
    if (m_comboVitesse)
        connect(m_comboVitesse, &QComboBox::activated, this, &TFEcritureLettre::comboVitesseChange);
    connect(m_timer2, &Minuteur::declenche, this, &TFEcritureLettre::Timer2Timer);
    connect(m_timerAttente, &Minuteur::declenche, this, &TFEcritureLettre::timerAttenteTimer);
    // A click on the page panel's free area halts the tracing; clicks on its
    // inner panel and its bar stay theirs.
    if (PanelPage)
        PanelPage->installEventFilter(this);
    for (const char *nom : {"PanelPage2", "Panel1"})
        if (auto *w = findChild<QWidget *>(QLatin1String(nom)))
            w->setAttribute(Qt::WA_NoMousePropagation);
}

void TFEcritureLettre::preparer()
{
    if (m_panelPage2) {
        colorerFond(m_panelPage2, services().CouleurClaire);
        m_panelPage2->setFrameStyle(QFrame::Panel | QFrame::Raised);
        m_panelPage2->setLineWidth(1);
    }
}

QImage TFEcritureLettre::image(int numero) const
{
    return services().imageListe(numero);
}

// ---------------------------------------------------------------- showing

void TFEcritureLettre::FormActivate()
{
    m_timer2->definirIntervalle(kVitessesTrace[kIndexVitesseNormale].intervalleMs);
    m_fondLettre->definirImage(image(lettre().imageModele));
    m_lettreEntrainement->definirImage(image(lettre().imageEntrainement));
    CacherPointsTrace();
    if (m_comboVitesse)
        m_comboVitesse->setCurrentIndex(kIndexVitesseNormale);
    // No snapshot here: the practice sheet itself is the drawing's background
    // and the eraser's source.
    m_outils->ImageFond = m_lettreEntrainement->image();
    m_outils->mettreImage(m_outils->ImageFond);
    m_outils->ReinitialiserOutilsTNI();
}

void TFEcritureLettre::FormClose()
{
    // Nothing may run behind a closed page; the toolbar keeps its state.
    m_timer2->arreter();
    m_timerAttente->arreter();
    if (m_cbBoucle)
        m_cbBoucle->setChecked(false);
}

// ---------------------------------------------------------------- tracing

int TFEcritureLettre::CompterPointsTrace()
{
    NbPointsTrace = int(findChildren<TShapeSouris *>().size());
    return NbPointsTrace;
}

void TFEcritureLettre::CacherPointsTrace()
{
    for (TShapeSouris *p : std::as_const(m_points))
        p->hide();
    if (m_imageRond)
        m_imageRond->show();
}

void TFEcritureLettre::btnEcrireLettreClick()
{
    m_fondLettre->definirImage(image(lettre().imageModele));
    m_lettreEntrainement->definirImage(image(lettre().imageEntrainement));
    m_traceur.ecrire();
    CompterPointsTrace();
    CacherPointsTrace();
    if (m_imageRond)
        m_imageRond->hide();
    m_timer2->demarrer();
    qCDebug(lcEcriture).noquote()
        << QStringLiteral("%1 start: %2 dots, one every %3 ms").arg(classe()).arg(NbPointsTrace).arg(m_timer2->intervalle());
}

void TFEcritureLettre::Timer2Timer()
{
    const PasTrace pas = m_traceur.pas();
    if (pas.fin)
        m_timer2->arreter();
    for (int k : pas.aCacher)
        if (TShapeSouris *p = pointTrace(k))
            p->hide();
    if (pas.fin) {
        m_fondLettre->definirImage(image(lettre().imageTerminee));
        const bool encore = m_cbBoucle && m_cbBoucle->isChecked();
        if (encore)
            m_timerAttente->demarrer();
        qCDebug(lcEcriture).noquote() << classe()
                                      << (encore ? QStringLiteral("finished, again in %1 ms").arg(m_timerAttente->intervalle())
                                                 : QStringLiteral("finished"));
        return;
    }
    if (TShapeSouris *p = pointTrace(pas.aMontrer))
        p->show();
    qCDebug(lcEcriture).noquote() << classe() << "dot" << pas.aMontrer;
    if (pas.encre)
        m_fondLettre->rafraichir(encrerSegment(m_fondLettre->image(), pas.de, pas.vers));
}

void TFEcritureLettre::timerAttenteTimer()
{
    btnEcrireLettreClick();
    m_timerAttente->arreter();
}

void TFEcritureLettre::comboVitesseChange(int index)
{
    if (const auto intervalle = intervalleVitesse(index)) {
        m_timer2->definirIntervalle(*intervalle);
        qCDebug(lcEcriture).noquote() << QStringLiteral("%1 one dot every %2 ms").arg(classe()).arg(*intervalle);
    }
}

void TFEcritureLettre::btnEffaceClick()
{
    // Back to ready from any state: the pause between two tracings of a
    // continuous tracing too, or the letter would start again.
    m_timer2->arreter();
    m_timerAttente->arreter();
    m_fondLettre->definirImage(image(lettre().imageModele));
    if (m_imageRond)
        m_imageRond->show();
    CacherPointsTrace();
    qCDebug(lcEcriture).noquote() << classe() << "cleared";
}

void TFEcritureLettre::rb1Click()
{
    // The page panel's Tag is 0: the timer stays on but never fires.
    m_timer2->definirIntervalle(0);
    qCDebug(lcEcriture).noquote() << QStringLiteral("%1 halted after dot %2, one dot every %3 ms")
                                         .arg(classe())
                                         .arg(PointCourant() - 1)
                                         .arg(m_timer2->intervalle());
}

bool TFEcritureLettre::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == PanelPage) {
        if (evenement->type() == QEvent::MouseButtonPress) {
            m_clicPanneau = static_cast<QMouseEvent *>(evenement)->button() == Qt::LeftButton;
        } else if (evenement->type() == QEvent::MouseButtonRelease) {
            const auto *souris = static_cast<QMouseEvent *>(evenement);
            const bool clic = m_clicPanneau && souris->button() == Qt::LeftButton
                && PanelPage->rect().contains(souris->position().toPoint());
            m_clicPanneau = false;
            if (clic)
                rb1Click();
        }
    }
    return Page::eventFilter(objet, evenement);
}

// ---------------------------------------------------------------- scrolling

void TFEcritureLettre::btnHautClick()
{
    m_defilement.monter();
}

void TFEcritureLettre::btnBasClick()
{
    m_defilement.descendre();
}

void TFEcritureLettre::btnRecentrerClick()
{
    m_defilement.recentrer();
}
