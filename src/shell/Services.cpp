#include "shell/Services.h"

#include <QFileInfo>
#include <QLabel>
#include <QSet>

#include <utility>

#include "core/Fichiers.h"
#include "core/Polices.h"
#include "shell/BoiteErreur.h"
#include "shell/BoutonImage.h"
#include "shell/Fond.h"
#include "shell/LecteurMedia.h"

namespace {
constexpr TCouleur blanc = 0x00FFFFFF;
constexpr TCouleur rouge = 0x000000FF;
} // namespace

Services::Services() : PoliceLongueur(police(QStringLiteral("MS Sans Serif"), 8))
{
    // A lesson file cut to the bounds is told once per run, not at every
    // opening of the page that reads it.
    definirAvertissementTroncature([this](const QString &chemin) {
        if (m_fichiersTronques.contains(chemin))
            return;
        m_fichiersTronques.insert(chemin);
        afficherErreur(messageTroncature(chemin));
    });
}

Services::~Services()
{
    definirAvertissementTroncature({});
}

void Services::definirLectureImages(std::function<QList<QImage>()> lire)
{
    m_lireImages = std::move(lire);
}

QImage Services::imageListe(int numero)
{
    if (imagesListe.isEmpty() && m_lireImages)
        imagesListe = std::exchange(m_lireImages, {})();
    if (numero < 0 || numero >= imagesListe.size())
        return {};
    return imagesListe.at(numero).copy();
}

void Services::AfficherTitre(QLabel *panneau, const QString &texte) const
{
    if (!panneau)
        return;
    panneau->setText(texte);
    // Exactly the text's width, measured in the title font; the height stays.
    panneau->resize(largeurDessineeEntiere(PoliceLongueur, texte), panneau->height());
    colorerFond(panneau, blanc);
    QPalette pal = panneau->palette();
    pal.setColor(QPalette::WindowText, versQColor(rouge));
    panneau->setPalette(pal);
}

void Services::ColorerBouton(BoutonImage *bouton) const
{
    if (!bouton)
        return;
    const TCouleur c = CouleurBlanc;
    const TCouleur chaud = c == blanc ? c - 15 : c + 10;
    bouton->definirCouleurs(c, chaud);
}

void Services::JouerSon(const QString &chemin)
{
    // Only a regular file: the player would wait forever on a named pipe,
    // on the interface thread.
    if (chemin.isEmpty() || !QFileInfo(chemin).isFile())
        return;
    ArreterSon();
    if (!m_son)
        m_son = std::make_unique<LecteurMedia>();
    m_son->jouer(chemin);
    m_aJoue = true;
}

void Services::ArreterSon()
{
    // Nothing to stop before the first sound (the player is made on first use).
    if (m_son && m_aJoue)
        m_son->arreter();
}

void Services::FermerPagePrincipale()
{
    if (m_fermer)
        m_fermer();
}

void Services::definirFermeture(std::function<void()> fermer)
{
    m_fermer = std::move(fermer);
}

void Services::definirSon(std::unique_ptr<Son> son)
{
    m_son = std::move(son);
}
