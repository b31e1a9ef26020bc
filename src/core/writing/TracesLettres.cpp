/*
 * Holds the tracing paths of the two letters and the lookups the tracer uses on them. Each table
 * entry gives a dot number, its Left and Top, and optionally a width, height and tag, which
 * default to 11, 11 and 0. A tag of 1, as on the lower-case d's dot 24, lifts the pen. Dots are
 * looked up by number and turned into centres relative to the model picture.
 */
#include "core/writing/TracesLettres.h"

#include <array>

namespace {

// Capital D: down the stem, round the little loop at its foot, along the
// bottom and up the bowl, over the top and down the hook. One stroke.
constexpr std::array<PointTrace, 88> kPointsDMajuscule{{
    {1, 98, 80}, {2, 94, 87}, {3, 90, 95, 13}, {4, 90, 102, 13}, {5, 90, 108}, {6, 90, 114},
    {7, 90, 120}, {8, 90, 126}, {9, 90, 133}, {10, 90, 140}, {11, 90, 146}, {12, 90, 152},
    {13, 90, 159}, {14, 90, 164}, {15, 90, 170}, {16, 90, 177}, {17, 90, 183}, {18, 90, 188},
    {19, 90, 194}, {20, 89, 202}, {21, 87, 208}, {22, 82, 213}, {23, 77, 216}, {24, 71, 220},
    {25, 65, 221}, {26, 59, 219}, {27, 55, 216}, {28, 55, 211}, {29, 58, 207}, {30, 63, 206},
    {31, 69, 206}, {32, 75, 208}, {33, 83, 211}, {34, 86, 212}, {35, 92, 214}, {36, 98, 217},
    {37, 102, 219}, {38, 108, 220}, {39, 114, 220}, {40, 121, 219}, {41, 128, 217}, {42, 134, 214},
    {43, 139, 211}, {44, 144, 205}, {45, 149, 200}, {46, 151, 195}, {47, 154, 189}, {48, 156, 183},
    {49, 158, 178}, {50, 159, 172}, {51, 160, 166}, {52, 161, 161}, {53, 161, 156}, {54, 162, 150},
    {55, 161, 144}, {56, 161, 139}, {57, 160, 133}, {58, 159, 127}, {59, 158, 121}, {60, 156, 116},
    {61, 155, 110}, {62, 152, 104}, {63, 149, 98}, {64, 145, 93}, {65, 141, 88}, {66, 137, 84},
    {67, 133, 81}, {68, 128, 78}, {69, 122, 75}, {70, 116, 73}, {71, 111, 72}, {72, 104, 71},
    {73, 97, 71}, {74, 91, 71}, {75, 86, 71}, {76, 80, 73}, {77, 75, 75}, {78, 69, 77},
    {79, 65, 81}, {80, 61, 84}, {81, 59, 89}, {82, 57, 93}, {83, 56, 97}, {84, 55, 102},
    {85, 54, 107}, {86, 54, 111}, {87, 56, 115}, {88, 56, 116},
}};

// Lower-case d: the bowl counter-clockwise from its top right, a pen lift at
// dot 24, then the stem from its top down and the stroke leaving its foot.
constexpr std::array<PointTrace, 51> kPointsDMinuscule{{
    {1, 95, 177}, {2, 88, 174}, {3, 81, 173}, {4, 75, 175}, {5, 71, 177}, {6, 66, 180},
    {7, 63, 185}, {8, 60, 191}, {9, 59, 195}, {10, 59, 200}, {11, 60, 206}, {12, 62, 211},
    {13, 65, 216}, {14, 70, 220}, {15, 76, 222}, {16, 83, 222}, {17, 89, 220}, {18, 95, 217},
    {19, 99, 212}, {20, 102, 207}, {21, 104, 201}, {22, 104, 194}, {23, 103, 189},
    {24, 101, 183, 11, 11, 1},
    {25, 104, 122}, {26, 104, 128}, {27, 104, 132}, {28, 104, 136}, {29, 104, 142}, {30, 103, 147},
    {31, 104, 152}, {32, 104, 159}, {33, 104, 164}, {34, 104, 170}, {35, 104, 176}, {36, 103, 183},
    {37, 105, 188}, {38, 105, 199}, {39, 105, 204}, {40, 105, 210}, {41, 105, 215}, {42, 105, 219},
    {43, 108, 222}, {44, 114, 221}, {45, 120, 218}, {46, 124, 213}, {47, 128, 209}, {48, 132, 204},
    {49, 135, 200}, {50, 137, 196}, {51, 138, 195},
}};

} // namespace

const LettreTrace &lettreDMajuscule()
{
    // Built on the first call as a function-local static, so the returned reference stays valid
    // for the rest of the run.
    static const LettreTrace lettre{"D majuscule", kPointsDMajuscule, QPoint(9, 11), 0, 1, 2,
                                    QRect(QPoint(43, 58), QPoint(164, 221))};
    return lettre;
}

const LettreTrace &lettreDMinuscule()
{
    static const LettreTrace lettre{"d minuscule", kPointsDMinuscule, QPoint(7, 10), 3, 4, 5,
                                    QRect(QPoint(50, 112), QPoint(141, 224))};
    return lettre;
}

const PointTrace *pointNumero(const LettreTrace &lettre, int k)
{
    // Linear search by numero: the first match wins, and a number absent from the table, such as 0
    // or one past the last, gives nullptr.
    for (const PointTrace &p : lettre.points)
        if (p.numero == k)
            return &p;
    return nullptr;
}

QPoint centreSurModele(const PointTrace &point, QPoint origineModele)
{
    // Dot 3 of the capital D sits at Left 90 and Top 95 and is 13 wide, with the model at (9, 11).
    // Its centre is 90 + 6 - 9 = 87 across and 95 + 5 - 11 = 89 down.
    return {point.left + point.largeur / 2 - origineModele.x(),
            point.top + point.hauteur / 2 - origineModele.y()};
}

QPoint centreSurModele(const LettreTrace &lettre, int k)
{
    const PointTrace *p = pointNumero(lettre, k);
    // A missing dot gives QPoint(), the point (0, 0), which callers cannot tell apart from a real
    // centre at the model's corner.
    return p ? centreSurModele(*p, lettre.origineModele) : QPoint();
}
