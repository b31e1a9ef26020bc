/*
 * Runs the settings dialog that moves the main page's panel live and picks two colours.
 * FormActivate reads "param.ini", shows the panel's current position in the spin boxes through
 * refleter, and loads the saved colours into two sample panels. Those panels' palettes hold the
 * chosen colours, read back by couleurFond and couleurPolice. Editing a box moves the panel at
 * once, "recentrer" centres it, and "valider" writes the position and both colours, then recolours
 * only the main page.
 */
#include "app/TFparam.h"

#include "app/TFPagePrincipale.h"
#include "core/Chemins.h"
#include "core/settings/Param.h"
#include "core/settings/Parametrage.h"
#include "shell/BoiteErreur.h"
#include "shell/BoutonCouleur.h"
#include "shell/Disposition.h"
#include "shell/Fond.h"
#include "shell/Registre.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>

namespace {
// A function-local static, built on first use; definirChoixCouleur replaces it for every later
// colour choice.
TFparam::ChoixCouleur &choixCouleur()
{
    static TFparam::ChoixCouleur choix = [](const QColor &initiale, QWidget *parent) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(initiale, parent);
        // An invalid colour from the dialog means the user cancelled, so no value is returned.
        if (!c.isValid())
            return std::nullopt;
        return c;
    };
    return choix;
}
} // namespace

void TFparam::definirChoixCouleur(ChoixCouleur choix)
{
    choixCouleur() = std::move(choix);
}

TFparam::TFparam(Services &)
{
    setObjectName(QStringLiteral("TFparam"));
    // A small tool window whose title bar has only the close box.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("paramétrage"));
    setFixedSize(413, 458);
    // Runs before the lookups below, which find the widgets by object name.
    Disposition::appliquer(this, QStringLiteral("TFparam"));

    spinEditVertical = findChild<QSpinBox *>(QStringLiteral("spinEditVertical"));
    spinEditHorizontal = findChild<QSpinBox *>(QStringLiteral("spinEditHorizontal"));
    panelCouleurExercices = findChild<QFrame *>(QStringLiteral("panelCouleurExercices"));
    PanelCouleurPolice = findChild<QLabel *>(QStringLiteral("PanelCouleurPolice"));
    // A starting background for the exercise-colour sample, until FormActivate loads the saved
    // one.
    colorerFond(panelCouleurExercices, 0x00008000);

    for (QSpinBox *spin : {spinEditVertical, spinEditHorizontal}) {
        // The boxes start on the Parametrage offset range; refleter widens it when the panel sits
        // outside.
        spin->setRange(Parametrage::kDecalageMin, Parametrage::kDecalageMax);
        // Both boxes share one slot, which reads the two values together.
        connect(spin, &QSpinBox::valueChanged, this, &TFparam::decalageChange);
    }
    const auto bouton = [this](const char *nom) { return findChild<QAbstractButton *>(QLatin1String(nom)); };
    connect(bouton("btnRecentrer"), &QAbstractButton::clicked, this, &TFparam::btnRecentrerClick);
    connect(bouton("btnValiderCouleurLibre"), &QAbstractButton::clicked, this,
            &TFparam::btnValiderCouleurLibreClick);
    // Cancelling writes nothing; the panel keeps any move already made through the boxes or
    // "recentrer".
    connect(bouton("btnAnnulerCouleurLibre"), &QAbstractButton::clicked, this, &Fenetre::Close);
    connect(bouton("BtncouleursFondExercices"), &QAbstractButton::clicked, this,
            [this] { choisirAutreCouleur(true); });
    connect(bouton("btnCouleurPolice"), &QAbstractButton::clicked, this, [this] { choisirAutreCouleur(false); });
    connect(bouton("btnReduire"), &QAbstractButton::clicked, this, [] { Fenetre::minimiserProgramme(); });
    connect(bouton("btnAide"), &QAbstractButton::clicked, this, [] {
        // A plain modal show: the dialog's activation step does not run again
        // when the help closes, so the unsaved choices stay.
        if (Fenetre *aide = Registre::aide(QStringLiteral("TFparam")))
            aide->ShowModal();
    });
    cablerPastilles();
}

void TFparam::cablerPastilles()
{
    // Each swatch carries its colour from the layout and gives it on a click.
    const QRegularExpression fond(QStringLiteral("^btnCouleur\\d$"));
    const QRegularExpression police(QStringLiteral("^JvTransparentButton\\d$"));
    // The name decides the role: "btnCouleur" plus one digit sets the background,
    // "JvTransparentButton" plus one digit sets the text colour; any other colour button gets no
    // slot.
    for (BoutonCouleur *b : findChildren<BoutonCouleur *>()) {
        if (fond.match(b->objectName()).hasMatch())
            connect(b, &QAbstractButton::clicked, this, [this, b] { definirCouleurFond(b->couleur()); });
        else if (police.match(b->objectName()).hasMatch())
            connect(b, &QAbstractButton::clicked, this, [this, b] { definirCouleurPolice(b->couleur()); });
    }
}

void TFparam::showEvent(QShowEvent *event)
{
    Fenetre::showEvent(event);
    // Centres the whole frame, title bar included, on the primary screen each time the dialog is
    // shown; without a primary screen it stays where it is.
    if (QScreen *ecran = QGuiApplication::primaryScreen()) {
        QRect cadre = frameGeometry();
        cadre.moveCenter(ecran->geometry().center());
        move(cadre.topLeft());
    }
}

void TFparam::FormActivate()
{
    protege([this] {
        qint32 x = 0, y = 0, fond = 0, police = 0, ligne5 = 0;
        // Only the two colours are used here; x, y and ligne5 are read and dropped.
        LireParam(repertoireProgramme(), x, y, fond, police, ligne5);
        // The boxes mirror where the panel is now, not the saved offset.
        refleter(FPagePrincipale->PanelPage->pos());
        definirCouleurFond(fond);
        definirCouleurPolice(police);
    });
}

void TFparam::refleter(QPoint position)
{
    // setRange and setValue can both emit valueChanged; the flag keeps decalageChange from moving
    // the panel again while the boxes are only being updated.
    m_reflet = true;
    for (auto [spin, valeur] : {std::pair{spinEditHorizontal, position.x()}, std::pair{spinEditVertical, position.y()}}) {
        // A position outside 0..500 ("recentrer" on a small or a very large
        // screen) is shown as it is, so "valider" saves what the boxes show.
        const Parametrage::Plage plage = Parametrage::plageAffichee(valeur);
        // The range is set before the value, so setValue is not clamped to the previous range.
        spin->setRange(plage.minimum, plage.maximum);
        spin->setValue(valeur);
    }
    m_reflet = false;
}

void TFparam::decalageChange()
{
    // Ignores the changes refleter makes itself.
    if (m_reflet)
        return;
    FPagePrincipale->PanelPage->move(spinEditHorizontal->value(), spinEditVertical->value());
    // Once moved back towards 0..500, the boxes keep to it.
    refleter(FPagePrincipale->PanelPage->pos());
}

void TFparam::btnRecentrerClick()
{
    // The centre comes from the main page's size and the panel's size; the panel is moved once and
    // the boxes then only show it.
    const QPoint centre =
        Parametrage::positionCentree(FPagePrincipale->size(), FPagePrincipale->PanelPage->size());
    FPagePrincipale->PanelPage->move(centre);
    refleter(centre);
}

void TFparam::btnValiderCouleurLibreClick()
{
    protege([this] {
        // The panel's live position is saved, which refleter keeps equal to what the boxes show.
        const QPoint position = FPagePrincipale->PanelPage->pos();
        // Both colours are read back from the sample panels, so what is saved is what the dialog
        // shows.
        EcrireParam(repertoireProgramme(), position.x(), position.y(), couleurFond(), couleurPolice());
        // Only the main page changes now; every other page keeps the colour
        // it copied at start.
        colorerFond(FPagePrincipale, couleurFond());
        Close();
    });
}

void TFparam::choisirAutreCouleur(bool fond)
{
    const QColor initiale = versQColor(fond ? couleurFond() : couleurPolice());
    const std::optional<QColor> choisie = choixCouleur()(initiale, this);
    // A cancelled dialog leaves both samples unchanged.
    if (!choisie)
        return;
    if (fond)
        definirCouleurFond(depuisQColor(*choisie));
    else
        definirCouleurPolice(depuisQColor(*choisie));
}

TCouleur TFparam::couleurFond() const
{
    // The background sample keeps its colour in the Window role and the text sample in WindowText;
    // these palettes are the class's only record of the choice.
    return depuisQColor(panelCouleurExercices->palette().color(QPalette::Window));
}

void TFparam::definirCouleurFond(TCouleur couleur)
{
    colorerFond(panelCouleurExercices, couleur);
}

TCouleur TFparam::couleurPolice() const
{
    return depuisQColor(PanelCouleurPolice->palette().color(QPalette::WindowText));
}

void TFparam::definirCouleurPolice(TCouleur couleur)
{
    // The palette is edited as a copy and set back, so only the sample's text colour changes.
    QPalette pal = PanelCouleurPolice->palette();
    pal.setColor(QPalette::WindowText, versQColor(couleur));
    PanelCouleurPolice->setPalette(pal);
}

bool TFparam::toucheAvant(QKeyEvent *touche)
{
    // Escape closes the dialog as cancel does, saving nothing; true is returned for that key only.
    if (touche->key() == Qt::Key_Escape) {
        Close();
        return true;
    }
    return false;
}
