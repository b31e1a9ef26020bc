// The dimmed cover of a page under a dialog.
#include <QFrame>
#include <QtTest>

#include "ProgrammeTest.h"
#include "shell/DisableForm.h"
#include "shell/Page.h"
#include "shell/Services.h"

class TestDisableForm : public QObject
{
    Q_OBJECT
private slots:
    void couvertureAssombrieAMoitie();
};

// The cover of a dimmed dialog: the page's picture, every colour byte halved
// (ties to even), laid over the whole page in front of everything.
void TestDisableForm::couvertureAssombrieAMoitie()
{
    ProgrammeTest programme;
    programme.services().Decalage = QPoint(300, 200);
    Page page(programme.services(), QStringLiteral("TFPagePrincipale2"));
    page.FormCreate();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QPoint fond(100, 100), panneau(700, 210); // the panel at 300, 200 is white there
    QTRY_COMPARE(page.grab().toImage().pixelColor(fond), QColor(0, 128, 0));
    QTRY_COMPARE(page.grab().toImage().pixelColor(panneau), QColor(255, 255, 255));

    DisableForm(&page, 50);
    DisableForm(&page, 50); // a covered window is not covered twice
    const auto couvertures = page.findChildren<QFrame *>(QStringLiteral("DisableFrame"), Qt::FindDirectChildrenOnly);
    QCOMPARE(couvertures.size(), 1);
    QCOMPARE(couvertures[0]->geometry(), page.rect());
    QVERIFY(couvertures[0]->isVisible());
    for (QPoint p : {fond, panneau, QPoint(0, 0)}) {
        QWidget *devant = page.childAt(p);
        QVERIFY(devant == couvertures[0] || couvertures[0]->isAncestorOf(devant));
    }
    // What the page shows now: green 128 gives 64, white 255 gives 128.
    const QImage vue = page.grab().toImage();
    QCOMPARE(vue.pixelColor(fond), QColor(0, 64, 0));
    QCOMPARE(vue.pixelColor(panneau), QColor(128, 128, 128));

    EnableForm(&page);
    QVERIFY(!page.findChild<QFrame *>(QStringLiteral("DisableFrame")));
    QCOMPARE(page.grab().toImage().pixelColor(fond), QColor(0, 128, 0));
}

QTEST_MAIN(TestDisableForm)
#include "tst_disableform.moc"
