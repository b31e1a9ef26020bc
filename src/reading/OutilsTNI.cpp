/*
 * Ties the whiteboard tools to their page: the object is parented to the page, and finds among the
 * page's children the widget named by the member's controleCouvert. The other members report
 * closed and return empty values.
 */
#include "OutilsTNI.h"

#include <QFrame>

#include "Page.h"

// Temporary stand-in until the drawing tools land: keeps the pages building.
const MembreTNI *membreTNI(const QString &) { return nullptr; }

OutilsTNI::OutilsTNI(Page *page, const MembreTNI &membre) : QObject(page), m_page(page), m_membre(membre)
{
    // findChild gives nullptr when no child has that name, so m_couvert may be null.
    m_couvert = page->findChild<QWidget *>(membre.controleCouvert);
}

OutilsTNI::~OutilsTNI() = default;
void OutilsTNI::btnEditClick() {}
bool OutilsTNI::estOuvert() const { return false; }
void OutilsTNI::PreparerImageTNI() {}
void OutilsTNI::mettreImage(const QImage &) {}
void OutilsTNI::ReinitialiserOutilsTNI() {}
void OutilsTNI::ColorerBoutonsEpaisseur(TCouleur) {}
QWidget *OutilsTNI::imageTNI() const { return nullptr; }
QImage OutilsTNI::dessin() const { return {}; }
