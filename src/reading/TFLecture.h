#pragma once

#include <QImage>
#include <QStringList>
#include <optional>

#include "shell/Page.h"
#include "reading/VarianteLecture.h"
#include "whiteboard/Defilement.h"

class QComboBox;
class QFrame;
class QLabel;
class BoutonImage;
class Etiquette;
class Minuteur;
class OutilsTNI;

// A reading exercise: the items of one data file shown one at a time, very
// large, in the white work area, in the order of the file, shuffled, or
// flashed for a chosen time. The six pages are twins; what differs between
// them is their row of `VarianteLecture`.
//
// The opener hands over the data file, the title (and the captions' gender
// where it matters) through Confier, then shows the page modally; each
// showing reloads the file and starts the run over.
class TFLecture : public Page
{
    Q_OBJECT
public:
    TFLecture(Services &services, const VarianteLecture &variante);
    ~TFLecture() override;

    // At start, before the pages are built: the canvases of the empty work
    // areas, made white on other cores.
    static void planifierImagesVides();

    const VarianteLecture &variante() const { return m_variante; }

    // The run: the items in display order, the position shown (-1 before
    // "commencer") and the number of lines read.
    QStringList ListeItems;
    int IndexCourant = -1;
    int NbItems = 0;
    // Hand-over: the data file under "textes/", and the captions' gender
    // (read by the pages whose captions follow it; reset when the page closes).
    QString FichierDonnees;
    bool LibellesFeminins = false;
    // Flash pages: the time an item stays visible, in milliseconds.
    int DureeFlash = 1000;
    // Item pages: the empty work area, captured at creation.
    QImage ImageVide;

    // The hand-over, in the order the opener writes it: the data file, the
    // title, then the gender when the opener gives one.
    void Confier(const QString &fichier, const QString &titre,
                 std::optional<bool> libellesFeminins = std::nullopt);

    void ChargerListe();
    void Reinitialiser();
    void Melanger();
    void AfficherItem(const QString &texte);
    void AfficherPhrase(const QString &texte);

    void btnSuivantClick();
    void btnPrecedentClick();
    void Timer1Timer();
    void TimerDelaiTimer();
    void ComboDureeChange(int entree);
    void btnReafficherClick();
    void btnReafficherNonFlashClick();
    void btnScrollHautClick();
    void btnScrollBasClick();
    void btnMileuClick();

    // The whiteboard tools (nullptr on the flash pages).
    OutilsTNI *outils() const { return m_outils; }

protected:
    bool panneauEnCouleurFond() const override { return true; }
    void preparer() override;
    void FormActivate() override;
    void FormClose() override;

private:
    void cabler();
    // What a run at its start takes from the list: its count in the counter,
    // and on a random page a new order.
    void prendreListe();
    // Shows the item at IndexCourant after "suivant" or "précédent".
    void presenter(bool versLAvant);
    void afficherCourant();
    void afficherCompteur();
    void afficherEnTaille(const QString &texte, int taille);
    void finirExercice();
    QString libelleSuivant() const;
    QString libellePrecedent() const;

    VarianteLecture m_variante;
    OutilsTNI *m_outils = nullptr;
    Defilement m_defilement;
    // `Timer1` (delayed display) or `TimerDelai` (flash); none on sentence pages.
    Minuteur *m_minuteur = nullptr;

    QFrame *m_zone = nullptr;
    QLabel *m_labelTexte = nullptr;
    Etiquette *m_labelTexteCalcul = nullptr;
    QLabel *m_labelCompteEnc = nullptr;
    QLabel *m_labelMax = nullptr;
    BoutonImage *m_btnPrecedent = nullptr;
    BoutonImage *m_btnSuivant = nullptr;
    BoutonImage *m_btnReafficherNonFlash = nullptr;
    QComboBox *m_comboDuree = nullptr;
};
