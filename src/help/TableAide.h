#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

// What differs between the fifteen help pages: the heading, the reduced
// screenshot of the page explained, the callouts and the arrows. Plain data,
// read by the one help page class and by the screenshot generator.

enum class GenreEntete {
    Aucun,     // the main page's help has no heading
    Statique,  // `StaticText1`: single-line border, 32-pixel Verdana
    Etiquette, // `LMDLabel3` / `LMDLabel10`: raised bevel
};

struct Bulle
{
    QRect boite;   // in `PanelPage`
    QString texte; // line breaks as "\n"; blanks kept as written
};

// An arrow from a callout to the control it names. The point is in the
// coordinates of the window explained (inside its `PanelPage`, or the settings
// dialog's client area), so it follows the screenshot's scale.
struct Fleche
{
    int bulle;
    QString cible; // objectName of the control pointed at
    QPoint point;
    // Where it leaves its callout, on the help page, when the edge facing the
    // target would send it under another callout; else null.
    QPoint depart{};
    // Where it turns at a right angle, on the help page, when a straight line
    // would cross another control's caption; else null. It then leaves the
    // callout's edge that faces this point.
    QPoint coude{};
};

enum class StyleFleches {
    Rouges,              // red lines, red heads
    RougesDemiCercle,    // red, the line starts with a small half circle
    BlanchesDemiCercle,  // white lines on the dark dictation screen, red heads
};

// What a row adds to its content: set after the content, by class name.
struct ComplementAide
{
    // Pictures laid over the screenshot (the dictation's two faces), each
    // kept in proportion inside its box.
    struct Image
    {
        QString nom;
        QString ressource;
        QRect boite;
    };
    std::vector<Image> images;
    // The main page's help keeps its back arrow in the bottom bar.
    bool retourDansBarre = false;

    // How the screenshot generator reaches the window explained: the buttons
    // clicked from the main page, one per window opened on the way, then the
    // gestures made on that window ("clic:<objectName>", "attente:<ms>").
    QStringList chemin;
    QStringList gestes;
    // The pages whose `btnAide` opens this help page.
    QStringList ouvreurs;
};

struct LigneAide : ComplementAide
{
    QString classe;         // the help page, e.g. "TFAIDEPageMots"
    QString pageExpliquee;  // the window its screenshot shows
    GenreEntete genreEntete = GenreEntete::Aucun;
    QString nomEntete;      // objectName of the heading
    QRect boiteEntete;
    QString texteEntete;
    QRect capture;          // `Image2`: position and size
    // Where the window explained lies in the 980 x 700 screenshot before
    // reduction ((0, 0) for pages; the centred dialog for the settings).
    QPoint origine;
    StyleFleches style = StyleFleches::Rouges;
    std::vector<Bulle> bulles;
    std::vector<Fleche> fleches;
};

const std::vector<LigneAide> &tableAide();
// The row of a help page, or nullptr.
const LigneAide *ligneAide(const QString &classe);

// The screenshot picture of a row, as carried by the program.
QString ressourceCapture(const QString &classe);

// A point of the window explained, in the help page's `PanelPage`.
QPoint versAide(const LigneAide &ligne, QPoint point);

// The same for a rectangle, to the fraction of a pixel.
QRectF versAide(const LigneAide &ligne, const QRect &rectangle);

// The control an arrow names, in the window explained, from that window's
// layout (":/layouts/<class>.json"): null when the page lays it out itself.
QRect rectangleCible(const LigneAide &ligne, const Fleche &fleche);

// The size of the page panel that a screenshot reduces.
inline constexpr int kLargeurPage = 980;
inline constexpr int kHauteurPage = 700;
// The settings dialog's client area on its screenshot, title bar above it.
inline constexpr QPoint kOrigineDialogueParam{283, 132};
