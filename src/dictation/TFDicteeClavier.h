#pragma once

#include <QLoggingCategory>
#include <QStringList>

#include "core/dictation/DicteeMots.h"
#include "dictation/VarianteDicteeClavier.h"
#include "shell/Page.h"
#include "whiteboard/Defilement.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class BoutonImage;
class EcouteParItem;
class Minuteur;
class OutilsTNI;

// The dictation pages' steps (items read, faces), off unless asked for.
Q_DECLARE_LOGGING_CATEGORY(lcDictee)

// A keyboard dictation: the pupil listens, types in the large text box,
// validates with the tick or Enter, and sees a laughing or a sad face for one
// second. The word dictation and the whole dictation are twins; what differs
// between them is their row of VarianteDicteeClavier.
//
// The opener writes FichierMots (and FichierDictee), shows the counter panel
// and writes the title, then shows the page modally; each showing reloads the
// files and starts the dictation over.
class TFDicteeClavier : public Page
{
    Q_OBJECT
public:
    TFDicteeClavier(Services &services, const VarianteDicteeClavier &variante);
    ~TFDicteeClavier() override;

    const VarianteDicteeClavier &variante() const { return m_variante; }

    // Hand-over: file names under "textes/".
    QString FichierMots;
    QString FichierDictee;
    QFrame *PanelItems = nullptr;

    // The state read by the tests: items, count, what is being compared.
    QStringList ListeMots;
    int NbMots() const { return int(ListeMots.size()); }
    // Word dictation: items found; whole dictation: item last listened to (-1: none).
    int IndexMot() const;
    QString MotCourant() const;
    QString TexteDictee;
    bool ReponseFausse = false;

    void ReinitialiserDictee();
    void AfficherCaracteresSpeciaux(const QString &texte);

    void btnValidationClick();
    void timerTimer();
    void btnCaractereClick(QChar caractere);
    void btnEcouteClick();
    void btnHautClick();
    void btnBasClick();
    void btnMileuClick();

    OutilsTNI *outils() const { return m_outils; }
    Minuteur *timer() const { return m_timer; }

    bool toucheAvant(QKeyEvent *touche) override;

protected:
    bool panneauEnCouleurFond() const override { return true; }
    void preparer() override;
    void FormActivate() override;
    void FormClose() override;
    void retour() override;

private:
    void cabler();
    // What a file that could not be read leaves: an empty dictation.
    void viderDictee();
    void montrerVisage(bool juste);
    // Stops a running feedback and takes its face away.
    void arreterRetour();

    VarianteDicteeClavier m_variante;
    // The item list (and whole text) of this showing were read.
    bool m_donneesLues = false;
    DicteeMots m_dictee;               // word dictation
    EcouteParItem *m_ecoute = nullptr; // whole dictation

    OutilsTNI *m_outils = nullptr;
    Defilement m_defilement;
    Minuteur *m_timer = nullptr;
    QWidget *m_zone = nullptr;
    QPlainTextEdit *m_memo = nullptr;
    QLabel *m_labelCompteEnc = nullptr;
    QLabel *m_labelMax = nullptr;
    BoutonImage *m_btnValidation = nullptr;
    QWidget *m_panelGagnePerdu = nullptr;
    QWidget *m_imageGagnee = nullptr;
    QWidget *m_imagePerdue = nullptr;
};
