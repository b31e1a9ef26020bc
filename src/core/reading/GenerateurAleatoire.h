#pragma once

#include <QtGlobal>

// The platform's random generator, reproduced draw for draw:
// seed := seed × 134775813 + 1 (mod 2^32), and a draw in [0, n) is the high
// 32 bits of n × seed.
class GenerateurAleatoire
{
public:
    explicit GenerateurAleatoire(quint32 graine = 0) : m_graine(graine) {}

    quint32 graine() const { return m_graine; }

    // A draw in [0, n); 0 when n is 0.
    quint32 suivant(quint32 n);

private:
    quint32 m_graine;
};
