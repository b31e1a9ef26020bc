#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QString>
#include <QTextLayout>

// Glyphs the text is drawn with: one per letter when nothing is ligated.
inline int glyphes(const QFont &police, const QString &texte)
{
    QTextLayout mise(texte, police);
    mise.beginLayout();
    mise.createLine();
    mise.endLayout();
    int n = 0;
    for (const QGlyphRun &r : mise.glyphRuns())
        n += int(r.glyphIndexes().size());
    return n;
}
