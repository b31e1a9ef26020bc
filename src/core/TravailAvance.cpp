#include "core/TravailAvance.h"

#include <QHash>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Two workers: the main thread keeps its own core, and the longest tasks (a
// rich text with pictures) do not hold up the short ones behind them.
constexpr int k_travailleurs = 2;

enum class Etat { EnAttente, EnCours, Fini };

struct Entree
{
    Etat etat = Etat::EnAttente;
    std::function<TravailAvance::Resultat()> tache;
    TravailAvance::Resultat resultat;
};

struct Atelier
{
    std::mutex verrou;
    std::condition_variable travail; // a task was queued, or the workers must stop
    std::condition_variable fini;    // a task is done
    std::deque<QString> file;
    QHash<QString, Entree> entrees;
    std::vector<std::thread> travailleurs;
    bool arret = false;

    // A program that never stopped them still ends without a running worker.
    ~Atelier() { arreter(); }

    void arreter()
    {
        std::vector<std::thread> partants;
        {
            std::lock_guard<std::mutex> garde(verrou);
            arret = true;
            file.clear();
            partants.swap(travailleurs);
        }
        travail.notify_all();
        for (std::thread &t : partants)
            t.join();
        // Dropped here, on the caller's thread, after the workers are gone.
        QHash<QString, Entree> restes;
        std::lock_guard<std::mutex> garde(verrou);
        restes.swap(entrees);
        arret = false;
    }

    void travailler()
    {
        std::unique_lock<std::mutex> garde(verrou);
        for (;;) {
            travail.wait(garde, [this] { return arret || !file.empty(); });
            if (arret)
                return;
            const QString cle = file.front();
            file.pop_front();
            auto it = entrees.find(cle);
            if (it == entrees.end() || it->etat != Etat::EnAttente)
                continue;
            it->etat = Etat::EnCours;
            auto tache = std::move(it->tache);
            garde.unlock();
            TravailAvance::Resultat resultat;
            // A failed task gives nothing, and its asker does the work.
            try {
                resultat = tache();
            } catch (...) {
            }
            tache = nullptr;
            garde.lock();
            // Still there: only this worker may take an entry out while it runs.
            Entree &e = entrees[cle];
            e.resultat = std::move(resultat);
            e.etat = Etat::Fini;
            fini.notify_all();
        }
    }
};

Atelier &atelier()
{
    static Atelier a;
    return a;
}

} // namespace

void TravailAvance::planifier(const QString &cle, std::function<Resultat()> tache, Rang rang)
{
    Atelier &a = atelier();
    {
        std::lock_guard<std::mutex> garde(a.verrou);
        if (a.entrees.contains(cle))
            return;
        a.entrees.insert(cle, Entree{Etat::EnAttente, std::move(tache), {}});
        if (rang == Rang::EnTete)
            a.file.push_front(cle);
        else
            a.file.push_back(cle);
        if (a.travailleurs.empty()) {
            // Qt takes the first thread that uses it for the main one: the
            // planner, not a worker, even when it plans before the
            // application object exists.
            QThread::currentThread();
            a.arret = false;
            for (int i = 0; i < k_travailleurs; ++i)
                a.travailleurs.emplace_back([&a] { a.travailler(); });
        }
    }
    a.travail.notify_one();
}

TravailAvance::Resultat TravailAvance::prendre(const QString &cle)
{
    Atelier &a = atelier();
    std::unique_lock<std::mutex> garde(a.verrou);
    auto it = a.entrees.find(cle);
    if (it == a.entrees.end())
        return {};
    if (it->etat == Etat::EnCours) {
        a.fini.wait(garde, [&] {
            const auto i = a.entrees.constFind(cle);
            return i == a.entrees.constEnd() || i->etat == Etat::Fini;
        });
        it = a.entrees.find(cle);
        if (it == a.entrees.end())
            return {};
    }
    // A task still waiting is withdrawn: the worker that meets its key in the
    // queue finds no entry for it and goes on.
    Resultat resultat = it->etat == Etat::Fini ? std::move(it->resultat) : Resultat();
    a.entrees.erase(it);
    return resultat;
}

void TravailAvance::arreter()
{
    atelier().arreter();
}
