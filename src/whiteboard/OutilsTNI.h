#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>

#include "core/Couleur.h"
#include "core/whiteboard/DessinTNI.h"

class QWidget;
class QFrame;
class QMouseEvent;
class BoutonCouleur;
class Page;
class ImageTNIWidget;

// How one page carries the whiteboard tools: its row of the member table.
struct MembreTNI
{
    QString page;            // the page's class name
    QString controleCouvert; // the work area the drawing image covers
    QString barre;           // the bottom bar that holds btnEdit and PanelTni
    int gauche = 0;          // PanelTni's left and width in the bar
    int largeur = 449;
    bool clicheAOuverture = true; // snapshot taken each time the toolbar opens
    bool varianteTroisPanneaux = false; // the sentence readings' layout of PanelTni
    QString controleHauteur; // when set, the snapshot is only as tall as this control
    bool barreDevantALaFermeture = true; // closing brings the bar back to the front
};

// The member rows, looked up by page class name (nullptr when not a member).
const MembreTNI *membreTNI(const QString &classePage);

// The whiteboard tools of one page: the toolbar `PanelTni` in the page's bar,
// and the drawing image `ImageTNI` laid over the work area, drawn on a copy of
// a snapshot `ImageFond` so the page's own content is never touched.
// The page owns one instance; its `btnEdit` opens and closes the toolbar.
class OutilsTNI : public QObject
{
    Q_OBJECT
public:
    // Builds PanelTni, its buttons and ImageTNI in the page, from its row.
    OutilsTNI(Page *page, const MembreTNI &membre);
    // The same, with the page's own row of the member table.
    explicit OutilsTNI(Page *page);
    ~OutilsTNI() override;

    // Opens the toolbar if it is closed, closes it if it is open.
    void btnEditClick();
    bool estOuvert() const;
    // Takes a snapshot of the covered control into ImageFond, puts a copy into
    // ImageTNI and applies the current pen.
    void PreparerImageTNI();
    // Puts a copy of a picture into ImageTNI (its drawing is gone), with the
    // fresh pen of every new picture (1 pixel, black, copy); ImageFond is
    // unchanged.
    void mettreImage(const QImage &image);
    // The reset of every showing: black 3-pixel pen, no eraser, toolbar closed.
    void ReinitialiserOutilsTNI();
    void ColorerBoutonsEpaisseur(TCouleur couleur);

    QWidget *controleCouvert() const { return m_couvert; }
    QWidget *imageTNI() const;
    QFrame *panelTni() const { return m_panelTni; }
    // The drawing as it stands (tests read its pixels).
    QImage dessin() const;
    // The pen the next stroke starts with.
    const DessinTNI::Crayon &crayon() const { return m_crayon; }

    QImage ImageFond;
    int EpaisseurTrait = 0;
    TCouleur CouleurTrait = 0;
    bool ModeSurligneur = false;
    bool ModeGomme = false;

    // The shared handlers of the toolbar's buttons; `sender` is the clicked swatch.
    void btnCoul1Click(BoutonCouleur *sender);
    void btnSurligne2Click(BoutonCouleur *sender);
    void btnEp1Click(BoutonCouleur *sender);
    void btnGommerClick();
    void btnEffacerDessinClick();

private:
    void construirePanneau();
    void ImageTNIMouseDown(QMouseEvent *evenement);
    void ImageTNIMouseMove(QMouseEvent *evenement);
    void dessinChange(const QRect &zone);
    void fermerImage();
    void prendreLeClavier();
    void garderSousBarreEtTitre();
    BoutonCouleur *boutonEpaisseur(int largeur) const;

    Page *m_page = nullptr;
    MembreTNI m_membre;
    QWidget *m_couvert = nullptr;
    QWidget *m_barre = nullptr;
    QFrame *m_panelTni = nullptr;
    ImageTNIWidget *m_image = nullptr;
    QList<BoutonCouleur *> m_boutonsEpaisseur;
    // The canvas pen of the drawing and its position; a new copy of the
    // picture comes with a fresh pen, as a new bitmap's canvas does.
    DessinTNI::Crayon m_crayon;
    QPoint m_position;
    // The control of the work area that had the keyboard when the toolbar opened.
    QPointer<QWidget> m_focusCouvert;
};
