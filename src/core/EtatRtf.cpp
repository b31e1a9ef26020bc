/*
 * Builds the Qt character and block formats for an RTF run's and paragraph's state; each function
 * works alone, and distances go through pixels().
 */
#include "core/EtatRtf.h"

#include <QTextOption>
#include <QtMath>

namespace EtatRtf {

QTextCharFormat formatCaractere(const Caractere &c, const QString &famille)
{
    QTextCharFormat f;
    if (!famille.isEmpty())
        f.setFontFamilies({famille});
    // Half-points to pixels at 96 dpi: hp / 2 * 96 / 72.
    f.setProperty(QTextFormat::FontPixelSize, qMax(1, qRound(c.demiPoints * 2.0 / 3.0)));
    f.setFontWeight(c.gras ? QFont::Bold : QFont::Normal);
    f.setFontItalic(c.italique);
    // Kerning applies only from the crenage size up: 20 half-points with crenage 24 gives none,
    // and crenage 0 turns it off.
    f.setFontKerning(c.crenage > 0 && c.demiPoints >= c.crenage);
    return f;
}

QTextBlockFormat formatParagraphe(const Paragraphe &p)
{
    QTextBlockFormat f;
    f.setAlignment(p.alignement);
    f.setLeftMargin(pixels(p.gauche));
    f.setRightMargin(pixels(p.droite));
    f.setTextIndent(pixels(p.premiereLigne));
    if (p.interligne != 0) {
        // As a multiple only the magnitude counts (360 gives 150%); otherwise a positive value is
        // a minimum and a negative one an exact height.
        if (p.interligneMultiple)
            // \sl in 240ths of a line when \slmult1.
            f.setLineHeight(qAbs(p.interligne) * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        else if (p.interligne > 0)
            f.setLineHeight(pixels(p.interligne), QTextBlockFormat::MinimumHeight);
        else
            f.setLineHeight(pixels(-p.interligne), QTextBlockFormat::FixedHeight);
    }
    if (!p.tabulations.isEmpty()) {
        QList<QTextOption::Tab> tabs;
        for (int t : p.tabulations)
            tabs.append(QTextOption::Tab(pixels(t), QTextOption::LeftTab));
        f.setTabPositions(tabs);
    }
    return f;
}

} // namespace EtatRtf
