/*
 * Moves a page's work area, or its drawing image, by steps through the area's getter and setter;
 * the image mode chooses which one moves and whether the image follows the area.
 */
#include "whiteboard/Defilement.h"

#include <QWidget>

#include "whiteboard/OutilsTNI.h"

Defilement::Zone Defilement::widget(QWidget *zone)
{
    if (!zone)
        return {};
    // The raw pointer is captured, so the widget must outlive the returned Zone.
    return {[zone] { return zone->y(); }, [zone](int haut) { zone->move(zone->x(), haut); }};
}

Defilement::Defilement(Zone zone, int hautAccueil, OutilsTNI *outils, Image image)
    : m_zone(std::move(zone)), m_hautAccueil(hautAccueil), m_outils(outils), m_image(image)
{
}

void Defilement::monter()
{
    deplacer(-Pas);
}

void Defilement::descendre()
{
    deplacer(Pas);
}

void Defilement::recentrer()
{
    if (imageSeule()) {
        if (QWidget *image = m_outils->imageTNI())
            image->move(image->x(), m_hautAccueil);
        return;
    }
    accueil();
}

void Defilement::accueil()
{
    placerZone(m_hautAccueil);
}

void Defilement::deplacer(int dy)
{
    if (imageSeule()) {
        if (QWidget *image = m_outils->imageTNI())
            image->move(image->x(), image->y() + dy);
        return;
    }
    // A default Zone has no getter, so the buttons do nothing.
    if (m_zone.haut)
        placerZone(m_zone.haut() + dy);
}

void Defilement::placerZone(int haut)
{
    if (!m_zone.placer)
        return;
    m_zone.placer(haut);
    QWidget *image = m_outils ? m_outils->imageTNI() : nullptr;
    if (!image)
        return;
    // With Suit, putting the area's top at 120 also puts the image's top at 120, keeping its x.
    if (m_image == Image::Suit || (m_image == Image::SuitOuvert && m_outils->estOuvert()))
        image->move(image->x(), haut);
}

bool Defilement::imageSeule() const
{
    return m_image == Image::SeuleOuvert && m_outils && m_outils->estOuvert();
}
