#include "writing/TShapeSouris.h"

#include <QMouseEvent>
#include <QPainter>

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
    p.drawEllipse(rect().adjusted(0, 0, -1, -1));
}

void TShapeSouris::enterEvent(QEnterEvent *)
{
    emit OnMouseEnter(this);
}

void TShapeSouris::leaveEvent(QEvent *)
{
    emit OnMouseLeave(this);
}

void TShapeSouris::mousePressEvent(QMouseEvent *event)
{
    m_enfonce = event->button() == Qt::LeftButton;
    event->accept();
}

void TShapeSouris::mouseReleaseEvent(QMouseEvent *event)
{
    const bool clic = m_enfonce && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_enfonce = false;
    event->accept();
    if (clic)
        emit OnClick();
}
