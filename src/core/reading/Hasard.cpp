/*
 * Shuffles a string list by random exchanges drawn from GenerateurAleatoire, seeding from the
 * steady clock when no generator is given.
 */
#include "core/reading/Hasard.h"

#include <chrono>

quint32 graineHorloge()
{
    const auto instant = std::chrono::steady_clock::now().time_since_epoch();
    // The conversion to quint32 keeps only the low 32 bits of the nanosecond count.
    return quint32(std::chrono::duration_cast<std::chrono::nanoseconds>(instant).count());
}

int Melanger(QStringList &liste, GenerateurAleatoire &generateur,
             const ObservateurEchange &observateur)
{
    const auto nombre = quint32(liste.size());
    int echanges = 0;
    for (int passe = 0; passe < 2; ++passe) {
        for (quint32 k = 0; k < nombre; ++k) {
            // i may equal j, and such an exchange changes nothing but still counts. An empty list
            // makes no draws.
            const qsizetype i = generateur.suivant(nombre);
            const qsizetype j = generateur.suivant(nombre);
            if (observateur)
                observateur(i, j);
            liste.swapItemsAt(i, j);
            ++echanges;
        }
    }
    return echanges;
}

int Melanger(QStringList &liste)
{
    GenerateurAleatoire generateur(graineHorloge());
    return Melanger(liste, generateur);
}
