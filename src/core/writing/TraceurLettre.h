#pragma once

#include "core/writing/TracesLettres.h"

#include <QPoint>

#include <array>

// What one tick of the tracing asks the page to do, in this order: hide the
// listed dots, show one, ink one segment on the model; or, on the tick after
// the last dot, end the tracing.
struct PasTrace
{
    bool fin = false;
    std::array<int, 2> aCacher{0, 0}; // dot numbers, 0 for none
    int aMontrer = 0;                 // dot number, 0 for none
    bool encre = false;
    QPoint de;
    QPoint vers;
};

// The tracing of one letter without any window: which dot comes next, where
// the pen stands and whether it is lifted. The page turns each step into
// shown and hidden dots and ink on its model picture.
class TraceurLettre
{
public:
    explicit TraceurLettre(const LettreTrace &lettre);

    // "écrire": back to dot 1 with the pen at its centre and nothing pending.
    void ecrire();
    // One tick; the tick after the last dot returns fin and leaves the state
    // there, so a further tick ends again rather than running off the path.
    PasTrace pas();

    const LettreTrace &lettre() const { return *m_lettre; }
    int nbPointsTrace() const { return m_nbPointsTrace; }
    int pointCourant() const { return m_pointCourant; }
    bool leverCrayon() const { return m_leverCrayon; }
    QPoint positionPlume() const { return m_plume; }
    bool termine() const { return m_pointCourant > m_nbPointsTrace; }

private:
    const LettreTrace *m_lettre = nullptr;
    int m_nbPointsTrace = 0;
    int m_pointCourant = 1;
    bool m_leverCrayon = false;
    QPoint m_plume;
};
