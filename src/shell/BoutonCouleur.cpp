#include "shell/BoutonCouleur.h"

#include <QPainter>

BoutonCouleur::BoutonCouleur(QWidget *parent)
    : QAbstractButton(parent)
{
    // A swatch is clicked on the board, never reached with the keyboard.
    setFocusPolicy(Qt::NoFocus);
}

void BoutonCouleur::definirCouleur(TCouleur couleur)
{
    if (couleur == m_couleur)
        return;
    m_couleur = couleur;
    update();
}

QSize BoutonCouleur::sizeHint() const
{
    return {24, 24};
}

void BoutonCouleur::paintEvent(QPaintEvent *)
{
    // Flat: the whole swatch is its colour, which is what the tools read.
    QPainter(this).fillRect(rect(), versQColor(m_couleur));
}
