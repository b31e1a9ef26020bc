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
    QPainter painter(this);
    const QColor couleur = versQColor(m_couleur);
    painter.fillRect(rect(), couleur);
    // A darker rim keeps a white swatch visible on a white bar.
    painter.setPen(couleur.darker(160));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
