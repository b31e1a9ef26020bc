#pragma once

#include "core/reading/GenerateurAleatoire.h"

#include <QStringList>

#include <functional>

// Low 32 bits of the high-resolution clock, the seed of every shuffle.
quint32 graineHorloge();

// Called with the two positions of each exchange, in order.
using ObservateurEchange = std::function<void(qsizetype, qsizetype)>;

// Two passes of count exchanges each; both positions of an exchange are
// drawn by the generator as it stands (no seeding here). Returns the number
// of exchanges made: twice the count.
int Melanger(QStringList &liste, GenerateurAleatoire &generateur,
             const ObservateurEchange &observateur = {});

// The reading pages' shuffle: seeds a generator from the clock, then shuffles.
int Melanger(QStringList &liste);
