#pragma once

#include <QLabel>

#include "shell/ClicSouris.h"

// A text label that reports the mouse entering, leaving and clicking it: the
// item labels of the lesson pages and the display of the readings.
class Etiquette : public QLabel
{
    Q_OBJECT
public:
    explicit Etiquette(QWidget *parent = nullptr);

    // Fitted to its text on one line, as long as auto-size is on.
    void definirTailleAuto(bool automatique);
    bool tailleAuto() const { return m_tailleAuto; }
    void definirTexte(const QString &texte);
    void definirPolice(const QFont &police);
    void definirCouleurTexte(const QColor &couleur);
    QColor couleurTexte() const;

signals:
    void entree();
    void sortie();
    void clic();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void ajuster();

    bool m_tailleAuto = true;
    ClicSouris m_clic;
};
