// The wiring of a page's buttons: a click runs its handler in the receiver
// given, and a name the layout lacks is reported.
#include <QtTest>

#include "Outils.h"
#include "PageEssai.h"
#include "ProgrammeTest.h"

namespace {
class PageComptee : public PageEssai
{
public:
    using PageEssai::PageEssai;
    int clics = 0;
    void compter() { ++clics; }
};
} // namespace

class TestPage : public QObject
{
    Q_OBJECT
private slots:
    void brancher();
};

void TestPage::brancher()
{
    ProgrammeTest programme;
    PageComptee page(programme.services());
    page.FormCreate();
    page.show();

    page.brancher(QStringLiteral("btnTexte1"), &PageComptee::compter);
    int parLambda = 0;
    page.brancher(QStringLiteral("btnTexte2"), [&parLambda] { ++parLambda; });
    int parAutre = 0;
    auto autre = std::make_unique<QObject>();
    page.brancher(QStringLiteral("btnDictees"), autre.get(), [&parAutre] { ++parAutre; });
    QVERIFY(page.nomsManquants().isEmpty());

    cliquer(&page, QStringLiteral("btnTexte1"));
    cliquer(&page, QStringLiteral("btnTexte2"));
    cliquer(&page, QStringLiteral("btnDictees"));
    QCOMPARE(page.clics, 1);
    QCOMPARE(parLambda, 1);
    QCOMPARE(parAutre, 1);

    // The connection goes with its receiver.
    autre.reset();
    cliquer(&page, QStringLiteral("btnDictees"));
    QCOMPARE(parAutre, 1);

    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("has no control.*btnAbsent")));
    page.brancher(QStringLiteral("btnAbsent"), &PageComptee::compter);
    QCOMPARE(page.nomsManquants(), QStringList{QStringLiteral("btnAbsent")});
}

QTEST_MAIN(TestPage)
#include "tst_page.moc"
