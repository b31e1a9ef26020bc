#include "core/dictation/CaracteresDictee.h"

QStringList boutonsSpeciauxVisibles(const QString &texte)
{
    // Data lines are precomposed already; a decomposed text must show the
    // same buttons.
    const QString compose = texte.normalized(QString::NormalizationForm_C);
    QStringList visibles;
    for (const CaractereSpecial &c : kCaracteresDictee) {
        if (compose.contains(QChar(c.caractere)))
            visibles << QString(c.bouton);
    }
    return visibles;
}

Insertion insererCaractere(const QString &texte, int position, QChar caractere)
{
    const int p = qBound(0, position, int(texte.size()));
    return {texte.left(p) + caractere + texte.mid(p), p + 1};
}
