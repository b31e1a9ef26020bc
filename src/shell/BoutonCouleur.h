#pragma once

#include <QAbstractButton>

#include "Couleur.h"

// A flat colour swatch: painted in its own colour, which is also what its
// handlers read.
class BoutonCouleur : public QAbstractButton
{
    Q_OBJECT
public:
    explicit BoutonCouleur(QWidget *parent = nullptr);

    TCouleur couleur() const { return m_couleur; }
    void definirCouleur(TCouleur couleur);
    int tag() const { return m_tag; }
    void definirTag(int tag) { m_tag = tag; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TCouleur m_couleur = 0;
    int m_tag = 0;
};
