#include "BoutonCouleur.h"

#include <QPainter>

BoutonCouleur::BoutonCouleur(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void BoutonCouleur::definirCouleur(TCouleur couleur)
{
    m_couleur = couleur;
    update();
}

void BoutonCouleur::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor c = versQColor(m_couleur);
    p.fillRect(rect(), c);
    // A darker outline so a white swatch still shows on a light bar.
    p.setPen(c.darker(150));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
