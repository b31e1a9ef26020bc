// The 52 windows of the start: their order, their controls, their texts drawn letter by letter.
#include <QLabel>
#include <QtTest>

#include <array>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>

#include "Glyphes.h"
#include "ProgrammeTest.h"
#include "TravailCommence.h"
#include "app/Fenetres.h"
#include "core/TravailAvance.h"
#include "shell/BoutonImage.h"
#include "shell/Page.h"

class TestFenetres : public QObject
{
    Q_OBJECT
private slots:
    void listeDeCreationDansLOrdre_data();
    void listeDeCreationDansLOrdre();
    void chaqueFenetreTrouveSesControles();
    void aucuneLigatureSurLesPages();
    void travailAvanceArreteAvantLaDestruction();
};

void TestFenetres::listeDeCreationDansLOrdre_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("classe");
    // Places in the creation list, numbered from 1 as the lesson's design
    // numbers them: the main page first, page 31 third, the level-2 pages
    // before the level-1 ones that open them, the settings dialog 49th.
    QTest::newRow("1 main page") << 1 << "TFPagePrincipale";
    QTest::newRow("2 credits") << 2 << "TFApp";
    QTest::newRow("3 page 31") << 3 << "TFPagePrincipale2";
    QTest::newRow("12 words level 2") << 12 << "TFPageMots2";
    QTest::newRow("16 letter d") << 16 << "TFEcritureLettre2";
    QTest::newRow("17 letter D") << 17 << "TFEcritureLettre1";
    QTest::newRow("23 words level 1") << 23 << "TFPageMots1";
    QTest::newRow("28 ordered reading") << 28 << "TFLectureOrdreTNI";
    QTest::newRow("45 handwritten dictation") << 45 << "TFDicteeManuscriteMAM";
    QTest::newRow("49 settings") << 49 << "TFparam";
    QTest::newRow("52 last help") << 52 << "TFAIDEPage3Dictees";
}

void TestFenetres::listeDeCreationDansLOrdre()
{
    QFETCH(int, numero);
    const auto &liste = listeCreation();
    QCOMPARE(liste.size(), std::size_t(52));
    QSet<QString> noms;
    for (const auto &entree : liste)
        noms.insert(QLatin1String(entree.classe));
    QCOMPARE(noms.size(), 52);
    QTEST(QString::fromLatin1(liste[std::size_t(numero - 1)].classe), "classe");
}

void TestFenetres::chaqueFenetreTrouveSesControles()
{
    ProgrammeTest programme;
    programme.demarrer();
    QVERIFY(QFile::exists(QStringLiteral(":/layouts/TFPagePrincipale.json")));
    QVERIFY(QFile::exists(QStringLiteral(":/images/sortie.png")));
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *page = qobject_cast<Page *>(w)) {
            QVERIFY2(page->nomsManquants().isEmpty(),
                     qPrintable(page->classe() + QStringLiteral(": ") + page->nomsManquants().join(QStringLiteral(", "))));
            QVERIFY(page->PanelPage);
        }
    }
    QVERIFY2(programme.erreurs.isEmpty(), qPrintable(programme.erreurs.join(u'\n')));
}

// Every text of every page, present and to come, is drawn letter by letter.
void TestFenetres::aucuneLigatureSurLesPages()
{
    ProgrammeTest programme;
    programme.demarrer();
    const auto lettreParLettre = [](const QFont &police) { return glyphes(police, QStringLiteral("fin")) == 3; };
    int vus = 0;
    for (QWidget *fenetre : QApplication::topLevelWidgets()) {
        if (!qobject_cast<Fenetre *>(fenetre))
            continue;
        for (QLabel *l : fenetre->findChildren<QLabel *>()) {
            QVERIFY2(lettreParLettre(l->font()), qPrintable(fenetre->objectName() + u'.' + l->objectName()));
            ++vus;
        }
        for (BoutonImage *b : fenetre->findChildren<BoutonImage *>())
            QVERIFY2(lettreParLettre(b->policeLegende()), qPrintable(fenetre->objectName() + u'.' + b->objectName()));
    }
    QVERIFY(vus > 100);
}

// The work ahead writes into the windows (the main page's first paint is
// made ready in its own memory): at teardown a task a worker is on ends
// before the first window goes, and one still queued is dropped, never to
// run behind the destroyed windows.
void TestFenetres::travailAvanceArreteAvantLaDestruction()
{
    using namespace std::chrono_literals;
    // How long a held task waits to be let go before it ends by itself: the
    // teardown that waits for it waits this long; one that does not has
    // destroyed a window long before.
    static constexpr auto k_tenue = 1s;
    struct Tenue
    {
        std::promise<void> debut;
        std::promise<void> liberation;
        std::shared_future<void> libre = liberation.get_future().share();
    };
    const auto finies = std::make_shared<std::atomic<int>>(0);
    const auto enFileFaite = std::make_shared<std::atomic<bool>>(false);
    std::array<std::shared_ptr<Tenue>, 2> tenues{std::make_shared<Tenue>(), std::make_shared<Tenue>()};
    int finiesALaDestruction = -1;
    bool enFileFaiteALaDestruction = false;
    bool laissees = false;
    const auto laisserAller = [&] {
        if (!std::exchange(laissees, true))
            for (auto &t : tenues)
                t->liberation.set_value();
    };
    {
        ProgrammeTest programme;
        programme.demarrer();
        // Both workers held on a task each, a third task queued behind them.
        for (int i = 0; i < 2; ++i) {
            const std::shared_ptr<Tenue> t = tenues[std::size_t(i)];
            TravailAvance::planifier(QStringLiteral("tenue %1").arg(i), [t, finies]() -> TravailAvance::Resultat {
                t->debut.set_value();
                t->libre.wait_for(k_tenue);
                ++*finies;
                return {};
            });
        }
        for (auto &t : tenues)
            if (t->debut.get_future().wait_for(30s) != std::future_status::ready) {
                laisserAller();
                QFAIL("a worker did not begin its task");
            }
        TravailAvance::planifier(QStringLiteral("en file"), [enFileFaite]() -> TravailAvance::Resultat {
            *enFileFaite = true;
            return {};
        });
        // The first window that goes notes where the work stands, and lets
        // the held tasks go.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<Fenetre *>(w))
                connect(w, &QObject::destroyed, this, [&] {
                    if (finiesALaDestruction >= 0)
                        return;
                    finiesALaDestruction = *finies;
                    enFileFaiteALaDestruction = *enFileFaite;
                    laisserAller();
                });
    } // the program's teardown
    QCOMPARE(finiesALaDestruction, 2);
    QVERIFY(!enFileFaiteALaDestruction);
    // Workers started anew go past where the queued task stood: it is gone.
    QVERIFY(toutEstCommence());
    QVERIFY(!*enFileFaite);
}

QTEST_MAIN(TestFenetres)
#include "tst_fenetres.moc"
