#include <QtTest>

#include <cstdlib>
#include <dlfcn.h>
#include <pthread.h>

#include "shell/Application.h"

namespace {
// What the environment held each time a thread was started, while watched.
struct Environnement
{
    QByteArray fastMove;
    QByteArray fastScroll;
};
bool g_surveille = false;
QList<Environnement> g_auDemarrage;
} // namespace

// Every thread of this test starts here first. Another thread reads the
// environment as it likes, while a change to it may free what it reads: the
// environment must be complete before any other thread starts.
extern "C" int pthread_create(pthread_t *fil, const pthread_attr_t *attributs, void *(*travail)(void *),
                              void *argument) noexcept
{
    using Creer = int (*)(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *);
    static const auto creer = reinterpret_cast<Creer>(::dlsym(RTLD_NEXT, "pthread_create"));
    if (g_surveille) {
        const auto valeur = [](const char *nom) { return QByteArray(std::getenv(nom)); };
        g_auDemarrage.append({valeur("QT_NO_FAST_MOVE"), valeur("QT_NO_FAST_SCROLL")});
    }
    return creer(fil, attributs, travail, argument);
}

class TestApplication : public QObject
{
    Q_OBJECT
private slots:
    void environnementAvantLesFils();
};

void TestApplication::environnementAvantLesFils()
{
    qunsetenv("QT_NO_FAST_MOVE");
    qunsetenv("QT_NO_FAST_SCROLL");
    g_surveille = true;
    preparerPlateforme();
    g_surveille = false;
    // The font configuration is read on a thread of its own...
    QVERIFY(!g_auDemarrage.isEmpty());
    // ... started once the environment is set.
    for (const Environnement &vu : std::as_const(g_auDemarrage)) {
        QCOMPARE(vu.fastMove, QByteArray("1"));
        QCOMPARE(vu.fastScroll, QByteArray("1"));
    }
}

QTEST_GUILESS_MAIN(TestApplication)
#include "tst_application.moc"
