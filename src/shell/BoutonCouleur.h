#pragma once

#include "core/Couleur.h"

#include <QAbstractButton>

// A flat swatch painted in its own colour, without caption: the colour is both
// what it shows and what the click handlers read. The width buttons carry
// their pen width in `Tag`.
class BoutonCouleur : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(TCouleur couleur READ couleur WRITE definirCouleur)
    Q_PROPERTY(int Tag READ tag WRITE definirTag)

public:
    explicit BoutonCouleur(QWidget *parent = nullptr);

    TCouleur couleur() const { return m_couleur; }
    void definirCouleur(TCouleur couleur);
    int tag() const { return m_tag; }
    void definirTag(int tag) { m_tag = tag; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TCouleur m_couleur = 0;
    int m_tag = 0;
};
