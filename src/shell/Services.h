#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

#include "core/Couleur.h"

class QLabel;
class BoutonImage;
class Son;

// The values and services that every page shares. The main page fills the
// values in its creation step (from "param.ini"); every page is given this one
// object when it is built. The defaults are those of a missing "param.ini", so
// a page built on its own (in a test) looks as it does in the lesson.
class Services
{
public:
    Services();
    ~Services();
    Services(const Services &) = delete;
    Services &operator=(const Services &) = delete;

    TCouleur CouleurPolice = 255;
    TCouleur CouleurFond = 32768;
    TCouleur CouleurBlanc = 0x00FFFFFF;
    TCouleur CouleurClaire = 0x00FAFAFA;
    QString NumLecon = QStringLiteral("16");
    QString TitrePage30 = QStringLiteral("Leçon 16 page 30 démonstration");
    QString TitrePage31 = QStringLiteral("Leçon 16 page 31 démonstration");
    // The page offset as read at start: every page copies it when it is built.
    QPoint Decalage;
    // Screen cursor numbers 1 to 8, registered at start by the main page.
    int CurseurStylo = 0;
    int CurseurGomme = 0;
    int CurseurSurligner = 0;
    int CurseurSurligneur1 = 0;
    int CurseurSurligneur2 = 0;
    int CurseurSurligneur3 = 0;
    int CurseurSurligneur4 = 0;
    int CurseurSurligneur5 = 0;
    // The six letter pictures, handed out as copies (see imageListe). Read
    // when a page first takes one, so building the windows decodes none.
    QList<QImage> imagesListe;
    // The font in which titles are measured (the main page's hidden label).
    QFont PoliceLongueur;

    // Copy of letter picture `numero` (0..5); a null image when there is none.
    QImage imageListe(int numero);
    // Where imagesListe is read from, if it is still empty on first use.
    void definirLectureImages(std::function<QList<QImage>()> lire);

    void AfficherTitre(QLabel *panneau, const QString &texte) const;
    void ColorerBouton(BoutonImage *bouton) const;
    // Plays a regular file only; anything else is silence.
    void JouerSon(const QString &chemin);
    void ArreterSon();
    // What every quit button does: close the main page, which asks first.
    void FermerPagePrincipale();

    void definirFermeture(std::function<void()> fermer);
    // Where the sounds go: the system's player unless a fake is given.
    void definirSon(std::unique_ptr<Son> son);

private:
    std::unique_ptr<Son> m_son;
    std::function<QList<QImage>()> m_lireImages;
    bool m_aJoue = false;
    std::function<void()> m_fermer;
    QSet<QString> m_fichiersTronques;
};
