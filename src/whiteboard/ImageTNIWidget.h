#pragma once

#include <QImage>
#include <QWidget>

class QMouseEvent;

// The drawing image `ImageTNI`: shows its bitmap at its own size from the top
// left corner, neither scaled nor centred, and hands the mouse to the toolbar.
// Outside the bitmap it is transparent, so a short picture shows the page
// behind its lower part.
class ImageTNIWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ImageTNIWidget(QWidget *parent = nullptr);

    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }
    void definirImage(const QImage &image);

signals:
    void sourisEnfoncee(QMouseEvent *evenement);
    void sourisDeplacee(QMouseEvent *evenement);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    // The second press of a double click draws nothing (Qt would otherwise
    // hand it to mousePressEvent).
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QImage m_image;
};
