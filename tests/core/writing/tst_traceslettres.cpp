#include "core/writing/TraceurLettre.h"
#include "core/writing/TracesLettres.h"
#include "core/writing/VitessesTrace.h"

#include <QSet>
#include <QTest>

#include <array>

// One expected tick: dots hidden, dot shown, segment inked (or none), end.
struct PasAttendu
{
    int cache1 = 0;
    int cache2 = 0;
    int montre = 0;
    QPoint de;
    QPoint vers;
    bool encre = true;
    bool fin = false;
};
Q_DECLARE_METATYPE(PasAttendu)

// Where given ticks' segments end: tick number, point on the model.
using Reperes = QList<std::pair<int, QPoint>>;
Q_DECLARE_METATYPE(const LettreTrace *)

namespace {

// Small paths worked by hand; the model lies at (0, 0) so centres are
// Left + 5, Top + 5. The table is deliberately out of order: the number, not
// the place in the table, sets the order of the path.
constexpr std::array<PointTrace, 3> kTroisPoints{{{2, 20, 0}, {1, 0, 0}, {3, 40, 0}}};
const LettreTrace kLettreTrois{"trois", kTroisPoints, QPoint(0, 0)};

constexpr std::array<PointTrace, 4> kQuatreAvecLevee{{
    {1, 0, 0}, {2, 10, 0, 11, 11, 1}, {3, 0, 30}, {4, 10, 30}}};
const LettreTrace kLettreLevee{"levée", kQuatreAvecLevee, QPoint(0, 0)};

PasAttendu fin(int a, int b)
{
    PasAttendu p;
    p.cache1 = a;
    p.cache2 = b;
    p.encre = false;
    p.fin = true;
    return p;
}

} // namespace

class TestTracesLettres : public QObject
{
    Q_OBJECT

private slots:
    void tables_data();
    void tables();
    void centres_data();
    void centres();
    void pas_data();
    void pas();
    void traceComplet_data();
    void traceComplet();
    void ecrireRepartDuDebut();
    void vitessesHorsListe_data();
    void vitessesHorsListe();
};

void TestTracesLettres::tables_data()
{
    QTest::addColumn<const LettreTrace *>("lettre");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QList<int>>("levees");
    QTest::addColumn<QList<int>>("larges");
    QTest::addColumn<QPoint>("modele");
    QTest::addColumn<QList<int>>("images");

    QTest::newRow("D majuscule") << &lettreDMajuscule() << 88 << QList<int>{} << QList<int>{3, 4}
                                 << QPoint(9, 11) << QList<int>{0, 1, 2};
    QTest::newRow("d minuscule") << &lettreDMinuscule() << 51 << QList<int>{24} << QList<int>{}
                                 << QPoint(7, 10) << QList<int>{3, 4, 5};
}

void TestTracesLettres::tables()
{
    QFETCH(const LettreTrace *, lettre);
    QFETCH(int, nombre);
    QFETCH(QList<int>, levees);
    QFETCH(QList<int>, larges);
    QFETCH(QPoint, modele);
    QFETCH(QList<int>, images);

    QCOMPARE(static_cast<int>(lettre->points.size()), nombre);
    QCOMPARE(lettre->origineModele, modele);
    QCOMPARE((QList<int>{lettre->imageModele, lettre->imageEntrainement, lettre->imageTerminee}),
             images);

    // Numbered 1..N without a gap or a repeat.
    QSet<int> vus;
    QList<int> leveesTrouvees;
    QList<int> largesTrouves;
    for (const PointTrace &p : lettre->points) {
        QVERIFY2(p.numero >= 1 && p.numero <= nombre, qPrintable(QString::number(p.numero)));
        QVERIFY(!vus.contains(p.numero));
        vus.insert(p.numero);
        QCOMPARE(p.hauteur, 11);
        QVERIFY(p.tag == 0 || p.tag == 1);
    }
    for (int k = 1; k <= nombre; ++k) {
        const PointTrace *p = pointNumero(*lettre, k);
        QVERIFY(p);
        QCOMPARE(p->numero, k);
        if (p->leveCrayon())
            leveesTrouvees << k;
        if (p->largeur != 11)
            largesTrouves << k;
    }
    QCOMPARE(leveesTrouvees, levees);
    QCOMPARE(largesTrouves, larges);
    for (int k : larges)
        QCOMPARE(pointNumero(*lettre, k)->largeur, 13);
    QVERIFY(!pointNumero(*lettre, 0));
    QVERIFY(!pointNumero(*lettre, nombre + 1));

    // What the tracing relies on: two dots at least, and no lift at the end.
    QVERIFY(nombre >= 2);
    QVERIFY(!pointNumero(*lettre, nombre)->leveCrayon());
}

void TestTracesLettres::centres_data()
{
    QTest::addColumn<const LettreTrace *>("lettre");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QPoint>("centre");

    const LettreTrace *D = &lettreDMajuscule();
    const LettreTrace *d = &lettreDMinuscule();
    QTest::newRow("D premier") << D << 1 << QPoint(94, 74);
    QTest::newRow("D dernier") << D << 88 << QPoint(52, 110);
    // 90 + 13 div 2 - 9 = 87, one right of an 11-pixel dot at the same Left.
    QTest::newRow("D 3 large") << D << 3 << QPoint(87, 89);
    QTest::newRow("D 4 large") << D << 4 << QPoint(87, 96);
    QTest::newRow("D 5 étroit") << D << 5 << QPoint(86, 102);
    QTest::newRow("d premier") << d << 1 << QPoint(93, 172);
    QTest::newRow("d levée") << d << 24 << QPoint(99, 178);
    QTest::newRow("d haut de hampe") << d << 25 << QPoint(102, 117);
    QTest::newRow("d dernier") << d << 51 << QPoint(136, 190);
    QTest::newRow("numéro absent") << d << 52 << QPoint();
}

void TestTracesLettres::centres()
{
    QFETCH(const LettreTrace *, lettre);
    QFETCH(int, numero);
    QFETCH(QPoint, centre);
    QCOMPARE(centreSurModele(*lettre, numero), centre);
}

void TestTracesLettres::pas_data()
{
    QTest::addColumn<const LettreTrace *>("lettre");
    QTest::addColumn<QList<PasAttendu>>("attendus");

    // Centres (5, 5), (25, 5), (45, 5).
    QTest::newRow("trois points") << &kLettreTrois << QList<PasAttendu>{
        {0, 0, 1, {5, 5}, {5, 5}},
        {1, 0, 2, {5, 5}, {25, 5}},
        {0, 0, 3, {25, 5}, {45, 5}}, // last dot: dot 2 stays visible beside it
        fin(2, 3),
        fin(2, 3), // a stray tick after the end ends again, nothing more
    };
    // Centres (5, 5), (15, 5) lifting, (5, 35), (15, 35).
    QTest::newRow("levée au point 2") << &kLettreLevee << QList<PasAttendu>{
        {0, 0, 1, {5, 5}, {5, 5}},
        {1, 0, 2, {5, 5}, {15, 5}},
        {2, 0, 3, {5, 35}, {5, 35}}, // the pen went to dot 3 without ink
        {0, 0, 4, {5, 35}, {15, 35}},
        fin(3, 4),
    };
}

void TestTracesLettres::pas()
{
    QFETCH(const LettreTrace *, lettre);
    QFETCH(QList<PasAttendu>, attendus);

    TraceurLettre traceur(*lettre);
    for (qsizetype n = 0; n < attendus.size(); ++n) {
        const PasAttendu &a = attendus[n];
        const PasTrace p = traceur.pas();
        const QByteArray ou = "tick " + QByteArray::number(n + 1);
        QVERIFY2(p.fin == a.fin, ou);
        QVERIFY2(p.aCacher[0] == a.cache1 && p.aCacher[1] == a.cache2, ou);
        QVERIFY2(p.aMontrer == a.montre, ou);
        QVERIFY2(p.encre == a.encre, ou);
        if (a.encre) {
            QVERIFY2(p.de == a.de, ou);
            QVERIFY2(p.vers == a.vers, ou);
        }
        QVERIFY2(!traceur.leverCrayon(), ou); // never pending between ticks
    }
}

void TestTracesLettres::traceComplet_data()
{
    QTest::addColumn<const LettreTrace *>("lettre");
    QTest::addColumn<int>("points");
    QTest::addColumn<QList<int>>("sansEncreVers"); // ticks whose segment starts afresh
    QTest::addColumn<Reperes>("reperes"); // where tick k's segment ends

    // Centres worked by hand from the dots' Left, Top and width: first, the
    // two wide dots, last; the d's lift from dot 24 to the stem's top.
    QTest::newRow("D majuscule") << &lettreDMajuscule() << 88 << QList<int>{1}
                                 << Reperes{
                                        {1, {94, 74}}, {3, {87, 89}}, {4, {87, 96}}, {88, {52, 110}}};
    QTest::newRow("d minuscule") << &lettreDMinuscule() << 51 << QList<int>{1, 25}
                                 << Reperes{
                                        {1, {93, 172}}, {24, {99, 178}}, {25, {102, 117}}, {51, {136, 190}}};
}

// Runs a whole tracing as the page shows it: N + 1 ticks, one dot visible at
// a time, two at the last dot, none after the end; tick k reaches dot k; the
// ink is continuous except after a lift.
void TestTracesLettres::traceComplet()
{
    QFETCH(const LettreTrace *, lettre);
    QFETCH(int, points);
    QFETCH(QList<int>, sansEncreVers);
    QFETCH(Reperes, reperes);

    TraceurLettre traceur(*lettre);
    QCOMPARE(traceur.nbPointsTrace(), points);
    QSet<int> visibles;
    QPoint derniere;
    QList<int> departs;
    Reperes vus;
    int tick = 0;
    for (;;) {
        const PasTrace p = traceur.pas();
        ++tick;
        QVERIFY(tick <= points + 1);
        for (int k : p.aCacher)
            visibles.remove(k);
        if (p.fin)
            break;
        QCOMPARE(p.aMontrer, tick);
        visibles.insert(p.aMontrer);
        for (const auto &[k, centre] : reperes)
            if (k == tick)
                vus.append({tick, p.vers});
        if (tick == 1 || p.de != derniere || p.de == p.vers)
            departs << tick;
        derniere = p.vers;
        if (tick == points)
            QCOMPARE(visibles, (QSet<int>{points - 1, points}));
        else
            QCOMPARE(visibles, QSet<int>{tick});
    }
    QCOMPARE(tick, points + 1);
    QVERIFY(visibles.isEmpty());
    QVERIFY(traceur.termine());
    QCOMPARE(departs, sansEncreVers);
    QCOMPARE(vus, reperes);
}

void TestTracesLettres::ecrireRepartDuDebut()
{
    TraceurLettre traceur(lettreDMinuscule());
    for (int i = 0; i < 30; ++i)
        traceur.pas();
    QCOMPARE(traceur.pointCourant(), 31);
    traceur.ecrire();
    QCOMPARE(traceur.pointCourant(), 1);
    QCOMPARE(traceur.nbPointsTrace(), 51);
    QCOMPARE(traceur.positionPlume(), QPoint(93, 172));
    QVERIFY(!traceur.leverCrayon());
    const PasTrace p = traceur.pas();
    QCOMPARE(p.de, QPoint(93, 172));
    QCOMPARE(p.vers, QPoint(93, 172));
}

// The speeds themselves are checked through the page's list; here only what
// the list can hand over besides them.
void TestTracesLettres::vitessesHorsListe_data()
{
    QTest::addColumn<int>("index");

    QTest::newRow("aucun choix") << -1;
    QTest::newRow("après la dernière") << 5;
}

void TestTracesLettres::vitessesHorsListe()
{
    QFETCH(int, index);
    QVERIFY(!intervalleVitesse(index).has_value());
}

QTEST_APPLESS_MAIN(TestTracesLettres)
#include "tst_traceslettres.moc"
