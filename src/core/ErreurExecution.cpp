#include "core/ErreurExecution.h"

#include <QFileInfo>

#include <cerrno>

ErreurExecution::ErreurExecution(Nature nature, const QString &message, int code)
    : std::runtime_error(message.toStdString())
    , m_nature(nature)
    , m_message(message)
    , m_code(code)
{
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

ErreurExecution ErreurExecution::entreeSortie(int code)
{
    switch (code) {
    case CodeFichierIntrouvable:
        return fichierIntrouvable();
    case CodeAccesRefuse:
        return accesRefuse();
    case CodeDisquePlein:
        return disquePlein();
    default:
        return ErreurExecution(Nature::EntreeSortie, QStringLiteral("Erreur E/S %1").arg(code),
                               code);
    }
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
        return ErreurExecution(ErreurExecution::Nature::EntreeSortie,
                               QStringLiteral("Erreur E/S %1").arg(numero), numero);
    }
}

ErreurExecution erreurDepuisFichier(const QFileDevice &fichier, int numeroSysteme)
{
    if (numeroSysteme != 0)
        return erreurDepuisErrno(numeroSysteme);
    switch (fichier.error()) {
    case QFileDevice::PermissionsError:
        return ErreurExecution::accesRefuse();
    case QFileDevice::OpenError:
        // Something that exists but cannot be opened as a file (a folder, for
        // instance) is refused, as on Windows.
        if (QFileInfo::exists(fichier.fileName()))
            return ErreurExecution::accesRefuse();
        return ErreurExecution::fichierIntrouvable();
    default:
        break;
    }
    // No system number: the device's own error number stands in for it.
    return ErreurExecution(ErreurExecution::Nature::EntreeSortie,
                           QStringLiteral("Erreur E/S %1").arg(int(fichier.error())),
                           int(fichier.error()));
}
