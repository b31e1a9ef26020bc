#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// Reads the RTF of the lesson's carried texts (code page 1252) into a
// QTextDocument: groups, the font table, paragraph alignment, indents, line
// spacing and tab stops, bold, italic, font and size, tabs, line breaks,
// \'hh and \u characters, and PNG pictures. Other destinations are skipped and
// unknown control words ignored, never shown.
//
// Sizes are turned into pixels at 96 dots per inch (twips / 15), so a text
// looks the same on every screen. Font names are kept as the document writes
// them; the program's font substitutions stand the free fonts in for them.
//
// The reader trusts nothing in its input: unbalanced braces, truncated escapes,
// huge numbers or broken pictures give what could be read, and every
// number is kept within sensible bounds.
class LecteurRtf
{
public:
    // Replaces the document's content. A stream that does not begin with
    // "{\rtf" leaves the document empty and gives false.
    bool lire(const QByteArray &rtf, QTextDocument &document) const;

    // Groups nested deeper than this are skipped whole.
    static constexpr int k_profondeurMax = 200;
};
