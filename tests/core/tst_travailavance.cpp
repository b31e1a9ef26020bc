#include "core/TravailAvance.h"

#include <QTest>

#include <array>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using TravailAvance::Resultat;

namespace {

// Wide: a busy machine may be slow to start a worker; a right answer never waits it out.
constexpr auto k_delai = 30s;

// Holds a task inside its worker: says when the worker has begun it, and lets
// it end only when the test lets it go.
class Retenue
{
public:
    std::function<Resultat()> tache(std::function<Resultat()> corps)
    {
        return [this, corps] {
            m_debut.set_value();
            m_libre.wait();
            return corps();
        };
    }
    std::function<Resultat()> tache(int valeur)
    {
        return tache([valeur] { return std::make_shared<int>(valeur); });
    }
    bool commencee() { return m_debutVu.wait_for(k_delai) == std::future_status::ready; }
    void liberer()
    {
        std::call_once(m_uneFois, [this] { m_liberation.set_value(); });
    }

private:
    std::promise<void> m_debut;
    std::future<void> m_debutVu = m_debut.get_future();
    std::promise<void> m_liberation;
    std::shared_future<void> m_libre = m_liberation.get_future().share();
    std::once_flag m_uneFois;
};

int valeur(const Resultat &r)
{
    return r ? *std::static_pointer_cast<int>(r) : -1;
}

// Counts its destructions, and where the last one happened.
struct Temoin
{
    static inline std::atomic<int> detruits = 0;
    static inline std::thread::id ou;
    ~Temoin()
    {
        ou = std::this_thread::get_id();
        ++detruits;
    }
};

} // namespace

class TestTravailAvance : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void resultatPrisUneFois();
    void attendSiUnTravailleurLeFait();
    void retireSiPersonneNeLaCommencee();
    void cleInconnue();
    void premiereTacheGardee();
    void tacheEnEchec();
    void arreterJetteLesResultats();

private:
    // Owned here so that a failing test still lets its tasks end in cleanup().
    Retenue &retenue()
    {
        m_retenues.push_back(std::make_unique<Retenue>());
        return *m_retenues.back();
    }
    // Both workers held, on "a" (giving 1) and "b" (giving 2).
    std::array<Retenue *, 2> occuperLesTravailleurs()
    {
        const std::array<Retenue *, 2> occupes{&retenue(), &retenue()};
        TravailAvance::planifier(QStringLiteral("a"), occupes[0]->tache(1));
        TravailAvance::planifier(QStringLiteral("b"), occupes[1]->tache(2));
        return occupes;
    }
    std::vector<std::unique_ptr<Retenue>> m_retenues;
};

void TestTravailAvance::cleanup()
{
    for (auto &r : m_retenues)
        r->liberer();
    TravailAvance::arreter();
    m_retenues.clear();
}

void TestTravailAvance::resultatPrisUneFois()
{
    Retenue &r = retenue();
    r.liberer();
    TravailAvance::planifier(QStringLiteral("k"), r.tache(42));
    QVERIFY(r.commencee());
    QCOMPARE(valeur(TravailAvance::prendre(QStringLiteral("k"))), 42);
    QVERIFY(!TravailAvance::prendre(QStringLiteral("k")));
    QVERIFY(!TravailAvance::prendre<int>(QStringLiteral("k")));

    // Taken, the key is free for a new task.
    Retenue &encore = retenue();
    encore.liberer();
    TravailAvance::planifier(QStringLiteral("k"), encore.tache(43));
    QVERIFY(encore.commencee());
    QCOMPARE(valeur(TravailAvance::prendre(QStringLiteral("k"))), 43);
}

void TestTravailAvance::attendSiUnTravailleurLeFait()
{
    Retenue &r = retenue();
    TravailAvance::planifier(QStringLiteral("k"), r.tache(42));
    QVERIFY(r.commencee());
    std::promise<void> appel;
    auto pris = std::async(std::launch::async, [&appel] {
        appel.set_value();
        return TravailAvance::prendre<int>(QStringLiteral("k"));
    });
    appel.get_future().wait();
    // Still held by its worker: the asker has nothing to take yet.
    const auto avant = pris.wait_for(50ms);
    r.liberer();
    QCOMPARE(avant, std::future_status::timeout);
    QCOMPARE(pris.wait_for(k_delai), std::future_status::ready);
    const auto resultat = pris.get();
    QVERIFY(resultat);
    QCOMPARE(*resultat, 42);
}

void TestTravailAvance::retireSiPersonneNeLaCommencee()
{
    const auto occupes = occuperLesTravailleurs();
    for (Retenue *r : occupes)
        QVERIFY(r->commencee());
    const auto faite = std::make_shared<std::atomic<bool>>(false);
    TravailAvance::planifier(QStringLiteral("c"), [faite]() -> Resultat {
        *faite = true;
        return std::make_shared<int>(3);
    });
    QVERIFY(!TravailAvance::prendre(QStringLiteral("c")));

    // A task planned after it begins only once the workers went past it.
    Retenue &d = retenue();
    TravailAvance::planifier(QStringLiteral("d"), d.tache(4));
    for (Retenue *r : occupes)
        r->liberer();
    QVERIFY(d.commencee());
    d.liberer();
    TravailAvance::arreter();
    QVERIFY(!*faite);
}

void TestTravailAvance::cleInconnue()
{
    QVERIFY(!TravailAvance::prendre(QStringLiteral("jamais")));
    Retenue &r = retenue();
    r.liberer();
    TravailAvance::planifier(QStringLiteral("k"), r.tache(1));
    QVERIFY(r.commencee());
    QVERIFY(!TravailAvance::prendre(QStringLiteral("K")));
    QCOMPARE(valeur(TravailAvance::prendre(QStringLiteral("k"))), 1);
}

void TestTravailAvance::premiereTacheGardee()
{
    // Both workers busy: the first task of the key is still queued when the
    // second comes.
    const auto occupes = occuperLesTravailleurs();
    for (Retenue *r : occupes)
        QVERIFY(r->commencee());
    Retenue &premiere = retenue();
    TravailAvance::planifier(QStringLiteral("k"), premiere.tache(1));
    const auto seconde = std::make_shared<std::atomic<bool>>(false);
    TravailAvance::planifier(QStringLiteral("k"), [seconde]() -> Resultat {
        *seconde = true;
        return std::make_shared<int>(2);
    });
    for (Retenue *r : occupes)
        r->liberer();
    QVERIFY(premiere.commencee());
    premiere.liberer();
    QCOMPARE(valeur(TravailAvance::prendre(QStringLiteral("k"))), 1);
    TravailAvance::arreter();
    QVERIFY(!*seconde);
}

void TestTravailAvance::tacheEnEchec()
{
    Retenue &echec = retenue();
    echec.liberer();
    TravailAvance::planifier(QStringLiteral("echec"),
                             echec.tache([]() -> Resultat { throw std::runtime_error("illisible"); }));
    QVERIFY(echec.commencee());
    QVERIFY(!TravailAvance::prendre(QStringLiteral("echec")));
    // Both workers still take tasks, whichever of them met the failure.
    const auto occupes = occuperLesTravailleurs();
    for (Retenue *r : occupes)
        QVERIFY(r->commencee());
    for (Retenue *r : occupes)
        r->liberer();
    QCOMPARE(valeur(TravailAvance::prendre(QStringLiteral("a"))), 1);
    QCOMPARE(valeur(TravailAvance::prendre(QStringLiteral("b"))), 2);
}

void TestTravailAvance::arreterJetteLesResultats()
{
    Temoin::detruits = 0;
    Retenue &r = retenue();
    r.liberer();
    TravailAvance::planifier(QStringLiteral("k"), r.tache([] { return std::make_shared<Temoin>(); }));
    QVERIFY(r.commencee());
    TravailAvance::arreter();
    QCOMPARE(Temoin::detruits.load(), 1);
    // Results are let go where the program stops the workers, not on a worker.
    QCOMPARE(Temoin::ou, std::this_thread::get_id());
    QVERIFY(!TravailAvance::prendre(QStringLiteral("k")));

    // The same key again runs its new task on new workers.
    Retenue &encore = retenue();
    encore.liberer();
    TravailAvance::planifier(QStringLiteral("k"), encore.tache(7));
    QVERIFY(encore.commencee());
    QCOMPARE(valeur(TravailAvance::prendre(QStringLiteral("k"))), 7);
}

QTEST_GUILESS_MAIN(TestTravailAvance)
#include "tst_travailavance.moc"
