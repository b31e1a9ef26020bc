/*
 * Keeps an inner widget exactly inside the frame's border. It is placed once at construction and
 * again after every resize. `interieurDe` lets a caller place controls without knowing whether a
 * panel has a border.
 */
#include "shell/PanneauBordure.h"

PanneauBordure::PanneauBordure(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // Unfilled: the panel's own colour shows through it.
    m_interieur = new QWidget(this);
    placerInterieur();
}

QWidget *PanneauBordure::interieurDe(QWidget *panneau)
{
    if (auto *p = qobject_cast<PanneauBordure *>(panneau))
        return p->interieur();
    return panneau;
}

void PanneauBordure::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    placerInterieur();
}

void PanneauBordure::placerInterieur()
{
    const int bord = frameWidth();
    // For example, a 100 × 50 panel with a one-pixel frame gives an inside at (1, 1) of 98 × 48.
    m_interieur->setGeometry(rect().adjusted(bord, bord, -bord, -bord));
}
