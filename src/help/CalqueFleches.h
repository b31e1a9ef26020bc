#pragma once

#include "help/TableAide.h"

#include <QLineF>
#include <QWidget>

// The arrows of a help page, drawn over its screenshot and under its callouts;
// clicks go through to what lies beneath.
class CalqueFleches : public QWidget
{
    Q_OBJECT
public:
    CalqueFleches(const LigneAide &ligne, QWidget *parent);

    // Each arrow from its callout's edge to its target, in the page panel.
    const QList<QLineF> &traces() const { return m_traces; }
    StyleFleches style() const { return m_style; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QLineF> m_traces;
    StyleFleches m_style = StyleFleches::Rouges;
};
