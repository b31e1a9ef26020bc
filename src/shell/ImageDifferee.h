#pragma once

#include <QLabel>

// A picture of a page's layout, stretched to its place, decoded when it is
// first shown rather than when the page is built: every page is built at
// start, most are shown much later or never.
class ImageDifferee : public QLabel
{
    Q_OBJECT
public:
    ImageDifferee(const QString &chemin, QWidget *parent = nullptr);

    // Another picture file, decoded in its turn when first shown.
    void definirChemin(const QString &chemin);
    // The file of the picture still to decode; empty once decoded.
    QString cheminDiffere() const { return m_chemin; }
    // Decodes the picture now (for a page that reads it before showing it).
    // A picture the page set itself in the meantime is kept.
    void charger();
    // Scaled to fit the control in proportion, centred, rather than stretched
    // to it: a picture shown in a box of another shape.
    void garderProportions() { m_proportions = true; }

protected:
    void showEvent(QShowEvent *event) override;
    // Also when painted without being shown (a snapshot of a hidden control).
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_chemin;
    bool m_proportions = false;
};
