#include "help/TFGuide.h"

#include <QDir>
#include <QFrame>
#include <QLabel>

#include "core/Chemins.h"
#include "shell/Fond.h"
#include "shell/Services.h"
#include "shell/VueTexteRiche.h"

TFGuide::TFGuide(Services &services, const ProfilGuide &profil)
    : Page(services, QLatin1String(profil.classe)), m_profil(profil)
{
    ScrollBox = controle<QFrame>(QStringLiteral("ScrollBox"));
    wwDBRichEdit1 = controle<VueTexteRiche>(QStringLiteral("wwDBRichEdit1"));
    preparerEntete();
}

void TFGuide::preparerEntete()
{
    if (m_profil.enteteEnRelief) {
        if (auto *entete = controle<QLabel>(QStringLiteral("LMDLabel3")))
            entete->setFrameStyle(QFrame::Panel | QFrame::Raised);
    } else if (auto *entete = controle<QLabel>(QStringLiteral("StaticText2"))) {
        entete->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
}

QString TFGuide::titreCreation() const
{
    return QString::fromUtf8(m_profil.titre);
}

void TFGuide::preparer()
{
    if (m_profil.titreCache && labelTitre) {
        labelTitre->hide();
        // Written all the same, as on every page; it stays hidden.
        services().AfficherTitre(labelTitre, QString::fromUtf8(m_profil.titre));
    }
    if (ScrollBox)
        colorerFond(ScrollBox, services().CouleurBlanc);
    if (!wwDBRichEdit1)
        return;
    wwDBRichEdit1->setBarreVerticale(m_profil.barreVerticale);
    wwDBRichEdit1->chargerFichier(VueTexteRiche::documentDe(classe()));
    wwDBRichEdit1->setDetectionLiens(m_profil.liens);
    // After the links are found, so that nothing in a folder's name is taken
    // for one.
    if (m_profil.cheminTextes)
        wwDBRichEdit1->remplacer(QLatin1String(MarqueDossierTextes),
                                 QDir::toNativeSeparators(repertoireProgramme() + QStringLiteral("textes")));
}

void TFGuide::FormActivate()
{
    // Only the frame goes home: the view keeps its scroll position and selection.
    if (ScrollBox)
        ScrollBox->move(ScrollBox->x(), m_profil.hautAccueil);
}
