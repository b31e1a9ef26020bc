#pragma once

#include "help/TableAide.h"

#include <QPolygonF>
#include <QWidget>

// The arrows of a help page, drawn over its screenshot and under its callouts;
// clicks go through to what lies beneath.
class CalqueFleches : public QWidget
{
    Q_OBJECT
public:
    CalqueFleches(const LigneAide &ligne, QWidget *parent);

    // Each arrow's line from its callout's edge to its target, in the page
    // panel: two points, or three when it turns; its head ends the last
    // part. Worked out the first time they are needed: by then every window,
    // and so every layout the arrows point into, has been created.
    const QList<QPolygonF> &parcours() const;
    StyleFleches style() const { return m_style; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const LigneAide &m_ligne;
    mutable QList<QPolygonF> m_parcours;
    mutable bool m_calcule = false;
    StyleFleches m_style = StyleFleches::Rouges;
};
