/*
 * Converts between QColor and the packed $00BBGGRR integer, and parses that integer from text.
 */
#include "core/Couleur.h"


QColor versQColor(TCouleur couleur)
{
    const auto v = static_cast<quint32>(couleur);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

TCouleur depuisQColor(const QColor &couleur)
{
    return TCouleur(quint32(couleur.red()) | (quint32(couleur.green()) << 8)
                    | (quint32(couleur.blue()) << 16));
}

TCouleur couleurDepuisTexte(const QString &texte, bool *ok)
{
    const QString t = texte.trimmed();
    bool bon = false;
    // '$' marks hexadecimal, otherwise decimal: "$0000FF" is red 255; a failed parse gives 0, and
    // the top byte is dropped.
    quint32 v = t.startsWith(u'$') ? t.mid(1).toUInt(&bon, 16) : t.toUInt(&bon, 10);
    if (ok)
        *ok = bon;
    return bon ? TCouleur(v & 0x00FFFFFF) : 0;
}
