#pragma once

#include "shell/Page.h"
#include "whiteboard/Defilement.h"

class QFrame;
class OutilsTNI;

// A lesson page that shows one piece of text in a white box `ScrollBox` which
// the scroll buttons move as a whole, and which the whiteboard tools draw
// over: the two text pages and the articulation page. The box and the drawing
// image go back to the home top each time the page is shown.
class PageBoiteTNI : public Page
{
    Q_OBJECT
public:
    PageBoiteTNI(Services &services, const QString &classe, int hautAccueil);
    ~PageBoiteTNI() override;

    QFrame *ScrollBox = nullptr;
    OutilsTNI *outilsTNI() const { return m_outils; }
    int hautAccueil() const { return m_hautAccueil; }

    void btnScrollHautClick();
    void btnScrollBasClick();
    void btnMileuClick();

protected:
    bool panneauEnCouleurFond() const override { return true; }
    void preparer() override;
    void FormActivate() override;
    void FormClose() override;

private:
    OutilsTNI *m_outils = nullptr;
    int m_hautAccueil = 0;
    Defilement m_defilement;
};
