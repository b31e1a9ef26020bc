#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>

// The formatting state of one RTF group, as the reader keeps it on its stack,
// and its translation into Qt's formats. Lengths are in twips, sizes in
// half-points, as the document writes them; every value is bounded.
namespace EtatRtf {

struct Caractere
{
    bool gras = false;
    bool italique = false;
    int police = -1;       // index into the font table; -1: the document's default
    int demiPoints = 24;   // \fs: 12 points unless said
    int crenage = 0;       // \kerning: kern from this size on; 0: never
    bool operator==(const Caractere &) const = default;
};

struct Paragraphe
{
    Qt::Alignment alignement = Qt::AlignLeft;
    int gauche = 0;
    int droite = 0;
    int premiereLigne = 0;
    int interligne = 0;        // \sl; 0: single spacing
    bool interligneMultiple = false;
    QList<int> tabulations;
};

constexpr int k_demiPointsMin = 2;
constexpr int k_demiPointsMax = 3276;
constexpr int k_retraitMax = 14400; // ten inches
constexpr int k_tabulationsMax = 64;

// Twips to pixels at 96 dots per inch.
constexpr qreal pixels(int twips)
{
    return twips / 15.0;
}

constexpr int k_interligneMax = 2400; // ten lines

// Applies a formatting control word (\b, \fs, \qc, \li, \sl, \tx, \plain,
// \pard...) to the group's state, its number bounded; false when the word is
// not one of them. \plain returns to policeDefaut.
bool appliquer(Caractere &c, Paragraphe &p, const QByteArray &mot, bool aParametre, int n, int policeDefaut);

QTextCharFormat formatCaractere(const Caractere &c, const QString &famille);
QTextBlockFormat formatParagraphe(const Paragraphe &p);

} // namespace EtatRtf
