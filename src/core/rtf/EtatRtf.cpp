/*
 * Updates one RTF group's character and paragraph state from a single control word, and turns that
 * state into Qt character and block formats. The reader calls appliquer for each control word and
 * learns from its result whether the word was a formatting word. It calls formatCaractere when
 * buffered text is inserted and formatParagraphe when a paragraph is closed, converting
 * half-points and twips to pixels at 96 dpi.
 */
#include "core/rtf/EtatRtf.h"

#include <QTextOption>
#include <QtMath>

#include <algorithm>

namespace EtatRtf {

// Each number is clamped as it is stored, so later conversions to pixels stay within fixed ranges.
bool appliquer(Caractere &c, Paragraphe &p, const QByteArray &m, bool aParametre, int n, int policeDefaut)
{
    // A toggle without number, or with any number but 0, turns on.
    const bool actif = !aParametre || n != 0;
    // \pard resets only the paragraph state and \plain only the character state, so each keeps the
    // other half of the group's formatting.
    if (m == "pard")
        p = Paragraphe{};
    else if (m == "plain")
        c = Caractere{.police = policeDefaut};
    else if (m == "ql")
        p.alignement = Qt::AlignLeft;
    else if (m == "qr")
        p.alignement = Qt::AlignRight;
    else if (m == "qc")
        p.alignement = Qt::AlignHCenter;
    else if (m == "qj")
        p.alignement = Qt::AlignJustify;
    else if (m == "b")
        c.gras = actif;
    else if (m == "i")
        c.italique = actif;
    else if (m == "fs")
        c.demiPoints = aParametre ? qBound(k_demiPointsMin, n, k_demiPointsMax) : 24;
    else if (m == "f")
        c.police = n;
    else if (m == "kerning")
        c.crenage = qBound(0, n, k_demiPointsMax);
    else if (m == "li")
        p.gauche = qBound(0, n, k_retraitMax);
    else if (m == "ri")
        p.droite = qBound(0, n, k_retraitMax);
    else if (m == "fi")
        p.premiereLigne = qBound(-k_retraitMax, n, k_retraitMax);
    else if (m == "sl")
        p.interligne = qBound(-k_interligneMax, n, k_interligneMax);
    else if (m == "slmult")
        p.interligneMultiple = actif;
    else if (m == "tx") {
        // Tab stops beyond the 64th are dropped silently.
        if (p.tabulations.size() < k_tabulationsMax)
            p.tabulations.append(qBound(0, n, k_retraitMax));
    } else
        return false;
    return true;
}

QTextCharFormat formatCaractere(const Caractere &c, const QString &famille)
{
    QTextCharFormat f;
    if (!famille.isEmpty())
        f.setFontFamilies({famille});
    // Half-points to pixels at 96 dpi: hp / 2 * 96 / 72.
    f.setProperty(QTextFormat::FontPixelSize, qMax(1, qRound(c.demiPoints * 2.0 / 3.0)));
    f.setFontWeight(c.gras ? QFont::Bold : QFont::Normal);
    f.setFontItalic(c.italique);
    // Kerning applies only once the text reaches the threshold size: \kerning28 with \fs24 leaves
    // it off.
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
    // Zero leaves Qt's single spacing untouched. A positive \sl sets a minimum height, and a
    // negative one an exact height: \sl-300 gives a fixed 20 px.
    if (p.interligne != 0) {
        // For example, \sl360\slmult1 gives 360 * 100 / 240 = 150 % proportional spacing.
        if (p.interligneMultiple)
            // \sl in 240ths of a line when \slmult1.
            f.setLineHeight(qAbs(p.interligne) * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        else if (p.interligne > 0)
            f.setLineHeight(pixels(p.interligne), QTextBlockFormat::MinimumHeight);
        else
            f.setLineHeight(pixels(-p.interligne), QTextBlockFormat::FixedHeight);
    }
    // Works on a copy, so the group's state keeps only its explicit stops.
    QList<int> arrets = p.tabulations;
    // A hanging indent stops the first line's tab at the left indent, as word
    // processors do, so a list item's dash lines up with its wrapped lines.
    if (p.premiereLigne < 0 && p.gauche > 0 && !arrets.contains(p.gauche))
        arrets.append(p.gauche);
    // Sorting places the added indent stop among the explicit ones.
    std::sort(arrets.begin(), arrets.end());
    // With no stops, the document's default tab distance applies.
    if (!arrets.isEmpty()) {
        QList<QTextOption::Tab> tabs;
        for (int t : arrets)
            tabs.append(QTextOption::Tab(pixels(t), QTextOption::LeftTab));
        f.setTabPositions(tabs);
    }
    return f;
}

} // namespace EtatRtf
