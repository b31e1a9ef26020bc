#pragma once

#include <QHash>

#include "core/writing/TraceurLettre.h"
#include "shell/Page.h"
#include "whiteboard/Defilement.h"
#include "writing/VarianteEcriture.h"

class QCheckBox;
class QComboBox;
class QFrame;
class ImageLettre;
class Minuteur;
class OutilsTNI;
class TShapeSouris;

// A letter-writing page: on the left the model letter on ruled paper, along
// which a red dot runs and inks the letter at the chosen speed, once or over
// and over; on the right a practice sheet for the whiteboard tools. The two
// pages are this one class with their row of `VarianteEcriture`; nothing is
// handed over when the main page opens them.
class TFEcritureLettre : public Page
{
    Q_OBJECT
public:
    TFEcritureLettre(Services &services, const VarianteEcriture &variante);
    ~TFEcritureLettre() override;

    const VarianteEcriture &variante() const { return m_variante; }
    const LettreTrace &lettre() const { return m_traceur.lettre(); }

    // The tracing state: dot count, the dot the next tick handles, pen lift.
    int NbPointsTrace = 0;
    int PointCourant() const { return m_traceur.pointCourant(); }
    bool LeverCrayon() const { return m_traceur.leverCrayon(); }

    int CompterPointsTrace();
    void CacherPointsTrace();
    // Dot k of the path, found by its number (nullptr when there is none).
    TShapeSouris *pointTrace(int k) const { return m_points.value(k); }

    void btnEcrireLettreClick();
    void Timer2Timer();
    void timerAttenteTimer();
    void comboVitesseChange(int index);
    void btnEffaceClick();
    void rb1Click();
    void btnHautClick();
    void btnBasClick();
    void btnRecentrerClick();

    Minuteur *Timer2() const { return m_timer2; }
    Minuteur *timerAttente() const { return m_timerAttente; }
    OutilsTNI *outils() const { return m_outils; }

protected:
    bool panneauEnCouleurFond() const override { return true; }
    void preparer() override;
    void FormActivate() override;
    void FormClose() override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void creerPointsTrace();
    void bornerALaBarre();
    void cabler();
    QImage image(int numero) const;

    const VarianteEcriture &m_variante;
    TraceurLettre m_traceur;
    QFrame *m_panelPage2 = nullptr;
    ImageLettre *m_fondLettre = nullptr;
    ImageLettre *m_lettreEntrainement = nullptr;
    ImageLettre *m_imageRond = nullptr;
    QComboBox *m_comboVitesse = nullptr;
    QCheckBox *m_cbBoucle = nullptr;
    QHash<int, TShapeSouris *> m_points;
    Minuteur *m_timer2 = nullptr;
    Minuteur *m_timerAttente = nullptr;
    OutilsTNI *m_outils = nullptr;
    Defilement m_defilement;
    bool m_clicPanneau = false;
};
