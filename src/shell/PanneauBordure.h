#pragma once

#include <QFrame>

// A panel with a one-pixel border whose controls are placed inside the
// border, as the layouts give them: (0, 0) is the first pixel within the
// rim, so the rim is never covered by what the panel holds.
class PanneauBordure : public QFrame
{
    Q_OBJECT
public:
    explicit PanneauBordure(QWidget *parent = nullptr);

    // Where the panel's controls go.
    QWidget *interieur() const { return m_interieur; }

    // The inside of `panneau` when it has a border, else `panneau` itself.
    static QWidget *interieurDe(QWidget *panneau);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placerInterieur();

    QWidget *m_interieur = nullptr;
};
