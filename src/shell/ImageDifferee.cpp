/*
 * Holds a picture's path until the label is first shown or painted, decodes it once, and can paint
 * it scaled with its proportions kept.
 */
#include "shell/ImageDifferee.h"

#include "core/Images.h"

#include <QPainter>
#include <QPixmap>

#include <utility>

ImageDifferee::ImageDifferee(const QString &chemin, QWidget *parent) : QLabel(parent), m_chemin(chemin)
{
    setScaledContents(true);
}

void ImageDifferee::definirChemin(const QString &chemin)
{
    clear();
    m_chemin = chemin;
}

void ImageDifferee::charger()
{
    if (m_chemin.isEmpty())
        return;
    // Clearing the path first makes later show and paint events do nothing, whatever the decode
    // gave.
    const QString chemin = std::exchange(m_chemin, QString());
    if (pixmap().isNull())
        setPixmap(pixmapPng(chemin));
}

void ImageDifferee::showEvent(QShowEvent *event)
{
    charger();
    QLabel::showEvent(event);
}

void ImageDifferee::paintEvent(QPaintEvent *event)
{
    charger();
    if (!m_proportions || pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    const QRect zone = contentsRect();
    // Example: a 200×100 picture in a 300×300 area becomes 300×150, centred, leaving 75 pixels
    // empty above and below.
    QRect cible(QPoint(0, 0), pixmap().size().scaled(zone.size(), Qt::KeepAspectRatio));
    cible.moveCenter(zone.center());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(cible, pixmap());
}
