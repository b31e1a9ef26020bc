/*
 * Shows a picture unscaled from the top-left corner and turns a press and release on it into the
 * clique signal, with ClicSouris judging the pair against the control's rectangle.
 */
#include "writing/ImageLettre.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

ImageLettre::ImageLettre(QWidget *parent) : QWidget(parent) {}

void ImageLettre::definirImage(const QImage &image)
{
    // Either 32-bit format lets a QPainter draw straight onto m_image, so the tracing can ink it
    // in place.
    m_image = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                      : image.convertToFormat(QImage::Format_RGB32);
    update();
}

void ImageLettre::rafraichir(const QRect &zone)
{
    update(zone);
}

void ImageLettre::paintEvent(QPaintEvent *event)
{
    if (m_image.isNull())
        return;
    QPainter p(this);
    // Clipped to the picture, so repainting an area beyond its edge draws nothing there.
    const QRect zone = event->rect() & m_image.rect();
    p.drawImage(zone.topLeft(), m_image, zone);
}

void ImageLettre::mousePressEvent(QMouseEvent *event)
{
    m_clic.appui(event);
    event->accept();
}

void ImageLettre::mouseReleaseEvent(QMouseEvent *event)
{
    const bool clic = m_clic.relache(event, rect());
    event->accept();
    if (clic)
        emit clique();
}
