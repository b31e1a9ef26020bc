#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <array>

// The capital letters and quotation marks that a French keyboard makes hard
// to type, offered as buttons under the keyboard dictations' text box.
struct CaractereSpecial
{
    QLatin1StringView bouton; // objectName of its button
    char16_t caractere;
};

inline constexpr std::array<CaractereSpecial, 6> kCaracteresDictee{{
    {QLatin1StringView("btnE1"), u'\u00C9'}, // É
    {QLatin1StringView("btnE2"), u'\u00C8'}, // È
    {QLatin1StringView("btnE4"), u'\u00C7'}, // Ç
    {QLatin1StringView("btnA1"), u'\u00C0'}, // À
    {QLatin1StringView("btnG1"), u'\u00AB'}, // «
    {QLatin1StringView("btnG2"), u'\u00BB'}, // »
}};

// The buttons to show for a text, in the table's order: exactly those whose
// character occurs in it (case counts: "é" shows no button).
QStringList boutonsSpeciauxVisibles(const QString &texte);

// Text and caret after a special-character click: the character goes in at
// position (the caret, or the start of a selection, which is kept after it)
// and the caret lands just after it.
struct Insertion
{
    QString texte;
    int curseur = 0;
};
Insertion insererCaractere(const QString &texte, int position, QChar caractere);
