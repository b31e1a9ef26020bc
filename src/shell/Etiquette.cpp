#include "shell/Etiquette.h"

#include <QMouseEvent>

Etiquette::Etiquette(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void Etiquette::definirTailleAuto(bool automatique)
{
    m_tailleAuto = automatique;
    ajuster();
}

void Etiquette::definirTexte(const QString &texte)
{
    setText(texte);
    ajuster();
}

void Etiquette::definirPolice(const QFont &police)
{
    setFont(police);
    ajuster();
}

void Etiquette::definirCouleurTexte(const QColor &couleur)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, couleur);
    setPalette(pal);
}

QColor Etiquette::couleurTexte() const
{
    return palette().color(QPalette::WindowText);
}

void Etiquette::ajuster()
{
    if (!m_tailleAuto)
        return;
    const QFontMetrics fm(font());
    // One line: the width of the text and the font's line height.
    resize(fm.horizontalAdvance(text()), fm.height());
}

void Etiquette::enterEvent(QEnterEvent *event)
{
    emit entree();
    QLabel::enterEvent(event);
}

void Etiquette::leaveEvent(QEvent *event)
{
    emit sortie();
    QLabel::leaveEvent(event);
}

void Etiquette::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clic();
    QLabel::mouseReleaseEvent(event);
}
