#include "whiteboard/CaptureControle.h"

#include <QWidget>

QImage CaptureControle(QWidget *controle, int hauteur)
{
    QImage image(controle->width(), hauteur < 0 ? controle->height() : hauteur, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    controle->render(&image, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}
