/*
 * A plain-text QLabel that, while auto-size is on (the default), resizes itself to fit its text on
 * one line. It fits again whenever its text, font or auto-size flag changes through its own
 * setters. It re-emits mouse enter and leave as signals, and emits clic when ClicSouris judges a
 * press and its release to be a click on it.
 */
#include "shell/Etiquette.h"

#include <QFontMetrics>
#include <QMouseEvent>

#include "core/Polices.h"

Etiquette::Etiquette(QWidget *parent) : QLabel(parent)
{
    // Plain text keeps a caption containing markup from being drawn as rich text.
    setTextFormat(Qt::PlainText);
}

void Etiquette::definirTailleAuto(bool automatique)
{
    m_tailleAuto = automatique;
    // Turning auto-size on fits the label at once to the text it already holds.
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
    // With auto-size off, the size set by the layout or by the caller is kept.
    if (!m_tailleAuto)
        return;
    // One line: the width the text is drawn at, rounded up so no fraction of
    // a letter is cut, and the font's line height.
    resize(largeurDessineeEntiere(font(), text()), QFontMetrics(font()).height());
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

void Etiquette::mousePressEvent(QMouseEvent *event)
{
    m_clic.appui(event);
    QLabel::mousePressEvent(event);
}

void Etiquette::mouseReleaseEvent(QMouseEvent *event)
{
    // The release is judged against the label's own rectangle, so ClicSouris can refuse a release
    // that lands outside it.
    if (m_clic.relache(event, rect()))
        emit clic();
    QLabel::mouseReleaseEvent(event);
}
