// The page timer: a start while running keeps the count, a new interval restarts it, a zero interval never fires.
// Each check rests on what the timer did (its starts, which of two timers
// fired first), never on the time a busy machine took between two lines.
#include <QtTest>

#include "shell/Minuteur.h"

class TestMinuteur : public QObject
{
    Q_OBJECT
private slots:
    void minuteurRedemarreSurNouvelIntervalleSeulement_data();
    void minuteurRedemarreSurNouvelIntervalleSeulement();
    void minuteurIntervalleNulNeDeclenchePas();
};

namespace {
// A plain timer, as precise as the page timer, that fires once.
void armerTemoin(QTimer &temoin, int ms)
{
    temoin.setTimerType(Qt::PreciseTimer);
    temoin.setSingleShot(true);
    temoin.start(ms);
}
} // namespace

void TestMinuteur::minuteurRedemarreSurNouvelIntervalleSeulement_data()
{
    QTest::addColumn<int>("intervalle"); // given after the start; 0: a second start instead
    QTest::addColumn<int>("departs");
    QTest::addColumn<QStringList>("ordre");
    const QStringList garde{QStringLiteral("minuteur"), QStringLiteral("témoin")};
    const QStringList relance{QStringLiteral("témoin"), QStringLiteral("minuteur")};
    QTest::newRow("second start") << 0 << 1 << garde;
    QTest::newRow("same interval") << 400 << 1 << garde;
    QTest::newRow("new interval") << 600 << 2 << relance;
}

void TestMinuteur::minuteurRedemarreSurNouvelIntervalleSeulement()
{
    QFETCH(int, intervalle);
    QFETCH(int, departs);
    QFETCH(QStringList, ordre);
    Minuteur m(nullptr, 400);
    QTimer temoin;
    QStringList vu;
    connect(&m, &Minuteur::declenche, this, [&] {
        vu << QStringLiteral("minuteur");
        m.arreter();
    });
    connect(&temoin, &QTimer::timeout, this, [&] { vu << QStringLiteral("témoin"); });
    m.demarrer();
    QCOMPARE(m.departs(), 1);
    // Started after the timer with the same time: it fires after it, unless
    // what follows restarts the timer's count.
    armerTemoin(temoin, 400);
    if (intervalle == 0)
        m.demarrer();
    else
        m.definirIntervalle(intervalle);
    QVERIFY(m.estActif());
    QCOMPARE(m.intervalle(), intervalle == 0 ? 400 : intervalle);
    QCOMPARE(m.departs(), departs);
    QTRY_COMPARE(vu.size(), 2);
    QCOMPARE(vu, ordre);
    // A stopped timer cannot be made to fire.
    QSignalSpy declenchements(&m, &Minuteur::declenche);
    m.arreter();
    m.declencher();
    QCOMPARE(declenchements.count(), 0);
}

void TestMinuteur::minuteurIntervalleNulNeDeclenchePas()
{
    Minuteur m(nullptr, 0);
    QSignalSpy declenchements(&m, &Minuteur::declenche);
    m.demarrer();
    QVERIFY(m.estActif());
    QCOMPARE(m.tempsRestant(), -1);
    QCOMPARE(m.departs(), 0);
    // A zero-time timer started after it has fired: the page timer, had it
    // been counting, would have fired before it.
    QTimer temoin;
    QSignalSpy temoinDeclenche(&temoin, &QTimer::timeout);
    armerTemoin(temoin, 0);
    QTRY_COMPARE(temoinDeclenche.count(), 1);
    QCOMPARE(declenchements.count(), 0);
    m.definirIntervalle(10);
    QTRY_VERIFY(declenchements.count() > 0);
}

QTEST_MAIN(TestMinuteur)
#include "tst_minuteur.moc"
