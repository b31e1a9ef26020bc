#pragma once

#include <QImage>
#include <QWidget>

#include "shell/ClicSouris.h"

// A picture of the letter pages (the model, the practice sheet, the start
// disc), shown at its natural size from the top-left corner, neither scaled
// nor centred, so whatever overhangs the control is cut off. The tracing inks
// the model in place and repaints only the zone it changed.
class ImageLettre : public QWidget
{
    Q_OBJECT
public:
    explicit ImageLettre(QWidget *parent = nullptr);

    // Takes a copy of the picture into the control's own picture (8-bit
    // pictures are widened so they can be drawn on).
    void definirImage(const QImage &image);
    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }
    // Repaints the zone of the picture that a drawing changed.
    void rafraichir(const QRect &zone);

signals:
    void clique();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage m_image;
    ClicSouris m_clic;
};
