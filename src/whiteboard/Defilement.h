#pragma once

#include <functional>

class QWidget;
class OutilsTNI;

// The scroll buttons of a page and its "recentrer". A click moves the work
// area 20 pixels up or down, without limit (the page's panel clips what
// leaves it), or the drawing image instead while the whiteboard tools are
// open, as the page's row of the member table says; "recentrer" puts back
// what the buttons move.
class Defilement
{
public:
    static constexpr int Pas = 20;

    // What the drawing image does when the buttons are clicked.
    enum class Image {
        Aucune,      // nothing: no tools, or the image lies inside the work area
        Suit,        // takes the work area's top, tools open or not
        SuitOuvert,  // takes the work area's top while the tools are open
        SeuleOuvert, // moves alone while the tools are open; "recentrer" puts its top at the home top
    };

    // Where the work area's top stands, and how it is put at a top.
    struct Zone
    {
        std::function<int()> haut;
        std::function<void(int)> placer;
    };
    // A work area moved as a whole (nullptr: the buttons do nothing).
    static Zone widget(QWidget *zone);

    Defilement() = default;
    Defilement(Zone zone, int hautAccueil, OutilsTNI *outils = nullptr, Image image = Image::Aucune);

    void monter();
    void descendre();
    void recentrer();
    // The work area at home, whatever the tools: each showing of a page.
    void accueil();

private:
    void deplacer(int dy);
    void placerZone(int haut);
    bool imageSeule() const;

    Zone m_zone;
    int m_hautAccueil = 0;
    OutilsTNI *m_outils = nullptr;
    Image m_image = Image::Aucune;
};
