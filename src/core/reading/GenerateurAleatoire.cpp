/*
 * Advances the seed, then scales it to [0, n): with n = 10, a new seed of 2^31 gives a draw of 5.
 */
#include "core/reading/GenerateurAleatoire.h"

quint32 GenerateurAleatoire::suivant(quint32 n)
{
    m_graine = m_graine * 134775813u + 1u; // unsigned arithmetic wraps modulo 2^32
    return quint32((quint64(n) * m_graine) >> 32);
}
