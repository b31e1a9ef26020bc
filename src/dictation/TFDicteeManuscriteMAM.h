#pragma once

#include <QStringList>

#include "shell/Page.h"
#include "whiteboard/Defilement.h"

class QFrame;
class QLabel;
class BoutonImage;
class OutilsTNI;

// The handwritten dictation: the pupil listens item by item (and, for a
// whole dictation, to the whole text) and writes with the whiteboard pen on
// ruled paper. Nothing is typed or compared; the teacher reads the writing,
// which is lost when the tools close.
class TFDicteeManuscriteMAM : public Page
{
    Q_OBJECT
public:
    explicit TFDicteeManuscriteMAM(Services &services);
    ~TFDicteeManuscriteMAM() override;

    // Hand-over: file names under "textes/", and whether the whole text can
    // be listened to (its button shown) and which help page opens.
    QString FichierMots;
    QString FichierDictee;
    bool ModeEntiere = false;
    QFrame *PanelItems = nullptr;

    QStringList ListeMots;
    int NbMots() const { return int(ListeMots.size()); }
    // The item last listened to, -1 before any listening.
    int IndexMot = -1;
    QString MotCourant;

    void ReinitialiserDictee();
    void btnDebutClick();
    void btnMotPrecedentClick();
    void btnMotSuivantClick();
    void btnReecouterLemotClick();
    void btnRelectureClick();
    void btnScrollHautClick();
    void btnScrollBasClick();
    void btnMileuClick();

    OutilsTNI *outils() const { return m_outils; }

protected:
    bool panneauEnCouleurFond() const override { return true; }
    void preparer() override;
    void FormActivate() override;
    void FormClose() override;
    Fenetre *pageAide() const override;

private:
    void cabler();
    void ecouterItem(bool compteur);
    void devantApresOutils();

    OutilsTNI *m_outils = nullptr;
    Defilement m_defilement;
    QFrame *m_zone = nullptr;
    QFrame *m_panelDictee = nullptr;
    QFrame *m_panelButtons = nullptr;
    QLabel *m_labelCompteEnc = nullptr;
    QLabel *m_labelMax = nullptr;
    BoutonImage *m_btnRelecture = nullptr;
};

inline TFDicteeManuscriteMAM *FDicteeManuscriteMAM = nullptr;
