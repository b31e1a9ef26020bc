#pragma once

#include "help/ProfilGuide.h"
#include "shell/Page.h"

class QFrame;
class VueTexteRiche;

// A guide or recommendation page: a heading and one carried text, read-only,
// in the view `wwDBRichEdit1` inside the white frame `ScrollBox`. The seven
// pages differ only by their row of ProfilGuide and their layout.
class TFGuide : public Page
{
    Q_OBJECT
public:
    TFGuide(Services &services, const ProfilGuide &profil);

    const ProfilGuide &profil() const { return m_profil; }
    QFrame *ScrollBox = nullptr;
    VueTexteRiche *wwDBRichEdit1 = nullptr;

    // Where the marker at the end of the whiteboard recommendations points.
    static constexpr const char *MarqueDossierTextes = "%DOSSIER_TEXTES%";

protected:
    QString titreCreation() const override;
    bool panneauEnCouleurFond() const override { return true; }
    void preparer() override;
    void FormActivate() override;

private:
    void preparerEntete();

    const ProfilGuide &m_profil;
};
