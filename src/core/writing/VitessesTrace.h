#pragma once

#include <array>
#include <optional>

// The speeds of the letter tracing, in the order of the speed list: one path
// dot per interval.
struct VitesseTrace
{
    const char *libelle; // UTF-8
    int intervalleMs;
};

inline constexpr std::array<VitesseTrace, 5> kVitessesTrace{{
    {"très lent", 300},
    {"lent", 200},
    {"normal", 70},
    {"rapide", 30},
    {"très rapide", 1},
}};

// The speed shown each time a letter page opens.
inline constexpr int kIndexVitesseNormale = 2;
// Pause between two tracings when the tracing repeats.
inline constexpr int kDelaiRepriseMs = 500;

// The interval of a speed list index; none for "nothing chosen" (-1) or any
// index outside the list, which leaves the tracing speed as it is.
constexpr std::optional<int> intervalleVitesse(int index)
{
    if (index < 0 || index >= static_cast<int>(kVitessesTrace.size()))
        return std::nullopt;
    return kVitessesTrace[static_cast<std::size_t>(index)].intervalleMs;
}
