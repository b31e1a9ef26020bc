#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "Couleur.h"
#include "Page.h"

class QLabel;
class BoutonImage;
class Son;

// Lesson page 30: the program's main window, and the owner of the values and
// services that every page reaches through `FPagePrincipale`.
class TFPagePrincipale : public Page
{
    Q_OBJECT
public:
    TFPagePrincipale();
    ~TFPagePrincipale() override;

    // Shared values, set once by the creation step.
    TCouleur CouleurPolice = 0;
    TCouleur CouleurFond = 0;
    TCouleur CouleurBlanc = 0;
    TCouleur CouleurClaire = 0;
    QString NumLecon;
    QString TitrePage30;
    QString TitrePage31;
    int CurseurStylo = 0;
    int CurseurGomme = 0;
    int CurseurSurligner = 0;
    int CurseurSurligneur1 = 0;
    int CurseurSurligneur2 = 0;
    int CurseurSurligneur3 = 0;
    int CurseurSurligneur4 = 0;
    int CurseurSurligneur5 = 0;

    // Shared services.
    void AfficherTitre(QLabel *panneau, const QString &texte);
    void ColorerBouton(BoutonImage *bouton);
    void JouerSon(const QString &chemin);
    void ArreterSon();

    // Where the sounds go: the system's player unless tests give a fake.
    using FabriqueSon = std::function<std::unique_ptr<Son>()>;
    static void definirFabriqueSon(FabriqueSon fabrique);

    void FormCreate() override;

protected:
    bool FormCloseQuery() override;
    void retour() override;

private:
    void cablerBoutons();

    QLabel *LabelLongueur = nullptr;
    std::unique_ptr<Son> m_son;
};
