#include "core/writing/EncreLettre.h"

#include <QImage>
#include <QPainter>
#include <QPen>

QRect encrerSegment(QImage &modele, QPoint de, QPoint vers)
{
    QPainter p(&modele);
    // Hard edges: the ink is as crisp as the letter's outline.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, kLargeurEncre, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A zero-length line is not drawn by every paint engine: a point with a
    // round cap gives the same dot.
    // Pixel centres, so the pen lies symmetrically around its pixel.
    const QPointF a = QPointF(de) + QPointF(0.5, 0.5);
    const QPointF b = QPointF(vers) + QPointF(0.5, 0.5);
    if (de == vers)
        p.drawPoint(a);
    else
        p.drawLine(a, b);
    const int marge = kLargeurEncre / 2 + 1;
    return QRect(de, vers).normalized().adjusted(-marge, -marge, marge, marge) & modele.rect();
}
