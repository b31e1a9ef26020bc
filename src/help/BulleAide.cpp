/*
 * Draws a callout's text with each line's leading blanks stripped and one blank's width of indent
 * added instead, so wrapped lines align with first ones; ajusterPolice measures that same text in
 * that same area.
 */
#include "help/BulleAide.h"

#include "core/Ajustement.h"

#include <QPainter>

namespace {
constexpr int k_drapeaux = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
}

BulleAide::BulleAide(QWidget *parent) : QLabel(parent) {}

QString BulleAide::texteDessine(const QString &texte)
{
    QStringList lignes = texte.split(u'\n');
    // Stops at one line: "\n\n" splits into three empty lines and ends as a single empty one.
    while (lignes.size() > 1 && lignes.last().isEmpty())
        lignes.removeLast();
    for (QString &l : lignes) {
        qsizetype blancs = 0;
        while (blancs < l.size() && l.at(blancs) == u' ')
            ++blancs;
        l.remove(0, blancs);
    }
    return lignes.join(u'\n');
}

QRectF BulleAide::zoneTexte(const QFont &police) const
{
    const int m = margin();
    return QRectF(contentsRect().adjusted(m, m, -m, -m))
        .adjusted(QFontMetricsF(police).horizontalAdvance(u' '), 0, 0, 0);
}

void BulleAide::ajusterPolice(QFont police, int plancher)
{
    const QString texte = texteDessine(text());
    // Each size is tried with the stripped text in the area paintEvent draws into, so what fits
    // here fits when drawn.
    police.setPixelSize(plusGrandeTailleQuiTient(police.pixelSize(), plancher, [&](int pixels) {
        police.setPixelSize(pixels);
        return texteTient(police, texte, zoneTexte(police).size(), Lignes::CoupeesAuxMots);
    }));
    setFont(police);
}

void BulleAide::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    drawFrame(&p);
    p.setFont(font());
    p.setPen(palette().color(foregroundRole()));
    p.drawText(zoneTexte(font()), k_drapeaux, texteDessine(text()));
}
