#include "help/CalqueFleches.h"

#include "help/GeometrieFleche.h"

#include <QPainter>

CalqueFleches::CalqueFleches(const LigneAide &ligne, QWidget *parent)
    : QWidget(parent), m_ligne(ligne), m_style(ligne.style)
{
    setObjectName(QStringLiteral("CalqueFleches"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

const QList<QPolygonF> &CalqueFleches::parcours() const
{
    if (!m_calcule) {
        for (const Fleche &f : m_ligne.fleches) {
            const QRect controle = rectangleCible(m_ligne, f);
            const QPointF cible = versAide(m_ligne, f.point);
            // A bent line leaves the callout toward its bend, then runs on
            // from there to the target.
            const QPointF vers = f.coude.isNull() ? cible : QPointF(f.coude);
            QPolygonF ligne{f.depart.isNull() ? GeometrieFleche::depart(m_ligne.bulles.at(f.bulle).boite, vers)
                                              : QPointF(f.depart)};
            if (!f.coude.isNull())
                ligne << vers;
            ligne << GeometrieFleche::trace(ligne.last(), cible,
                                            controle.isNull() ? QRectF() : versAide(m_ligne, controle))
                         .p2();
            m_parcours.append(ligne);
        }
        m_calcule = true;
    }
    return m_parcours;
}

void CalqueFleches::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor rouge(Qt::red);
    const bool blanches = m_style == StyleFleches::BlanchesDemiCercle;
    const bool demiCercle = m_style != StyleFleches::Rouges;
    const auto dessinerLigne = [&](const QPolygonF &ligne) {
        p.drawPolyline(ligne);
        if (demiCercle) {
            // A small half circle on the callout's edge, open toward it.
            const qreal r = 4;
            const qreal angle = QLineF(ligne.at(0), ligne.at(1)).angle(); // degrees, counter-clockwise from +x
            p.drawArc(QRectF(ligne.at(0) - QPointF(r, r), QSizeF(2 * r, 2 * r)), int((angle - 90) * 16), 180 * 16);
        }
    };
    p.setBrush(Qt::NoBrush);
    // A white line would vanish over the white parts of the screenshot: a
    // dark rim keeps it visible from end to end.
    if (blanches) {
        p.setPen(QPen(QColor(40, 40, 40), 3.5, Qt::SolidLine, Qt::RoundCap));
        for (const QPolygonF &ligne : parcours())
            dessinerLigne(ligne);
    }
    for (const QPolygonF &ligne : parcours()) {
        p.setPen(QPen(blanches ? QColor(Qt::white) : rouge, 1.5));
        p.setBrush(Qt::NoBrush);
        dessinerLigne(ligne);
        p.setPen(QPen(rouge, 1));
        p.setBrush(rouge);
        p.drawPolygon(GeometrieFleche::tete(ligne));
    }
}
