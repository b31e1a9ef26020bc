#pragma once

#include <QString>

#include <stdexcept>

// An error of the runtime (input/output or integer conversion), carrying the
// French message that the error box shows and the file it concerns.
class ErreurExecution : public std::runtime_error
{
public:
    enum class Nature { EntreeSortie, Conversion };

    // Runtime numbers of the input/output errors that have a message of their own.
    static constexpr int CodeFichierIntrouvable = 2;
    static constexpr int CodeAccesRefuse = 5;
    static constexpr int CodeDisquePlein = 101;
    // Characters of an offending text quoted in a message; longer ones end with "…".
    static constexpr qsizetype CitationMax = 60;

    explicit ErreurExecution(Nature nature, const QString &message, int code = 0);

    Nature nature() const { return m_nature; }
    QString message() const { return m_message; }
    // The input/output error number; 0 for a conversion error.
    int code() const { return m_code; }
    // The file that the error concerns and that the message does not name
    // itself; empty when none is known.
    QString chemin() const { return m_chemin; }

    // The same error, concerning the file at `chemin`; one that already
    // concerns a file keeps it (the innermost routine knows it best).
    ErreurExecution concernant(const QString &chemin) const;
    // What the error box says (before its full stop): the message, then the
    // file that it concerns.
    QString texte() const;

    static ErreurExecution fichierIntrouvable();
    static ErreurExecution accesRefuse();
    static ErreurExecution disquePlein();
    static ErreurExecution conversionEntier(const QString &texte);

private:
    Nature m_nature;
    QString m_message;
    int m_code;
    QString m_chemin;
};

// The first CitationMax characters of texte, with "…" when it was longer.
QString citationBornee(const QString &texte);

// How every message names a file: its folder and its name ("textes/16 mots
// N1.txt", "lecon/param.ini"), enough for the teacher to find it.
QString nomDansMessage(const QString &chemin);

// The text of the error box: a full stop is added when the last character
// sorts after ".", as the platform's box does.
QString messageBoiteErreur(const QString &message);

// The runtime error for a system error number (errno) of a failed file
// operation: the runtime's own message where it has one, else what went wrong
// in words, never the number.
ErreurExecution erreurDepuisErrno(int numero);
