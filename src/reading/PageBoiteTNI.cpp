#include "reading/PageBoiteTNI.h"

#include <QFrame>

#include "shell/Fond.h"
#include "shell/Services.h"
#include "whiteboard/OutilsTNI.h"

PageBoiteTNI::PageBoiteTNI(Services &services, const QString &classe, int hautAccueil)
    : Page(services, classe), m_hautAccueil(hautAccueil)
{
    ScrollBox = controle<QFrame>(QStringLiteral("ScrollBox"));
    // The tools wire btnEdit themselves.
    m_outils = new OutilsTNI(this);
    // The box moves without limit, off the page if the teacher wishes, and
    // the drawing image follows it whether the tools are open or not.
    m_defilement = Defilement(Defilement::widget(ScrollBox), m_hautAccueil, m_outils, Defilement::Image::Suit);
    brancher("btnScrollHaut", &PageBoiteTNI::btnScrollHautClick);
    brancher("btnScrollBas", &PageBoiteTNI::btnScrollBasClick);
    brancher("btnMileu", &PageBoiteTNI::btnMileuClick);
}

PageBoiteTNI::~PageBoiteTNI() = default;

void PageBoiteTNI::preparer()
{
    if (ScrollBox)
        colorerFond(ScrollBox, services().CouleurBlanc);
}

void PageBoiteTNI::btnScrollHautClick()
{
    m_defilement.monter();
}

void PageBoiteTNI::btnScrollBasClick()
{
    m_defilement.descendre();
}

void PageBoiteTNI::btnMileuClick()
{
    m_defilement.recentrer();
}

void PageBoiteTNI::FormActivate()
{
    m_defilement.accueil();
    m_outils->ReinitialiserOutilsTNI();
}

void PageBoiteTNI::FormClose()
{
    if (m_outils->estOuvert())
        m_outils->btnEditClick();
}
