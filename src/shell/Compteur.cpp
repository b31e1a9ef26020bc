/*
 * Shrinks a number's font until it fits the label. The label's first font is kept as a property,
 * so each write starts from the layout's font, not from the last shrunk one.
 */
#include "shell/Compteur.h"

#include <QLabel>

#include <limits>

#include "core/Ajustement.h"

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
    // The height is unbounded, so only the width limits the one-line number.
    const QSizeF zone(label->contentsRect().width(), std::numeric_limits<qreal>::max());
    label->setFont(policeQuiTient(police, texte, zone, Lignes::Une, k_pixelsMin));
    label->setText(texte);
}
