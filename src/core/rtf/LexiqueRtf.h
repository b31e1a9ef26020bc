#pragma once

#include <QByteArray>

// Cuts an RTF byte stream into its tokens: group braces, control words with
// their optional number, control symbols, hex escapes and plain bytes.
// It never fails: whatever the input, each call moves forward and the stream
// ends with a token of kind Fin.
class LexiqueRtf
{
public:
    enum class Genre {
        Fin,
        Ouvrante,   // {
        Fermante,   // }
        Mot,        // \nom or \nom123; nom and parametre are set
        Symbole,    // \x for a non-letter x (\*, \~, \-, \_, \|, \:)
        Octet,      // a byte of text, from the stream or from \'hh
        Binaire,    // the n bytes that follow \binN, in donnees
    };

    struct Jeton
    {
        Genre genre = Genre::Fin;
        QByteArray nom;       // the control word, or the symbol's character
        bool aParametre = false;
        int parametre = 0;
        unsigned char octet = 0;
        QByteArray donnees;
    };

    // Numbers are kept within +/- this bound, so no arithmetic on them overflows.
    static constexpr int k_parametreMax = 1'000'000'000;
    // A control word longer than this is cut; the rest of its letters are dropped.
    static constexpr int k_nomMax = 32;

    explicit LexiqueRtf(const QByteArray &source);

    Jeton suivant();
    qsizetype position() const { return m_position; }

private:
    Jeton lireControle();

    QByteArray m_source;
    qsizetype m_position = 0;
};
