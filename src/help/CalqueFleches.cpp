#include "help/CalqueFleches.h"

#include "help/GeometrieFleche.h"

#include <QPainter>

CalqueFleches::CalqueFleches(const LigneAide &ligne, QWidget *parent) : QWidget(parent), m_style(ligne.style)
{
    setObjectName(QStringLiteral("CalqueFleches"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    for (const Fleche &f : ligne.fleches)
        m_traces.append(GeometrieFleche::trace(ligne.bulles.at(f.bulle).boite, versAide(ligne, f.point)));
}

void CalqueFleches::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor rouge(Qt::red);
    const QColor ligne = m_style == StyleFleches::BlanchesDemiCercle ? QColor(Qt::white) : rouge;
    const bool demiCercle = m_style != StyleFleches::Rouges;
    for (const QLineF &t : std::as_const(m_traces)) {
        p.setPen(QPen(ligne, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawLine(t);
        if (demiCercle) {
            // A small half circle on the callout's edge, open toward it.
            const qreal r = 4;
            const qreal angle = t.angle(); // degrees, counter-clockwise from +x
            p.drawArc(QRectF(t.p1() - QPointF(r, r), QSizeF(2 * r, 2 * r)), int((angle - 90) * 16), 180 * 16);
        }
        p.setPen(QPen(rouge, 1));
        p.setBrush(rouge);
        p.drawPolygon(GeometrieFleche::tete(t));
    }
}
