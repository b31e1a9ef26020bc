#include "core/ErreurExecution.h"

#include <QDir>
#include <QFileInfo>
#include <QStringView>

#include <cerrno>

namespace {

struct MotsErreur
{
    int numero;
    QStringView mots;
};

// What went wrong, in words, for the system's numbers that a file operation
// can give beside those the runtime has its own message for.
constexpr MotsErreur k_motsErreurs[] = {
    {ELOOP, u"Trop de liens symboliques en chaîne"},
    {ENOTDIR, u"Un élément du chemin n'est pas un dossier"},
    {EISDIR, u"Un dossier se trouve à la place du fichier"},
    {ENAMETOOLONG, u"Nom de fichier trop long"},
    {EIO, u"Erreur matérielle de lecture ou d'écriture"},
    {EMFILE, u"Trop de fichiers ouverts"},
    {ENFILE, u"Trop de fichiers ouverts"},
    {EBUSY, u"Fichier occupé"},
    {ETXTBSY, u"Fichier occupé"},
    {ENXIO, u"Périphérique absent"},
    {ENODEV, u"Périphérique absent"},
    {EAGAIN, u"Fichier momentanément indisponible"},
    {ENOMEM, u"Mémoire insuffisante"},
    {EEXIST, u"Le fichier existe déjà"},
    {EOVERFLOW, u"Fichier trop grand"},
    {ESTALE, u"Fichier d'un partage réseau devenu inaccessible"},
    {EINVAL, u"Opération impossible sur ce fichier"},
};
// Any other number: still words, never the number itself.
constexpr QStringView k_motsGeneraux = u"Erreur de lecture ou d'écriture du fichier";

QString motsPour(int numero)
{
    for (const MotsErreur &m : k_motsErreurs)
        if (m.numero == numero)
            return m.mots.toString();
    return k_motsGeneraux.toString();
}

} // namespace

ErreurExecution::ErreurExecution(Nature nature, const QString &message, int code)
    : std::runtime_error(message.toStdString())
    , m_nature(nature)
    , m_message(message)
    , m_code(code)
{
}

ErreurExecution ErreurExecution::concernant(const QString &chemin) const
{
    ErreurExecution erreur = *this;
    if (erreur.m_chemin.isEmpty())
        erreur.m_chemin = chemin;
    return erreur;
}

QString ErreurExecution::texte() const
{
    if (m_chemin.isEmpty())
        return m_message;
    // A text that is not a number was read from the file; anything else
    // went wrong with the file itself.
    const QString modele = m_nature == Nature::Conversion ? QStringLiteral("%1 dans « %2 »")
                                                          : QStringLiteral("%1 : « %2 »");
    return modele.arg(m_message, nomDansMessage(m_chemin));
}

QString nomDansMessage(const QString &chemin)
{
    const QFileInfo info(chemin);
    return info.dir().dirName() + u'/' + info.fileName();
}

ErreurExecution ErreurExecution::fichierIntrouvable()
{
    return ErreurExecution(Nature::EntreeSortie, QStringLiteral("Fichier introuvable"),
                           CodeFichierIntrouvable);
}

ErreurExecution ErreurExecution::accesRefuse()
{
    return ErreurExecution(Nature::EntreeSortie, QStringLiteral("Accès au fichier refusé"),
                           CodeAccesRefuse);
}

ErreurExecution ErreurExecution::disquePlein()
{
    return ErreurExecution(Nature::EntreeSortie, QStringLiteral("Disque plein"), CodeDisquePlein);
}

QString citationBornee(const QString &texte)
{
    if (texte.size() <= ErreurExecution::CitationMax)
        return texte;
    // Never cut a surrogate pair in two.
    qsizetype fin = ErreurExecution::CitationMax;
    if (texte.at(fin - 1).isHighSurrogate())
        --fin;
    return texte.left(fin) + QChar(0x2026);
}

ErreurExecution ErreurExecution::conversionEntier(const QString &texte)
{
    // Only the start of the text: a whole megabyte of it would stall the box.
    return ErreurExecution(Nature::Conversion,
                           QStringLiteral("'%1' n'est pas une valeur entière correcte")
                               .arg(citationBornee(texte)));
}

QString messageBoiteErreur(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

ErreurExecution erreurDepuisErrno(int numero)
{
    switch (numero) {
    case ENOENT:
        return ErreurExecution::fichierIntrouvable();
    case EACCES:
    case EPERM:
    case EROFS:
        return ErreurExecution::accesRefuse();
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // the file may not grow: for the teacher, the same as a full disk
        return ErreurExecution::disquePlein();
    default:
        return ErreurExecution(ErreurExecution::Nature::EntreeSortie, motsPour(numero), numero);
    }
}
