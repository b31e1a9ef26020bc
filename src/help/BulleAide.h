#pragma once

#include <QLabel>

// A help callout: a box of fixed size with a raised bevel, its text wrapped at
// words. Each line of a callout's text begins with a blank, which is its
// indent: drawn as such, it keeps every line flush with the others, the lines
// that a long one wraps into included (a label would start those at the
// edge, one blank to the left).
class BulleAide : public QLabel
{
    Q_OBJECT
public:
    explicit BulleAide(QWidget *parent = nullptr);

    // The text as drawn: each line without its leading blanks, and without
    // the trailing line breaks, which hold nothing to see.
    static QString texteDessine(const QString &texte);
    // Where the text is drawn in `police`: inside the bevel and the margin,
    // one blank in.
    QRectF zoneTexte(const QFont &police) const;
    // The largest size of `police`, from its own down to `plancher`, at which
    // the text fits its box.
    void ajusterPolice(QFont police, int plancher);

protected:
    void paintEvent(QPaintEvent *event) override;
};
