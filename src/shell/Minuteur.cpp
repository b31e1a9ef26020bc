/*
 * Wraps a precise QTimer in an active flag and an interval, restarting the count whenever the
 * interval changes or a firing is forced; an interval of zero or less never fires.
 */
#include "shell/Minuteur.h"

Minuteur::Minuteur(QObject *parent, int intervalle)
    : QObject(parent), m_intervalle(intervalle)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Minuteur::declenche);
}

void Minuteur::demarrer()
{
    // A second start while active keeps the running count instead of restarting it.
    if (m_actif)
        return;
    m_actif = true;
    relancer();
}

void Minuteur::arreter()
{
    m_actif = false;
    m_timer.stop();
}

void Minuteur::definirIntervalle(int ms)
{
    if (ms == m_intervalle)
        return;
    m_intervalle = ms;
    if (m_actif)
        relancer();
}

void Minuteur::declencher()
{
    if (!m_actif || m_intervalle <= 0)
        return;
    relancer(); // the next firing counts from now, as after a real one
    emit declenche();
}

void Minuteur::relancer()
{
    m_timer.stop();
    if (m_intervalle > 0) {
        m_timer.start(m_intervalle);
        ++m_departs;
    }
}
