/*
 * Records on each press whether it was the left button; each release checks that record, then
 * clears it, so a second release never counts.
 */
#include "shell/ClicSouris.h"

#include <QMouseEvent>
#include <QRect>

void ClicSouris::appui(const QMouseEvent *event)
{
    m_enfonce = event->button() == Qt::LeftButton;
}

bool ClicSouris::relache(const QMouseEvent *event, const QRect &zone)
{
    const bool clic = m_enfonce && event->button() == Qt::LeftButton && zone.contains(event->position().toPoint());
    m_enfonce = false;
    return clic;
}
