#include "core/writing/TraceurLettre.h"

#include <algorithm>

TraceurLettre::TraceurLettre(const LettreTrace &lettre)
    : m_lettre(&lettre)
{
    ecrire();
}

void TraceurLettre::ecrire()
{
    m_plume = centreSurModele(*m_lettre, 1);
    m_nbPointsTrace = static_cast<int>(m_lettre->points.size());
    m_pointCourant = 1;
    m_leverCrayon = false;
}

PasTrace TraceurLettre::pas()
{
    PasTrace pas;
    const int i = m_pointCourant;
    const int n = m_nbPointsTrace;

    if (i > n) {
        // The last two dots go; the page shows the finished letter.
        pas.fin = true;
        pas.aCacher = {std::max(0, i - 2), std::max(0, i - 1)};
        return pas;
    }

    // At the last dot the one before stays visible beside it until the end.
    if (i > 1 && i < n)
        pas.aCacher[0] = i - 1;
    const PointTrace *point = pointNumero(*m_lettre, i);
    if (point && point->leveCrayon())
        m_leverCrayon = true;
    pas.aMontrer = i;
    pas.encre = true;
    pas.de = m_plume;
    pas.vers = centreSurModele(*m_lettre, i);
    m_plume = pas.vers;
    if (m_leverCrayon) {
        // The path data never end on a lift; should they, the pen stays put.
        if (pointNumero(*m_lettre, i + 1))
            m_plume = centreSurModele(*m_lettre, i + 1);
        m_leverCrayon = false;
    }
    m_pointCourant = i + 1;
    return pas;
}
