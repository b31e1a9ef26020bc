/*
 * Checks the lesson's random generator and shuffle against fixed seeds. It covers each draw's
 * value and the seed left after it, the number of exchanges a shuffle makes and the indices it
 * reports, the final order for known seeds, and that an empty list draws nothing. The last case
 * uses the overload without a generator and checks only the count and that the items are kept.
 */
#include "core/reading/GenerateurAleatoire.h"
#include "core/reading/Hasard.h"

#include <QTest>

#include <utility>

using Echange = std::pair<qsizetype, qsizetype>;

class TestHasard : public QObject
{
    Q_OBJECT

private slots:
    void tirages_data();
    void tirages();
    void melangerCompteEtEchanges_data();
    void melangerCompteEtEchanges();
    void melangerOrdreConnu_data();
    void melangerOrdreConnu();
    void melangerListeVide();
    void melangerDepuisHorloge();
};

void TestHasard::tirages_data()
{
    QTest::addColumn<quint32>("graine");
    QTest::addColumn<QList<quint32>>("bornes");
    QTest::addColumn<QList<quint32>>("tirages");
    QTest::addColumn<quint32>("graineFinale");

    // Seed 0: seeds 1, then 134775814 (1 × 134775813 + 1);
    // 10 × 1 >> 32 = 0 and 100 × 134775814 = 13477581400 >> 32 = 3.
    QTest::newRow("graine 0") << 0u << QList<quint32>{10, 100, 1000, 6}
                              << QList<quint32>{0, 3, 861, 1} << 870078620u;
    QTest::newRow("graine 1") << 1u << QList<quint32>{10, 100, 1000, 6}
                              << QList<quint32>{0, 86, 202, 1} << 1172187917u;
    QTest::newRow("graine 12345") << 12345u << QList<quint32>{10, 100, 1000, 6}
                                  << QList<quint32>{3, 28, 79, 3} << 2377737157u;
    // The product and the seed both wrap at 2^32: seed 2^32 - 1 gives
    // 2^32 - 134775812 = 4160191484 first.
    QTest::newRow("graine maximale") << 0xFFFFFFFFu << QList<quint32>{10, 100, 1000, 0xFFFFFFFFu}
                                     << QList<quint32>{9, 20, 519, 567969322} << 567969323u;
    // Both draws with bound 0 give 0, yet each still moves the seed: 0 → 1 → 134775814.
    QTest::newRow("borne nulle") << 0u << QList<quint32>{0, 0} << QList<quint32>{0, 0}
                                 << 134775814u;
}

void TestHasard::tirages()
{
    QFETCH(quint32, graine);
    QFETCH(QList<quint32>, bornes);
    QFETCH(QList<quint32>, tirages);
    QFETCH(quint32, graineFinale);

    GenerateurAleatoire generateur(graine);
    QList<quint32> obtenus;
    // All bounds are drawn in turn from one generator, so each value depends on the draws before
    // it.
    for (const quint32 borne : bornes)
        obtenus.append(generateur.suivant(borne));
    QCOMPARE(obtenus, tirages);
    QCOMPARE(generateur.graine(), graineFinale);
}

void TestHasard::melangerCompteEtEchanges_data()
{
    QTest::addColumn<int>("nombre");
    QTest::newRow("1 item") << 1;
    QTest::newRow("2 items") << 2;
    QTest::newRow("7 items") << 7;
    QTest::newRow("40 items") << 40;
}

void TestHasard::melangerCompteEtEchanges()
{
    QFETCH(int, nombre);

    QStringList liste;
    for (int i = 0; i < nombre; ++i)
        liste.append(QStringLiteral("item %1").arg(i));
    const QStringList avant = liste;

    GenerateurAleatoire generateur(424242);
    int vus = 0;
    // The callback is called once per exchange with its two indices; here it checks both stay
    // inside the list.
    const int echanges = Melanger(liste, generateur, [&](qsizetype i, qsizetype j) {
        ++vus;
        QVERIFY(i >= 0 && i < nombre && j >= 0 && j < nombre);
    });

    // The shuffle makes twice as many exchanges as there are items, so 40 items give 80. Its
    // return value must equal the number of callbacks.
    QCOMPARE(echanges, 2 * nombre);
    QCOMPARE(vus, 2 * nombre);
    // Sorting both copies checks that the shuffle only permutes, with nothing lost or duplicated.
    QStringList trieAvant = avant;
    QStringList trieApres = liste;
    trieAvant.sort();
    trieApres.sort();
    QCOMPARE(trieApres, trieAvant);
}

void TestHasard::melangerOrdreConnu_data()
{
    QTest::addColumn<quint32>("graine");
    QTest::addColumn<QStringList>("ordre");

    // Worked out from the draws: seed 1 exchanges (0,4) (1,1) (3,1) (0,1)
    // (2,0) (2,0) (4,0) (1,4) (1,3) (1,3).
    QTest::newRow("graine 1") << 1u << QStringList{"a", "d", "c", "b", "e"};
    // For this seed only the final order is given; exchanges are compared for seed 1 alone.
    QTest::newRow("graine 12345") << 12345u << QStringList{"e", "b", "c", "d", "a"};
}

void TestHasard::melangerOrdreConnu()
{
    QFETCH(quint32, graine);
    QFETCH(QStringList, ordre);

    QStringList liste{"a", "b", "c", "d", "e"};
    GenerateurAleatoire generateur(graine);
    QList<Echange> vus;
    // Five items give 2 × 5 = 10 exchanges.
    QCOMPARE(Melanger(liste, generateur, [&](qsizetype i, qsizetype j) { vus.append({i, j}); }), 10);
    QCOMPARE(liste, ordre);
    // An exchange may name one index twice, as (1,1), which leaves the list as it was.
    if (graine == 1)
        QCOMPARE(vus, (QList<Echange>{{0, 4}, {1, 1}, {3, 1}, {0, 1}, {2, 0}, {2, 0}, {4, 0}, {1, 4}, {1, 3}, {1, 3}}));
}

void TestHasard::melangerListeVide()
{
    QStringList liste;
    GenerateurAleatoire generateur(99);
    QCOMPARE(Melanger(liste, generateur), 0);
    QVERIFY(liste.isEmpty());
    // Zero items give zero exchanges and no draw, so the seed stays at 99.
    QCOMPARE(generateur.graine(), 99u); // nothing drawn
}

void TestHasard::melangerDepuisHorloge()
{
    QStringList liste{"la", "le", "li", "lo", "lu", "ly"};
    QStringList trie = liste;
    // Without a generator the order is not predictable here, so only the count, 2 × 6 = 12, and
    // the set of items are checked.
    QCOMPARE(Melanger(liste), 12);
    liste.sort();
    QCOMPARE(liste, trie);
}

QTEST_GUILESS_MAIN(TestHasard)
#include "tst_hasard.moc"
