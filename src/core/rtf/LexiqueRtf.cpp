/*
 * Splits an RTF byte stream into tokens, one per call. suivant returns braces and plain bytes
 * itself and passes anything after a backslash to lireControle. lireControle reads a hex escape,
 * an escaped brace or backslash, a control symbol, or a control word with its optional signed
 * number and one delimiting space. m_position only moves forward: every token other than Fin
 * consumes at least one byte, and the end of the stream yields Fin.
 */
#include "core/rtf/LexiqueRtf.h"

namespace {

bool estLettre(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool estChiffre(char c)
{
    return c >= '0' && c <= '9';
}

int valeurHex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // -1 marks a character that is not a hex digit.
    return -1;
}

} // namespace

LexiqueRtf::LexiqueRtf(const QByteArray &source)
    : m_source(source)
{
}

LexiqueRtf::Jeton LexiqueRtf::suivant()
{
    Jeton jeton;
    while (m_position < m_source.size()) {
        const char c = m_source.at(m_position++);
        switch (c) {
        case '{':
            jeton.genre = Genre::Ouvrante;
            return jeton;
        case '}':
            jeton.genre = Genre::Fermante;
            return jeton;
        case '\\':
            return lireControle();
        case '\r':
        case '\n':
        case '\0':
            // Line breaks in the stream only wrap the source; they are not text.
            continue;
        default:
            jeton.genre = Genre::Octet;
            jeton.octet = static_cast<unsigned char>(c);
            return jeton;
        }
    }
    return jeton;
}

LexiqueRtf::Jeton LexiqueRtf::lireControle()
{
    Jeton jeton;
    if (m_position >= m_source.size())
        return jeton; // a lone backslash at the very end
    const char c = m_source.at(m_position);
    if (!estLettre(c)) {
        ++m_position;
        if (c == '\'') {
            // \'hh; a truncated or invalid escape stays a bare symbol, which
            // the reader drops, and what follows is read as text.
            const int fort = m_position < m_source.size() ? valeurHex(m_source.at(m_position)) : -1;
            const int faible = m_position + 1 < m_source.size() ? valeurHex(m_source.at(m_position + 1)) : -1;
            if (fort < 0 || faible < 0) {
                jeton.genre = Genre::Symbole;
                jeton.nom = QByteArray(1, c);
                return jeton;
            }
            // Both hex digits are consumed only when both are valid. For example, \'e9 gives byte
            // 0xE9.
            m_position += 2;
            jeton.genre = Genre::Octet;
            jeton.octet = static_cast<unsigned char>(fort * 16 + faible);
            return jeton;
        }
        // \\, \{ and \} stand for the literal character, as a plain text byte.
        if (c == '\\' || c == '{' || c == '}') {
            jeton.genre = Genre::Octet;
            jeton.octet = static_cast<unsigned char>(c);
            return jeton;
        }
        if (c == '\r' || c == '\n') {
            // A backslash before a line break is a paragraph mark.
            jeton.genre = Genre::Mot;
            jeton.nom = QByteArrayLiteral("par");
            return jeton;
        }
        // Any other non-letter becomes a one-character symbol. The reader decides what it shows,
        // if anything.
        jeton.genre = Genre::Symbole;
        jeton.nom = QByteArray(1, c);
        return jeton;
    }

    const qsizetype debut = m_position;
    // All the letters are consumed, even beyond k_nomMax, so an overlong word never leaks letters
    // into the text.
    while (m_position < m_source.size() && estLettre(m_source.at(m_position)))
        ++m_position;
    jeton.genre = Genre::Mot;
    jeton.nom = m_source.mid(debut, qMin<qsizetype>(m_position - debut, k_nomMax));

    bool negatif = false;
    // A minus sign counts only when a digit follows it. In \li-x, the word has no number and the
    // minus is read as text.
    if (m_position + 1 < m_source.size() && m_source.at(m_position) == '-' && estChiffre(m_source.at(m_position + 1))) {
        negatif = true;
        ++m_position;
    }
    if (m_position < m_source.size() && estChiffre(m_source.at(m_position))) {
        qint64 valeur = 0;
        while (m_position < m_source.size() && estChiffre(m_source.at(m_position))) {
            // Clamping at every step keeps the value far below the qint64 range, however many
            // digits follow.
            valeur = qMin<qint64>(valeur * 10 + (m_source.at(m_position) - '0'), k_parametreMax);
            ++m_position;
        }
        jeton.aParametre = true;
        // For example, \fs28 gives the name fs with parameter 28, and \b0 gives parameter 0, which
        // is still a number.
        jeton.parametre = static_cast<int>(negatif ? -valeur : valeur);
    }
    // One space ends the word and belongs to it.
    if (m_position < m_source.size() && m_source.at(m_position) == ' ')
        ++m_position;

    if (jeton.nom == "bin") {
        // The length is bounded by the bytes that remain, and a negative count reads nothing. The
        // payload is taken raw, so braces and backslashes inside it are not interpreted.
        const qsizetype longueur = qBound(qsizetype(0), qsizetype(jeton.parametre), m_source.size() - m_position);
        jeton.genre = Genre::Binaire;
        jeton.donnees = m_source.mid(m_position, longueur);
        m_position += longueur;
    }
    return jeton;
}
