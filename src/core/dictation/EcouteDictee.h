#pragma once

// Listening item by item (whole and handwritten dictations): the index of the
// item last listened to, -1 before any listening, among nbMots >= 1 items.
namespace EcouteDictee {

inline constexpr int kRienEcoute = -1;

// "début de la dictée": the first item.
constexpr int debut() { return 0; }

// "mot(s) suivant(s)": the next item; from the last, and before any
// listening, the first.
constexpr int suivant(int index, int nbMots)
{
    const int i = index + 1;
    return i >= nbMots ? 0 : i;
}

// "mot(s) précédent(s)": the previous item; from the first, and before any
// listening, the last.
constexpr int precedent(int index, int nbMots)
{
    const int i = index - 1;
    return i < 0 ? nbMots - 1 : i;
}

} // namespace EcouteDictee
