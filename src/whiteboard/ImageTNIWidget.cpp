/*
 * Paints its stored bitmap unscaled and forwards presses and moves as signals, swallowing double
 * clicks.
 */
#include "whiteboard/ImageTNIWidget.h"

#include <QMouseEvent>
#include <QPainter>

ImageTNIWidget::ImageTNIWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ImageTNI"));
}

void ImageTNIWidget::definirImage(const QImage &image)
{
    m_image = image;
    update();
}

void ImageTNIWidget::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    // Only the part of the dirty rect inside the bitmap is drawn: an 800x600 update over an
    // 800x400 bitmap draws its top 400 rows only.
    const QRect zone = event->rect() & m_image.rect();
    if (!zone.isEmpty())
        p.drawImage(zone.topLeft(), m_image, zone);
}

void ImageTNIWidget::mousePressEvent(QMouseEvent *event)
{
    emit sourisEnfoncee(event);
}

void ImageTNIWidget::mouseMoveEvent(QMouseEvent *event)
{
    emit sourisDeplacee(event);
}

void ImageTNIWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}
