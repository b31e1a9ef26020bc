#include "core/settings/Param.h"

#include "core/ErreurExecution.h"
#include "core/Fichiers.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cerrno>
#include <limits>

Q_LOGGING_CATEGORY(lcParam, "lecon.param")

namespace {

constexpr qint32 k_ligne5 = 16777215;

int chiffre(QChar c, int base)
{
    const char16_t u = c.unicode();
    int valeur = -1;
    if (u >= u'0' && u <= u'9')
        valeur = u - u'0';
    else if (u >= u'a' && u <= u'f')
        valeur = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        valeur = u - u'A' + 10;
    return valeur < base ? valeur : -1;
}

QByteArray contenuParam(qint32 x, qint32 y, qint32 fond, qint32 police, qint32 ligne5)
{
    QByteArray contenu;
    for (const qint32 valeur : {x, y, fond, police, ligne5})
        contenu += QByteArray::number(valeur) + "\r\n";
    return contenu;
}

// A pipe, a device or a folder in the file's place is refused as it is.
bool pasUnFichier(const QString &chemin)
{
    const QFileInfo info(chemin);
    return info.exists() && !info.isFile();
}

// Settings that are there but cannot be read (another account's, a loop of
// links), or that are not read (behind another account's link): the lesson
// goes on with its defaults, and says so.
ErreurExecution reglagesIllisibles(const QString &chemin, const ErreurExecution &cause)
{
    QString pourquoi = cause.message();
    if (!pourquoi.isEmpty())
        pourquoi[0] = pourquoi[0].toLower();
    // Behind a link that is not followed, the file was not even tried.
    const QString lu = cause.code() == CodeLienNonSuivi ? QStringLiteral("n'a pas été lu")
                                                        : QStringLiteral("ne peut pas être lu");
    return ErreurExecution(ErreurExecution::Nature::EntreeSortie,
                           QStringLiteral("Le fichier des réglages « %1 » %2 (%3) : "
                                          "la leçon utilise ses réglages par défaut")
                               .arg(nomDansMessage(chemin), lu, pourquoi),
                           cause.code());
}

} // namespace

qint32 StrToInt(const QString &texte)
{
    const qsizetype fin = texte.size();
    qsizetype i = 0;
    while (i < fin && texte[i] == u' ')
        ++i;
    bool negatif = false;
    if (i < fin && (texte[i] == u'+' || texte[i] == u'-')) {
        negatif = texte[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < fin && (texte[i] == u'$' || texte[i] == u'x' || texte[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < fin && texte[i] == u'0' && (texte[i + 1] == u'x' || texte[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i == fin)
        throw ErreurExecution::conversionEntier(texte);

    // Decimal values must fit the signed range (its magnitude may reach 2^31
    // for a negative value); hexadecimal ones any 32-bit pattern.
    const quint64 limite = base == 16 ? 0xFFFFFFFFull : (negatif ? 0x80000000ull : 0x7FFFFFFFull);
    quint64 valeur = 0;
    for (; i < fin; ++i) {
        const int c = chiffre(texte[i], base);
        if (c < 0)
            throw ErreurExecution::conversionEntier(texte);
        valeur = valeur * base + quint64(c);
        if (valeur > limite)
            throw ErreurExecution::conversionEntier(texte);
    }
    auto motif = static_cast<quint32>(valeur);
    if (negatif)
        motif = 0u - motif; // two's complement: "-$FFFFFFFF" is 1, "-2147483648" the minimum
    return static_cast<qint32>(motif);
}

QString cheminParam(const QString &repertoire)
{
    return cheminDans(repertoire, QStringLiteral("param.ini"));
}

void LireParam(const QString &repertoire, qint32 &x, qint32 &y, qint32 &ligne3, qint32 &ligne4,
               qint32 &ligne5)
{
    const QString chemin = cheminParam(repertoire);
    ContenuFichier contenu;
    try {
        contenu = lireFichierBorne(chemin, OctetsParamMax, Liens::DeCeCompteOuDuDossier);
    } catch (const ErreurExecution &erreur) {
        // Only a file that is not there is made (a link is something there).
        // One that is there but cannot be read may be another account's:
        // never replaced, nor written at all.
        if (erreur.code() == CodeLienNonSuivi) {
            qCWarning(lcParam) << "settings behind another account's link, the defaults are used:" << chemin;
            throw reglagesIllisibles(chemin, erreur);
        }
        if (pasUnFichier(chemin))
            throw;
        if (erreur.code() != ErreurExecution::CodeFichierIntrouvable) {
            qCWarning(lcParam) << "settings file not readable, the defaults are used:" << chemin << erreur.message();
            throw reglagesIllisibles(chemin, erreur);
        }
        qCInfo(lcParam) << "creating the settings file with its defaults:" << chemin;
        ecrireFichierAtomique(chemin, contenuParam(0, 0, 32768, 255, k_ligne5));
        contenu = lireFichierBorne(chemin, OctetsParamMax, Liens::DeCeCompteOuDuDossier);
    }
    try {
        convertirParam(contenu, x, y, ligne3, ligne4, ligne5);
    } catch (const ErreurExecution &erreur) {
        throw erreur.concernant(chemin);
    }
}

void convertirParam(const ContenuFichier &contenu, qint32 &x, qint32 &y, qint32 &ligne3, qint32 &ligne4,
                    qint32 &ligne5)
{
    QByteArray octets = contenu.octets;
    // A line cut by the bound is not a number, whatever its first digits say.
    if (contenu.tronque)
        octets += "\x85"; // the ellipsis in code page 1252

    const QStringList lignes = decouperLignes(decoderWindows1252(octets), 5);
    const auto ligne = [&lignes](int numero) {
        // A line missing at the end of the file reads as an empty text.
        return numero <= lignes.size() ? lignes.at(numero - 1) : QString();
    };
    x = StrToInt(ligne(1));
    y = StrToInt(ligne(2));
    ligne3 = StrToInt(ligne(3));
    ligne4 = StrToInt(ligne(4));
    ligne5 = StrToInt(ligne(5));
}

void EcrireParam(const QString &repertoire, qint32 x, qint32 y, TCouleur fond, TCouleur police)
{
    ecrireFichierAtomique(cheminParam(repertoire), contenuParam(x, y, fond, police, k_ligne5));
}
