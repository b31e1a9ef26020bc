#include "shell/Compteur.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>

namespace {
// The layout's font, kept on the label the first time it is written.
constexpr const char *k_policeDeBase = "lecon_policeCompteur";
constexpr int k_pixelsMin = 4;
} // namespace

void ecrireCompteur(QLabel *label, qint64 nombre)
{
    if (!label)
        return;
    QVariant base = label->property(k_policeDeBase);
    if (!base.isValid()) {
        base = label->font();
        label->setProperty(k_policeDeBase, base);
    }
    QFont police = base.value<QFont>();
    const QString texte = QString::number(nombre);
    const qreal largeur = label->contentsRect().width();
    int pixels = police.pixelSize() > 0 ? police.pixelSize() : QFontInfo(police).pixelSize();
    while (pixels > k_pixelsMin && QFontMetricsF(police).horizontalAdvance(texte) > largeur) {
        --pixels;
        police.setPixelSize(pixels);
    }
    label->setFont(police);
    label->setText(texte);
}
