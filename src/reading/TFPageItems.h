#pragma once

#include <QList>

#include "core/reading/MiseEnPageItems.h"
#include "shell/Page.h"
#include "reading/ProfilItems.h"
#include "whiteboard/Defilement.h"

class QFrame;
class Etiquette;
class OutilsTNI;

// An item page: the lines of one lesson data file as large labels in a white
// work area `ScrollBox`, laid out in rows (words, syllables) or one per row
// (sentences), with the reading buttons, the scroll buttons and the
// whiteboard tools. The six pages differ only by their row of ProfilItems.
class TFPageItems : public Page
{
    Q_OBJECT
public:
    TFPageItems(Services &services, const ProfilItems &profil);
    ~TFPageItems() override;

    const ProfilItems &profil() const { return m_profil; }
    OutilsTNI *outilsTNI() const { return m_outils; }

    // The item labels: index 0 empty, entry i the label of line i.
    QList<Etiquette *> Etiquettes{nullptr};
    // Pixels by which the labels are moved up from home by the scroll buttons.
    qint32 DecalageDefilement = 0;
    // Home top of the drawing image: the work area's top at creation.
    int TopInitialScrollBox = 0;

    // Handlers shared by every item label.
    void lmdLabelExempleMouseEnter(Etiquette *etiquette);
    void lmdLabelExempleMouseExit(Etiquette *etiquette);
    void lmdLabelExempleClick(Etiquette *etiquette);

    void btnScrollHautClick();
    void btnScrollBasClick();
    void btnMileuClick();
    void lectureClick(const LectureItems &lecture);

    // The page title and reading title suffixes in force (sentence page:
    // chosen by Niveau1).
    QString titrePage() const;
    QString titreLecture(const LectureItems &lecture) const;

protected:
    void preparer() override;
    QString titreCreation() const override;
    bool panneauEnCouleurFond() const override { return true; }
    void FormActivate() override;
    void FormClose() override;

    // Whether the sentence page's opener asked for its level-1 titles.
    virtual bool niveauUn() const { return false; }

private:
    void ChargerItems();
    Etiquette *AjouterItem(const QString &ligne);
    void PlacerItem(Etiquette *etiquette);
    void passeGrasRegulier();
    void rangerPhrases();
    void defiler(int dy);
    void changerNiveau();
    void cablerBoutons();

    const ProfilItems &m_profil;
    QFrame *m_scrollBox = nullptr;
    OutilsTNI *m_outils = nullptr;
    Defilement m_defilement;
    MiseEnPageItems::CurseurFlux m_curseur;
};
