#include "whiteboard/OutilsTNI.h"

#include <QFrame>
#include <QLoggingCategory>
#include <QLabel>
#include <QMouseEvent>

#include <array>

#include "core/Polices.h"
#include "shell/BoutonCouleur.h"
#include "shell/BoutonImage.h"
#include "shell/Curseurs.h"
#include "shell/Fond.h"
#include "shell/Page.h"
#include "shell/Services.h"
#include "whiteboard/CaptureControle.h"
#include "whiteboard/ImageTNIWidget.h"

using namespace DessinTNI;

Q_LOGGING_CATEGORY(lcOutils, "lecon.outilstni")

namespace {

// $00BBGGRR: red F2, green F0, blue E6.
constexpr TCouleur FondEtiquette = 0x00E6F0F2;
constexpr int HauteurPanneau = 42;

// The shared cursor numbers of the highlighters, in the order of the width table.
constexpr std::array<int Services::*, Epaisseurs.size()> CurseursSurligneur{
    &Services::CurseurSurligneur1, &Services::CurseurSurligneur2, &Services::CurseurSurligneur3,
    &Services::CurseurSurligneur4, &Services::CurseurSurligneur5,
};

QCursor curseurSurligneur(const Services &services, int largeur)
{
    for (std::size_t i = 0; i < Epaisseurs.size(); ++i)
        if (Epaisseurs[i].largeur == largeur)
            return curseurEcran(services.*CurseursSurligneur[i]);
    return curseurEcran(services.CurseurStylo);
}

// A page missing from the member table still gets tools over its work area;
// the omission is logged.
MembreTNI membreDe(const QString &classe)
{
    if (const MembreTNI *m = membreTNI(classe))
        return *m;
    qCCritical(lcOutils) << classe << "has no whiteboard tools row";
    MembreTNI m;
    m.page = classe;
    m.controleCouvert = QStringLiteral("ScrollBox");
    m.barre = QStringLiteral("panelButtons");
    return m;
}

QLabel *etiquette(QWidget *parent, const char *nom, const QString &texte, QRect place)
{
    auto *l = new QLabel(texte, parent);
    l->setObjectName(QLatin1String(nom));
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(place);
    colorerFond(l, FondEtiquette);
    return l;
}

BoutonCouleur *pastille(QWidget *parent, std::string_view nom, TCouleur couleur, QRect place)
{
    auto *b = new BoutonCouleur(parent);
    b->setObjectName(QString::fromLatin1(nom.data(), qsizetype(nom.size())));
    b->definirCouleur(couleur);
    b->setGeometry(place);
    return b;
}

BoutonImage *boutonTexte(const Services &services, QWidget *parent, const char *nom, const QString &texte, QRect place)
{
    auto *b = new BoutonImage(parent);
    b->setObjectName(QLatin1String(nom));
    b->setText(texte);
    b->setGeometry(place);
    // The button fits its caption itself.
    b->setFont(policeVerdana(8));
    services.ColorerBouton(b);
    return b;
}

// Puts `dessous` under `dessus` where their branches meet: below a common
// parent, the branch holding `dessus` is raised over the one holding
// `dessous` if it lay under it. Nothing is done when one holds the other.
void garderDessous(QWidget *dessous, QWidget *dessus)
{
    if (!dessous || !dessus)
        return;
    for (QWidget *a = dessous; a->parentWidget(); a = a->parentWidget())
        for (QWidget *b = dessus; b->parentWidget(); b = b->parentWidget())
            if (a->parentWidget() == b->parentWidget()) {
                const QObjectList &pile = a->parentWidget()->children();
                if (a != b && pile.indexOf(b) < pile.indexOf(a))
                    b->raise();
                return;
            }
}

// The drawing handlers act on the left button alone: no Shift, Ctrl or Alt,
// no other button held (a Ctrl drag is left to the board's own tools).
bool gaucheSeul(const QMouseEvent *e)
{
    return e->buttons() == Qt::LeftButton
        && !(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

OutilsTNI::OutilsTNI(Page *page, const MembreTNI &membre) : QObject(page), m_page(page), m_membre(membre)
{
    m_couvert = page->controle<QWidget>(membre.controleCouvert);
    m_barre = page->controle<QWidget>(membre.barre);
    construirePanneau();

    m_image = new ImageTNIWidget(m_couvert ? m_couvert->parentWidget() : page);
    m_image->hide();
    connect(m_image, &ImageTNIWidget::sourisEnfoncee, this, &OutilsTNI::ImageTNIMouseDown);
    connect(m_image, &ImageTNIWidget::sourisDeplacee, this, &OutilsTNI::ImageTNIMouseMove);

    if (auto *edit = page->controle<QAbstractButton>(QStringLiteral("btnEdit")))
        connect(edit, &QAbstractButton::clicked, this, &OutilsTNI::btnEditClick);
}

OutilsTNI::OutilsTNI(Page *page) : OutilsTNI(page, membreDe(page->classe())) {}

OutilsTNI::~OutilsTNI() = default;

void OutilsTNI::construirePanneau()
{
    m_panelTni = new QFrame(m_barre ? m_barre : m_page);
    m_panelTni->setObjectName(QStringLiteral("PanelTni"));
    m_panelTni->setGeometry(m_membre.gauche, 0, m_membre.largeur, HauteurPanneau);
    // Filled with the bar's colour, which it inherits (also when the page
    // colours its panel later), so the bar buttons under it do not show through.
    m_panelTni->setAutoFillBackground(true);

    const bool variante = m_membre.varianteTroisPanneaux;
    QWidget *groupeSurligne = m_panelTni, *groupeStylos = m_panelTni, *groupeEpaisseurs = m_panelTni;
    int xSurligne = 0, xStylos = 105, xEpaisseurs = 235, yPastille = 17;
    if (variante) {
        const auto sousPanneau = [&](const char *nom, int x, int largeur) {
            auto *p = new QFrame(m_panelTni);
            p->setObjectName(QLatin1String(nom));
            p->setGeometry(x, 0, largeur, HauteurPanneau);
            return p;
        };
        groupeSurligne = sousPanneau("panelSurligne", 0, 103);
        groupeStylos = sousPanneau("Panel2", 103, 128);
        groupeEpaisseurs = sousPanneau("Panel1", 231, 126);
        xSurligne = xStylos = xEpaisseurs = 0;
        yPastille = 16;
        etiquette(groupeSurligne, "Label1", QStringLiteral("surligner"), {0, 0, 103, 13});
        etiquette(groupeStylos, "Label2", QStringLiteral("tracer ou écrire"), {0, 0, 128, 13});
        etiquette(groupeEpaisseurs, "Label3", QStringLiteral("largeur du tracé"), {0, 0, 126, 13});
    } else {
        etiquette(m_panelTni, "Label1", QStringLiteral("surligner"), {0, 1, 99, 15});
        etiquette(m_panelTni, "Label2", QStringLiteral("tracer ou écrire"), {105, 1, 125, 15});
        etiquette(m_panelTni, "Label3", QStringLiteral("largeur du tracé"), {235, 1, 125, 15});
    }

    static constexpr int xSurligneurs[] = {0, 25, 50, 75};
    static constexpr int xStylosPlan[] = {0, 25, 51, 76, 101};
    static constexpr int xEpaisseursPlan[] = {0, 17, 38, 63, 92};
    static constexpr int largeursEpaisseurs[] = {16, 20, 24, 28, 34};
    static constexpr int xVariante[] = {1, 26, 51, 76, 101};
    static constexpr int xEpaisseursVariante[] = {1, 18, 39, 64, 93};

    for (std::size_t i = 0; i < Surligneurs.size(); ++i) {
        const int x = variante ? xVariante[i] : xSurligne + xSurligneurs[i];
        auto *b = pastille(groupeSurligne, Surligneurs[i].bouton, Surligneurs[i].pastille, {x, yPastille, 24, 24});
        connect(b, &QAbstractButton::clicked, this, [this, b] { btnSurligne2Click(b); });
    }
    for (std::size_t i = 0; i < Stylos.size(); ++i) {
        const int x = variante ? xVariante[i] : xStylos + xStylosPlan[i];
        auto *b = pastille(groupeStylos, Stylos[i].bouton, Stylos[i].couleur, {x, yPastille, 24, 24});
        connect(b, &QAbstractButton::clicked, this, [this, b] { btnCoul1Click(b); });
    }
    for (std::size_t i = 0; i < Epaisseurs.size(); ++i) {
        const int x = variante ? xEpaisseursVariante[i] : xEpaisseurs + xEpaisseursPlan[i];
        auto *b = pastille(groupeEpaisseurs, Epaisseurs[i].bouton, i == 0 ? TCouleur(0) : GrisEpaisseur,
                           {x, yPastille, largeursEpaisseurs[i], 24});
        b->definirTag(Epaisseurs[i].largeur);
        connect(b, &QAbstractButton::clicked, this, [this, b] { btnEp1Click(b); });
        m_boutonsEpaisseur.append(b);
    }

    auto *gommer = boutonTexte(m_page->services(), m_panelTni, "btnGommer", QStringLiteral("gommer"),
                               variante ? QRect(359, 0, 50, 40) : QRect(362, 1, 46, 40));
    connect(gommer, &QAbstractButton::clicked, this, &OutilsTNI::btnGommerClick);
    auto *effacer = boutonTexte(m_page->services(), m_panelTni, "btnEffacerDessin", QStringLiteral("effacer"),
                                variante ? QRect(410, 0, 50, 40) : QRect(409, 1, 40, 40));
    connect(effacer, &QAbstractButton::clicked, this, &OutilsTNI::btnEffacerDessinClick);

    m_panelTni->hide();
    // Over the bar buttons it overlaps, so those cannot be reached while shown.
    m_panelTni->raise();
}

QWidget *OutilsTNI::imageTNI() const
{
    return m_image;
}

QImage OutilsTNI::dessin() const
{
    return m_image->image();
}

bool OutilsTNI::estOuvert() const
{
    return !m_panelTni->isHidden();
}

void OutilsTNI::btnEditClick()
{
    m_panelTni->setVisible(m_panelTni->isHidden());
    if (estOuvert()) {
        m_panelTni->raise();
        if (m_membre.clicheAOuverture)
            PreparerImageTNI();
        m_image->show();
        if (m_couvert) {
            m_image->setGeometry(m_couvert->geometry());
            prendreLeClavier();
            m_couvert->hide();
        }
        // The pen cursor whatever the tool: the next tool click sets its own.
        m_image->setCursor(curseurEcran(m_page->services().CurseurStylo));
        m_image->raise();
        garderSousBarreEtTitre();
    } else {
        fermerImage();
        if (m_couvert)
            m_couvert->raise();
        if (m_membre.barreDevantALaFermeture && m_barre)
            m_barre->raise();
    }
}

void OutilsTNI::garderSousBarreEtTitre()
{
    // The drawing is a picture of the work area: moved by the scroll
    // buttons, it passes under the page's bar and title and never takes the
    // clicks meant for their buttons.
    garderDessous(m_image, m_barre);
    garderDessous(m_image, m_page->labelTitre);
}

void OutilsTNI::prendreLeClavier()
{
    // A hidden control keeps the keyboard when nothing else on the page takes
    // it (the keyboard dictations' text box): the drawing takes it instead,
    // so that what is typed goes nowhere while the work area is out of sight.
    QWidget *focus = m_page->focusWidget();
    if (!focus || !m_couvert->isAncestorOf(focus))
        return;
    m_focusCouvert = focus;
    m_image->setFocus();
}

void OutilsTNI::fermerImage()
{
    const bool rendre = m_page->focusWidget() == m_image;
    m_image->hide();
    if (m_couvert)
        m_couvert->show();
    // Typing goes on where it was left.
    if (rendre && m_focusCouvert && m_focusCouvert->isVisible())
        m_focusCouvert->setFocus();
    m_focusCouvert = nullptr;
}

void OutilsTNI::PreparerImageTNI()
{
    if (!m_couvert)
        return;
    int hauteur = -1;
    if (!m_membre.controleHauteur.isEmpty())
        if (auto *c = m_page->controle<QWidget>(m_membre.controleHauteur))
            hauteur = c->height();
    ImageFond = CaptureControle(m_couvert, hauteur);
    mettreImage(ImageFond);
    m_crayon = Crayon{EpaisseurTrait, CouleurTrait, ModeSurligneur ? ModeCrayon::MasqueNonCrayon : ModeCrayon::Copie};
}

void OutilsTNI::mettreImage(const QImage &image)
{
    // A copy: strokes change it only, the picture given stays clean.
    m_image->definirImage(image.convertToFormat(QImage::Format_RGB32));
    m_position = QPoint(0, 0);
    // A new picture comes with a fresh pen: 1 pixel, black, copy.
    m_crayon = Crayon{};
}

void OutilsTNI::ReinitialiserOutilsTNI()
{
    EpaisseurTrait = LargeurInitiale;
    CouleurTrait = 0;
    m_crayon = Crayon{LargeurInitiale, 0, ModeCrayon::Copie};
    ColorerBoutonsEpaisseur(0);
    ModeGomme = false;
    ModeSurligneur = false;
    if (!m_image->isHidden())
        fermerImage();
    m_panelTni->hide();
}

BoutonCouleur *OutilsTNI::boutonEpaisseur(int largeur) const
{
    const Epaisseur *e = epaisseurDeLargeur(largeur);
    if (!e)
        return nullptr;
    const QString nom = QString::fromLatin1(e->bouton.data(), qsizetype(e->bouton.size()));
    for (BoutonCouleur *b : m_boutonsEpaisseur)
        if (b->objectName().compare(nom, Qt::CaseInsensitive) == 0)
            return b;
    return nullptr;
}

void OutilsTNI::ColorerBoutonsEpaisseur(TCouleur couleur)
{
    for (BoutonCouleur *b : m_boutonsEpaisseur)
        b->definirCouleur(GrisEpaisseur);
    if (BoutonCouleur *b = boutonEpaisseur(EpaisseurTrait))
        b->definirCouleur(couleur);
}

void OutilsTNI::btnCoul1Click(BoutonCouleur *sender)
{
    ModeGomme = false;
    m_crayon.mode = ModeCrayon::Copie;
    m_crayon.couleur = sender->couleur();
    ColorerBoutonsEpaisseur(m_crayon.couleur);
    m_image->setCursor(curseurEcran(m_page->services().CurseurStylo));
    CouleurTrait = sender->couleur();
    ModeSurligneur = false;
    // The width is left alone: after the eraser it stays 1 until a stroke.
}

void OutilsTNI::btnSurligne2Click(BoutonCouleur *sender)
{
    ModeGomme = false;
    m_crayon.mode = ModeCrayon::MasqueNonCrayon;
    m_image->setCursor(curseurSurligneur(m_page->services(), EpaisseurTrait));
    const TCouleur crayon = couleurCrayonSurligneur(sender->couleur()).value_or(sender->couleur());
    ColorerBoutonsEpaisseur(sender->couleur());
    m_crayon.couleur = crayon;
    CouleurTrait = crayon;
    ModeSurligneur = true;
}

void OutilsTNI::btnEp1Click(BoutonCouleur *sender)
{
    if (ModeGomme)
        return;
    m_crayon.largeur = sender->tag();
    EpaisseurTrait = sender->tag();
    if (m_crayon.mode == ModeCrayon::Copie) {
        ColorerBoutonsEpaisseur(m_crayon.couleur);
    } else {
        m_image->setCursor(curseurSurligneur(m_page->services(), EpaisseurTrait));
        ColorerBoutonsEpaisseur(couleurPastilleSurligneur(m_crayon.couleur).value_or(m_crayon.couleur));
    }
}

void OutilsTNI::btnGommerClick()
{
    ModeGomme = true;
    m_image->setCursor(curseurEcran(m_page->services().CurseurGomme));
    // The eraser copies pixels and never uses the pen; its idle pen is kept
    // until a pen or highlighter is chosen.
    m_crayon = Crayon{1, 0, ModeCrayon::NonOuExclusif};
}

void OutilsTNI::btnEffacerDessinClick()
{
    const Crayon garde = m_crayon;
    mettreImage(ImageFond);
    // The fresh pen takes back the tool's mode and colour; it stays 1 pixel
    // wide until the next stroke applies the width.
    m_crayon.couleur = garde.couleur;
    m_crayon.mode = garde.mode;
}

void OutilsTNI::dessinChange(const QRect &zone)
{
    if (!zone.isEmpty())
        m_image->update(zone);
}

void OutilsTNI::ImageTNIMouseDown(QMouseEvent *evenement)
{
    if (evenement->button() != Qt::LeftButton || !gaucheSeul(evenement))
        return;
    const QPoint p = evenement->position().toPoint();
    QImage &dessin = m_image->image();
    if (ModeGomme) {
        dessinChange(gommer(dessin, ImageFond, p));
        return;
    }
    m_position = p;
    dessinChange(tracerSegment(dessin, p, p, m_crayon));
    m_crayon.largeur = EpaisseurTrait;
}

void OutilsTNI::ImageTNIMouseMove(QMouseEvent *evenement)
{
    if (!gaucheSeul(evenement))
        return;
    const QPoint p = evenement->position().toPoint();
    QImage &dessin = m_image->image();
    if (ModeGomme) {
        m_position = p;
        dessinChange(gommer(dessin, ImageFond, p));
        return;
    }
    m_crayon.largeur = EpaisseurTrait;
    dessinChange(tracerSegment(dessin, m_position, p, m_crayon));
    m_position = p;
}
