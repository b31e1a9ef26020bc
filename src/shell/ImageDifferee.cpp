#include "shell/ImageDifferee.h"

#include <QPixmap>

ImageDifferee::ImageDifferee(const QString &chemin, QWidget *parent) : QLabel(parent), m_chemin(chemin)
{
    setScaledContents(true);
}

void ImageDifferee::charger()
{
    if (m_chemin.isEmpty())
        return;
    setPixmap(QPixmap(m_chemin));
    m_chemin.clear();
}

void ImageDifferee::showEvent(QShowEvent *event)
{
    charger();
    QLabel::showEvent(event);
}

void ImageDifferee::paintEvent(QPaintEvent *event)
{
    charger();
    QLabel::paintEvent(event);
}
