/*
 * Captures a widget into a white RGB32 image, reusing a prepared canvas when its size and format
 * match.
 */
#include "whiteboard/CaptureControle.h"

#include <QWidget>

QImage toileBlanche(QSize taille)
{
    QImage image(taille, QImage::Format_RGB32);
    if (!image.isNull())
        image.fill(Qt::white);
    return image;
}

QImage CaptureControle(QWidget *controle, int hauteur, QImage toile)
{
    const QSize taille(controle->width(), hauteur < 0 ? controle->height() : hauteur);
    // Any other canvas is replaced by a fresh white one: a 400x300 canvas offered for a 400x200
    // capture is dropped.
    QImage image = toile.size() == taille && toile.format() == QImage::Format_RGB32 ? std::move(toile)
                                                                                     : toileBlanche(taille);
    // A zero or negative size gives a null image, returned without rendering.
    if (image.isNull())
        return image;
    controle->render(&image, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}
