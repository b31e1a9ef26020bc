#include "help/CalqueFleches.h"

#include "help/GeometrieFleche.h"

#include <QPainter>

CalqueFleches::CalqueFleches(const LigneAide &ligne, QWidget *parent)
    : QWidget(parent), m_ligne(ligne), m_style(ligne.style)
{
    setObjectName(QStringLiteral("CalqueFleches"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

const QList<QLineF> &CalqueFleches::traces() const
{
    if (!m_calcule) {
        for (const Fleche &f : m_ligne.fleches) {
            const QRect controle = rectangleCible(m_ligne, f);
            const QPointF cible = versAide(m_ligne, f.point);
            const QPointF debut = f.depart.isNull() ? GeometrieFleche::depart(m_ligne.bulles.at(f.bulle).boite, cible)
                                                    : QPointF(f.depart);
            m_traces.append(GeometrieFleche::trace(debut, cible, controle.isNull() ? QRectF() : versAide(m_ligne, controle)));
        }
        m_calcule = true;
    }
    return m_traces;
}

void CalqueFleches::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor rouge(Qt::red);
    const bool blanches = m_style == StyleFleches::BlanchesDemiCercle;
    const bool demiCercle = m_style != StyleFleches::Rouges;
    const auto dessinerLigne = [&](const QLineF &t) {
        p.drawLine(t);
        if (demiCercle) {
            // A small half circle on the callout's edge, open toward it.
            const qreal r = 4;
            const qreal angle = t.angle(); // degrees, counter-clockwise from +x
            p.drawArc(QRectF(t.p1() - QPointF(r, r), QSizeF(2 * r, 2 * r)), int((angle - 90) * 16), 180 * 16);
        }
    };
    p.setBrush(Qt::NoBrush);
    // A white line would vanish over the white parts of the screenshot: a
    // dark rim keeps it visible from end to end.
    if (blanches) {
        p.setPen(QPen(QColor(40, 40, 40), 3.5, Qt::SolidLine, Qt::RoundCap));
        for (const QLineF &t : traces())
            dessinerLigne(t);
    }
    for (const QLineF &t : traces()) {
        p.setPen(QPen(blanches ? QColor(Qt::white) : rouge, 1.5));
        p.setBrush(Qt::NoBrush);
        dessinerLigne(t);
        p.setPen(QPen(rouge, 1));
        p.setBrush(rouge);
        p.drawPolygon(GeometrieFleche::tete(t));
    }
}
