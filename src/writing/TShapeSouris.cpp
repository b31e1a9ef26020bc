#include "writing/TShapeSouris.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "core/Couleur.h"

namespace {
constexpr TCouleur kRouge = 0x000000FF;
}

TShapeSouris::TShapeSouris(QWidget *parent) : QWidget(parent) {}

void TShapeSouris::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Crisp like the ink it leads; the corners stay the model's.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(versQColor(kRouge));
    p.setBrush(versQColor(kRouge));
    // A circle as wide as the box's shorter side, in its middle: a dot wider
    // than it is high stays round.
    const int d = std::min(width(), height());
    const QRect cercle((width() - d) / 2, (height() - d) / 2, d, d);
    p.drawEllipse(cercle.adjusted(0, 0, -1, -1));
}

void TShapeSouris::mousePressEvent(QMouseEvent *event)
{
    m_clic.appui(event);
    event->accept();
}

void TShapeSouris::mouseReleaseEvent(QMouseEvent *event)
{
    const bool clic = m_clic.relache(event, rect());
    event->accept();
    if (clic)
        emit OnClick();
}
