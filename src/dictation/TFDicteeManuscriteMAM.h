#pragma once

#include <QStringList>

#include "shell/Page.h"
#include "whiteboard/Defilement.h"

class QFrame;
class QLabel;
class BoutonImage;
class EcouteParItem;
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
    // The item last listened to (-1 before any listening) and its text.
    int IndexMot() const;
    QString MotCourant() const;

    void ReinitialiserDictee();
    void btnScrollHautClick();
    void btnScrollBasClick();
    void btnMileuClick();

    OutilsTNI *outils() const { return m_outils; }

protected:
    bool panneauEnCouleurFond() const override { return true; }
    void preparer() override;
    void FormActivate() override;
    void FormClose() override;
    QString cleAide() const override;

private:
    void cabler();
    void devantApresOutils();

    OutilsTNI *m_outils = nullptr;
    EcouteParItem *m_ecoute = nullptr;
    Defilement m_defilement;
    QFrame *m_zone = nullptr;
    QFrame *m_panelDictee = nullptr;
    QFrame *m_panelButtons = nullptr;
    QLabel *m_labelCompteEnc = nullptr;
    QLabel *m_labelMax = nullptr;
    BoutonImage *m_btnRelecture = nullptr;
};

inline TFDicteeManuscriteMAM *FDicteeManuscriteMAM = nullptr;
