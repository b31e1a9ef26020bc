// The page timer: a start while running keeps the count, a new interval restarts it, a zero interval never fires.
#include <QtTest>

#include "shell/Minuteur.h"

class TestMinuteur : public QObject
{
    Q_OBJECT
private slots:
    void minuteurNeRedemarrePasSiActif();
    void minuteurNouvelIntervalleRedemarre();
    void minuteurIntervalleNulNeDeclenchePas();
};

void TestMinuteur::minuteurNeRedemarrePasSiActif()
{
    Minuteur m(nullptr, 400);
    m.demarrer();
    // Some of the count has gone, however busy the machine.
    QTRY_VERIFY(m.tempsRestant() <= 300);
    m.demarrer();
    QVERIFY(m.estActif());
    QVERIFY2(m.tempsRestant() <= 300, "a second start must not restart the count");
}

void TestMinuteur::minuteurNouvelIntervalleRedemarre()
{
    Minuteur m(nullptr, 400);
    m.demarrer();
    QTRY_VERIFY(m.tempsRestant() <= 300);
    m.definirIntervalle(400); // the same value changes nothing
    QVERIFY(m.tempsRestant() <= 300);
    m.definirIntervalle(1000);
    QVERIFY(m.tempsRestant() > 900);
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
    QTest::qWait(30);
    QCOMPARE(declenchements.count(), 0);
    m.definirIntervalle(10);
    QTRY_VERIFY(declenchements.count() > 0);
}

QTEST_MAIN(TestMinuteur)
#include "tst_minuteur.moc"
