// The "param.ini" reader on any bytes: the five conversions, and the integer
// conversion itself checked against a plain decimal reading.
#include "core/ErreurExecution.h"
#include "core/settings/Param.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

// Leading spaces, an optional sign, then decimal digits only: the value the
// conversion must give, or nothing when the text is not of that form.
bool decimalSimple(const QString &texte, qint64 &valeur)
{
    qsizetype i = 0;
    while (i < texte.size() && texte[i] == u' ')
        ++i;
    bool negatif = false;
    if (i < texte.size() && (texte[i] == u'+' || texte[i] == u'-'))
        negatif = texte[i++] == u'-';
    if (i == texte.size() || texte.size() - i > 18)
        return false;
    qint64 v = 0;
    for (; i < texte.size(); ++i) {
        if (texte[i] < u'0' || texte[i] > u'9')
            return false;
        v = v * 10 + (texte[i].unicode() - u'0');
    }
    // "0x..." is hexadecimal, not decimal.
    valeur = negatif ? -v : v;
    return true;
}

void verifierConversion(const QString &texte)
{
    qint64 attendu = 0;
    const bool simple = decimalSimple(texte, attendu);
    try {
        const qint32 v = StrToInt(texte);
        if (simple && v != attendu)
            std::abort(); // a plain decimal read wrong
    } catch (const ErreurExecution &e) {
        if (simple && attendu >= std::numeric_limits<qint32>::min() && attendu <= std::numeric_limits<qint32>::max())
            std::abort(); // a plain decimal in range refused
        // The quote in the message stays bounded whatever the text.
        if (e.message().size() > ErreurExecution::CitationMax + 64)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    ContenuFichier contenu;
    contenu.octets = octets.left(OctetsParamMax);
    contenu.tronque = octets.size() > OctetsParamMax;
    qint32 valeurs[5] = {7, 7, 7, 7, 7};
    try {
        convertirParam(contenu, valeurs[0], valeurs[1], valeurs[2], valeurs[3], valeurs[4]);
    } catch (const ErreurExecution &e) {
        if (e.nature() != ErreurExecution::Nature::Conversion)
            std::abort();
    }
    // Each line alone, as the conversion sees it (Latin-1 covers every byte).
    for (const QByteArray &ligne : octets.left(256).split('\n'))
        verifierConversion(QString::fromLatin1(ligne));
    return 0;
}
