#pragma once

#include "core/Couleur.h"
#include "shell/Fenetre.h"

#include <QColor>
#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QSpinBox;
class Services;

// "paramétrage": moves the main page's panel at once, and chooses the
// background and hover colours that "valider" saves into "param.ini".
class TFparam : public Fenetre
{
    Q_OBJECT
public:
    explicit TFparam(Services &services);

    // The colour dialog: the desktop's own, unless tests answer in its place.
    // Returns nothing when the user cancels.
    using ChoixCouleur = std::function<std::optional<QColor>(const QColor &initiale, QWidget *parent)>;
    static void definirChoixCouleur(ChoixCouleur choix);

    bool toucheAvant(QKeyEvent *touche) override;

protected:
    void FormActivate() override;
    void showEvent(QShowEvent *event) override;

private:
    void cablerPastilles();
    void decalageChange();
    void btnRecentrerClick();
    void btnValiderCouleurLibreClick();
    void choisirAutreCouleur(bool fond);
    // Shows a panel position in the spin boxes without moving the panel.
    void refleter(QPoint position);

    TCouleur couleurFond() const;
    void definirCouleurFond(TCouleur couleur);
    TCouleur couleurPolice() const;
    void definirCouleurPolice(TCouleur couleur);

    QSpinBox *spinEditVertical = nullptr;
    QSpinBox *spinEditHorizontal = nullptr;
    QFrame *panelCouleurExercices = nullptr;
    QLabel *PanelCouleurPolice = nullptr;
    bool m_reflet = false;
};

inline TFparam *Fparam = nullptr;
