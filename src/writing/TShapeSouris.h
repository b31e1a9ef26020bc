#pragma once

#include <QWidget>

#include "shell/ClicSouris.h"

// One dot of a tracing path: a red circle, hidden until the tracing reaches
// it. A click on it starts the tracing over, as "écrire" does.
class TShapeSouris : public QWidget
{
    Q_OBJECT
public:
    explicit TShapeSouris(QWidget *parent = nullptr);

    // 1 for a pen-lift dot.
    int Tag = 0;

signals:
    void OnClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ClicSouris m_clic;
};
