/*
 * The main page. The constructor finds `LabelLongueur` and wires three buttons to open the pages
 * kept in globals, each click doing nothing while its page is null. FormCreate fills the primary
 * screen, reads the parameters over defaults, colours the page and buttons, moves the panel,
 * numbers and registers the eight cursors, and writes the title. The sound player is made on the
 * first play, from the factory if one was given. A close request is turned into the quit dialog.
 */
#include "TFPagePrincipale.h"

#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <array>

#include "BoiteErreur.h"
#include "BoutonImage.h"
#include "Chemins.h"
#include "Curseurs.h"
#include "DisableForm.h"
#include "Fenetres.h"
#include "LecteurMedia.h"
#include "Param.h"
#include "TFFinProgramme.h"
#include "TFPagePrincipale2.h"
#include "TFPageMots1.h"
#include "TFPageSyllabes1.h"
#include "TFPhrases.h"

namespace {
TFPagePrincipale::FabriqueSon &fabriqueSon()
{
    // One factory for the whole process. It takes effect only if set before this page's first
    // sound, because the player it makes is then kept.
    static TFPagePrincipale::FabriqueSon f;
    return f;
}

constexpr TCouleur blanc = 0x00FFFFFF;

struct CurseurCharge
{
    // A pointer to one of the page's int members, so a single table can both number the cursors
    // and register them.
    int TFPagePrincipale::*champ;
    const char *ressource;
};

// The screen cursors in the order of their numbers 1 to 8.
constexpr std::array<CurseurCharge, 8> curseurs{{
    {&TFPagePrincipale::CurseurStylo, "STYL"},
    {&TFPagePrincipale::CurseurGomme, "GOM"},
    {&TFPagePrincipale::CurseurSurligner, "SURL"},
    {&TFPagePrincipale::CurseurSurligneur1, "SURLIGNET1"},
    {&TFPagePrincipale::CurseurSurligneur2, "SURLIGNET2"},
    {&TFPagePrincipale::CurseurSurligneur3, "SURLIGNET3"},
    {&TFPagePrincipale::CurseurSurligneur4, "SURLIGNET4"},
    {&TFPagePrincipale::CurseurSurligneur5, "SURLIGNET5"},
}};
} // namespace

TFPagePrincipale::TFPagePrincipale() : Page(QStringLiteral("TFPagePrincipale"))
{
    LabelLongueur = controle<QLabel>(QStringLiteral("LabelLongueur"));
    cablerBoutons();
}

TFPagePrincipale::~TFPagePrincipale() = default;

void TFPagePrincipale::definirFabriqueSon(FabriqueSon fabrique)
{
    fabriqueSon() = std::move(fabrique);
}

void TFPagePrincipale::FormCreate()
{
    // Only the geometry at creation; later screen changes do not resize the page.
    if (QScreen *ecran = QGuiApplication::primaryScreen())
        setGeometry(ecran->geometry());

    // Values not read from "param.ini" keep these defaults, so a damaged file
    // still gives a usable lesson after its error box (the file is left as is).
    qint32 x = 0, y = 0;
    CouleurFond = 32768;
    CouleurPolice = 255;
    CouleurBlanc = blanc;
    // A failed read is reported by protege and leaves the defaults set just above, with the offset
    // at (0, 0).
    protege([&] { LireParam(repertoireProgramme(), x, y, CouleurFond, CouleurPolice, CouleurBlanc); });

    colorerFond(this, CouleurFond);
    // After the read, CouleurBlanc is white again whatever the file held, so the buttons below are
    // coloured from white.
    CouleurBlanc = blanc;
    if (PanelPage) {
        PanelPage->move(x, y);
        colorerFond(PanelPage, blanc);
    }
    for (const char *nom : {"btnSyllabes", "btnMots", "btnArticulons", "btnEcriture1", "btnEcriture2"})
        ColorerBouton(controle<BoutonImage>(QLatin1String(nom)));
    CouleurClaire = 0x00FAFAFA;
    NumLecon = QStringLiteral("16");
    TitrePage30 = QStringLiteral("Leçon 16 page 30 démonstration");
    TitrePage31 = QStringLiteral("Leçon 16 page 31 démonstration");
    for (std::size_t i = 0; i < curseurs.size(); ++i)
        this->*curseurs[i].champ = int(i) + 1;
    for (const auto &c : curseurs)
        enregistrerCurseur(this->*c.champ, chargerCurseur(QLatin1String(c.ressource)));
    // The title is padded with one space on each side before it is measured and shown.
    AfficherTitre(labelTitre, u' ' + TitrePage30 + u' ');
}

void TFPagePrincipale::cablerBoutons()
{
    // Through controle, so a missing button is recorded in `nomsManquants`.
    if (auto *b = controle<BoutonImage>(QStringLiteral("btnSyllabes")))
        connect(b, &QAbstractButton::clicked, this, [] {
            if (FPageSyllabes1)
                FPageSyllabes1->ShowModal();
        });
    if (auto *b = controle<BoutonImage>(QStringLiteral("btnMots")))
        connect(b, &QAbstractButton::clicked, this, [] {
            if (FPageMots1)
                FPageMots1->ShowModal();
        });
    if (auto *b = controle<BoutonImage>(QStringLiteral("btnPhrases")))
        connect(b, &QAbstractButton::clicked, this, [] {
            if (!FPhrases)
                return;
            // The main page always opens the sentences without their level-1 titles.
            FPhrases->Niveau1 = false;
            FPhrases->ShowModal();
        });
}

void TFPagePrincipale::AfficherTitre(QLabel *panneau, const QString &texte)
{
    if (!panneau)
        return;
    // The hidden label takes the text and its own size, and its font gives the width the title
    // panel is cut to.
    LabelLongueur->setText(texte);
    LabelLongueur->adjustSize();
    panneau->setText(texte);
    // Exactly the text's width, measured in the title font; the height stays.
    panneau->resize(QFontMetrics(LabelLongueur->font()).horizontalAdvance(texte), panneau->height());
    colorerFond(panneau, blanc);
    QPalette pal = panneau->palette();
    pal.setColor(QPalette::WindowText, versQColor(255));
    panneau->setPalette(pal);
}

void TFPagePrincipale::ColorerBouton(BoutonImage *bouton)
{
    if (!bouton)
        return;
    const TCouleur c = CouleurBlanc;
    // For example, white 0x00FFFFFF gives 0x00FFFFF0 (minus 15); any other colour gives that
    // colour plus 10.
    const TCouleur chaud = c == blanc ? c - 15 : c + 10;
    bouton->definirCouleurs(c, chaud);
}

void TFPagePrincipale::JouerSon(const QString &chemin)
{
    // A missing path or an empty name is silent and leaves any current sound playing.
    if (chemin.isEmpty() || !QFile::exists(chemin))
        return;
    ArreterSon();
    // The player is made on the first sound: from the factory if one is set, else the system's
    // media player.
    if (!m_son)
        m_son = fabriqueSon() ? fabriqueSon()() : std::make_unique<LecteurMedia>();
    m_son->jouer(chemin);
}

void TFPagePrincipale::ArreterSon()
{
    if (m_son)
        m_son->arreter();
}

bool TFPagePrincipale::FormCloseQuery()
{
    // Closing is always refused here. The quit dialog is shown instead, and its "yes" ends the
    // program through Terminer.
    ShowModalDisabled(FFinProgramme, 50);
    return false;
}

void TFPagePrincipale::retour()
{
    FPagePrincipale2->ShowModal();
}
