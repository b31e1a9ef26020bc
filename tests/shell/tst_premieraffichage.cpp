#include <QBackingStore>
#include <QtTest>

#include "core/Images.h"
#include "core/TravailAvance.h"
#include "shell/BoutonImage.h"
#include "shell/ImageDifferee.h"
#include "shell/PremierAffichage.h"

#include "TravailCommence.h"

// The first page made ready for its first paint while the other windows are
// built: its surface, and the pictures it shows, no others.
class TestPremierAffichage : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { TravailAvance::arreter(); }
    void surfaceEtImagesMontrees();
    void sansFenetre();
};

void TestPremierAffichage::surfaceEtImagesMontrees()
{
    const QString montree = QStringLiteral(":/images/aide.png");
    const QString cachee = QStringLiteral(":/images/app.png");
    const QString imageMontree = QStringLiteral(":/images/articulons.png");
    QWidget page;
    page.setObjectName(QStringLiteral("page"));
    page.resize(640, 480);
    auto *bouton = new BoutonImage(&page);
    bouton->setGeometry(10, 10, 40, 40);
    bouton->definirImageDifferee(montree);
    auto *enAttente = new BoutonImage(&page);
    enAttente->definirImageDifferee(cachee);
    enAttente->hide();
    auto *image = new ImageDifferee(imageMontree, &page);
    image->setGeometry(60, 10, 80, 80);

    PremierAffichage::preparer(&page);
    // The surface exists before the page is shown, at the page's size.
    QVERIFY(page.backingStore());
    QCOMPARE(page.backingStore()->size(), page.size());
    QVERIFY(page.backingStore()->paintDevice());
    PremierAffichage::attendre(&page);
    QVERIFY(toutEstCommence());

    // What the page shows was decoded ahead; a hidden control's picture waits
    // for its own showing.
    QVERIFY(TravailAvance::prendre(QStringLiteral("png:") + montree));
    QVERIFY(TravailAvance::prendre(QStringLiteral("png:") + imageMontree));
    QVERIFY(!TravailAvance::prendre(QStringLiteral("png:") + cachee));

    // Shown, the page paints into that surface as any other.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.backingStore()->size(), page.size());
    const QImage vue = page.grab().toImage();
    QCOMPARE(vue.pixelColor(30, 30), bouton->grab().toImage().pixelColor(20, 20));
}

void TestPremierAffichage::sansFenetre()
{
    PremierAffichage::preparer(nullptr);
    PremierAffichage::attendre(nullptr);
}

QTEST_MAIN(TestPremierAffichage)
#include "tst_premieraffichage.moc"
