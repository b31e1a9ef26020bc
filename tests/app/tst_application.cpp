#include <QtTest>

#include <atomic>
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
    QByteArray plateforme;
};
bool g_surveille = false;
QList<Environnement> g_auDemarrage;
// Threads started while watched that have ended: the environment is changed
// again only then.
std::atomic<int> g_finis{0};

struct Lancement
{
    void *(*travail)(void *);
    void *argument;
};

void *suivre(void *p)
{
    const Lancement lancement = *static_cast<Lancement *>(p);
    delete static_cast<Lancement *>(p);
    void *resultat = lancement.travail(lancement.argument);
    ++g_finis;
    return resultat;
}

// Variables set (an empty value: unset) for one case, then put back.
class EnvironnementDonne
{
public:
    EnvironnementDonne(std::initializer_list<std::pair<const char *, QByteArray>> valeurs)
    {
        for (const auto &[nom, valeur] : valeurs) {
            m_avant.append({nom, qgetenv(nom)});
            donner(nom, valeur);
        }
    }
    ~EnvironnementDonne()
    {
        for (const auto &[nom, valeur] : std::as_const(m_avant))
            donner(nom, valeur);
    }
    Q_DISABLE_COPY_MOVE(EnvironnementDonne)

private:
    static void donner(const char *nom, const QByteArray &valeur)
    {
        if (valeur.isEmpty())
            qunsetenv(nom);
        else
            qputenv(nom, valeur);
    }
    QList<std::pair<const char *, QByteArray>> m_avant;
};
} // namespace

// Every thread of this test starts here first. Another thread reads the
// environment as it likes, while a change to it may free what it reads: the
// environment must be complete before any other thread starts.
extern "C" int pthread_create(pthread_t *fil, const pthread_attr_t *attributs, void *(*travail)(void *),
                              void *argument) noexcept
{
    using Creer = int (*)(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *);
    static const auto creer = reinterpret_cast<Creer>(::dlsym(RTLD_NEXT, "pthread_create"));
    if (!g_surveille)
        return creer(fil, attributs, travail, argument);
    const auto valeur = [](const char *nom) { return QByteArray(std::getenv(nom)); };
    g_auDemarrage.append({valeur("QT_NO_FAST_MOVE"), valeur("QT_NO_FAST_SCROLL"), valeur("QT_QPA_PLATFORM")});
    auto *lancement = new Lancement{travail, argument};
    const int code = creer(fil, attributs, suivre, lancement);
    if (code != 0)
        delete lancement;
    return code;
}

class TestApplication : public QObject
{
    Q_OBJECT
private slots:
    void environnementAvantLesFils_data();
    void environnementAvantLesFils();
    void affichageInjoignable_data();
    void affichageInjoignable();
};

void TestApplication::environnementAvantLesFils_data()
{
    // The environment as the user gives it (an empty value: unset), and the
    // platform Qt must be asked for.
    QTest::addColumn<QByteArray>("plateformeDonnee");
    QTest::addColumn<QByteArray>("affichage");
    QTest::addColumn<QByteArray>("plateformeAttendue");
    // X11 where a display is named: there a second start can raise the
    // running copy.
    QTest::newRow("display named") << QByteArray() << QByteArray(":7") << QByteArray("xcb");
    QTest::newRow("the user's platform") << QByteArray("offscreen") << QByteArray(":7") << QByteArray("offscreen");
    QTest::newRow("no display: Qt's choice") << QByteArray() << QByteArray() << QByteArray();
}

void TestApplication::environnementAvantLesFils()
{
    QFETCH(QByteArray, plateformeDonnee);
    QFETCH(QByteArray, affichage);
    QFETCH(QByteArray, plateformeAttendue);
    const EnvironnementDonne environnement{{"QT_QPA_PLATFORM", plateformeDonnee},
                                           {"DISPLAY", affichage},
                                           {"QT_NO_FAST_MOVE", {}},
                                           {"QT_NO_FAST_SCROLL", {}}};
    g_auDemarrage.clear();
    g_finis = 0;
    g_surveille = true;
    preparerPlateforme();
    g_surveille = false;
    // The font thread reads the environment, which the next row changes.
    QTRY_COMPARE_WITH_TIMEOUT(int(g_finis), int(g_auDemarrage.size()), 30000);
    // The font configuration is read on a thread of its own...
    QVERIFY(!g_auDemarrage.isEmpty());
    // ... started once the environment is set.
    for (const Environnement &vu : std::as_const(g_auDemarrage)) {
        QCOMPARE(vu.fastMove, QByteArray("1"));
        QCOMPARE(vu.fastScroll, QByteArray("1"));
        QCOMPARE(vu.plateforme, plateformeAttendue);
    }
}

namespace {
// A display number where no X server listens: far above those that servers
// started with -displayfd take (the first free ones).
QByteArray affichageLibre()
{
    int numero = 4321;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(numero))
           || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(numero)))
        ++numero;
    return ':' + QByteArray::number(numero);
}
} // namespace

void TestApplication::affichageInjoignable_data()
{
    // The environment and Qt's options given, and what the one line must
    // name; nothing when Qt does not use X11, or may reach something else.
    QTest::addColumn<QByteArray>("plateforme");
    QTest::addColumn<QByteArray>("affichage");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArrayList>("options");
    QTest::addColumn<QByteArray>("nomme");
    const QByteArray libre = affichageLibre();
    QTest::newRow("nothing named") << QByteArray() << QByteArray() << QByteArray() << QByteArrayList()
                                   << QByteArray("DISPLAY");
    QTest::newRow("X11 asked, nothing named")
        << QByteArray("xcb") << QByteArray() << QByteArray() << QByteArrayList() << QByteArray("DISPLAY");
    QTest::newRow("X11 with its arguments") << QByteArray("xcb:x=1") << QByteArray() << QByteArray()
                                            << QByteArrayList() << QByteArray("DISPLAY");
    QTest::newRow("no server there") << QByteArray() << libre << QByteArray() << QByteArrayList() << libre;
    QTest::newRow("no server there, Wayland too")
        << QByteArray() << libre << QByteArray("wayland-0") << QByteArrayList() << libre;
    QTest::newRow("-display") << QByteArray() << QByteArray() << QByteArray()
                              << QByteArrayList{"-display", libre} << libre;
    QTest::newRow("--display over DISPLAY")
        << QByteArray() << QByteArray(":0") << QByteArray() << QByteArrayList{"--display", libre} << libre;
    // Not X11, or not X11 alone: Qt's business.
    QTest::newRow("offscreen") << QByteArray("offscreen") << libre << QByteArray() << QByteArrayList()
                               << QByteArray();
    QTest::newRow("-platform offscreen") << QByteArray() << libre << QByteArray()
                                         << QByteArrayList{"-platform", "offscreen"} << QByteArray();
    QTest::newRow("--platform over the environment")
        << QByteArray("xcb") << QByteArray() << QByteArray() << QByteArrayList{"--platform", "offscreen"}
        << QByteArray();
    QTest::newRow("a list of platforms")
        << QByteArray("xcb;offscreen") << libre << QByteArray() << QByteArrayList() << QByteArray();
    QTest::newRow("a Wayland session without X11")
        << QByteArray() << QByteArray() << QByteArray("wayland-0") << QByteArrayList() << QByteArray();
}

void TestApplication::affichageInjoignable()
{
    QFETCH(QByteArray, plateforme);
    QFETCH(QByteArray, affichage);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArrayList, options);
    QFETCH(QByteArray, nomme);
    const EnvironnementDonne environnement{{"QT_QPA_PLATFORM", plateforme},
                                           {"DISPLAY", affichage},
                                           {"WAYLAND_DISPLAY", wayland},
                                           {"XDG_SESSION_TYPE", {}}};
    QByteArrayList arguments{"lecon"};
    arguments += options;
    std::vector<char *> argv;
    for (QByteArray &a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const QByteArray ligne = ::affichageInjoignable(int(arguments.size()), argv.data());
    if (nomme.isEmpty()) {
        QCOMPARE(ligne, QByteArray());
        return;
    }
    QVERIFY2(ligne.startsWith("lecon : "), ligne.constData());
    QVERIFY2(ligne.contains(' ' + nomme + ' '), ligne.constData());
    QVERIFY2(!ligne.contains('\n'), ligne.constData());
}

QTEST_GUILESS_MAIN(TestApplication)
#include "tst_application.moc"
