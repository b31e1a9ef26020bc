#pragma once

#include <QObject>
#include <QTimer>

// A page timer with the lesson's semantics, which QTimer does not have:
// starting a running timer does not restart it, a new interval does, and an
// interval of 0 keeps it enabled but it never fires. It repeats until stopped.
class Minuteur : public QObject
{
    Q_OBJECT
public:
    explicit Minuteur(QObject *parent = nullptr, int intervalle = 1000);

    void demarrer();
    void arreter();
    void definirIntervalle(int ms);
    int intervalle() const { return m_intervalle; }
    bool estActif() const { return m_actif; }
    // Milliseconds before the next firing, -1 when stopped or never firing.
    int tempsRestant() const { return m_timer.isActive() ? m_timer.remainingTime() : -1; }
    // Fires at once, as if the interval had elapsed (tests use it instead of sleeping).
    void declencher();
    // How many times the count has started from the whole interval: a start
    // while stopped, a new interval while running, a firing forced by
    // declencher (the repeats after a real firing are not counted). Whether a
    // call restarted the count reads here, however busy the machine.
    int departs() const { return m_departs; }

signals:
    void declenche();

private:
    void relancer();

    QTimer m_timer;
    int m_intervalle = 1000;
    bool m_actif = false;
    int m_departs = 0;
};
