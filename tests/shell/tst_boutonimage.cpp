#include "shell/BoutonImage.h"

#include <QEnterEvent>
#include <QtTest>

#include "Outils.h"

// The picture button's face: its normal colour, and its hot colour while the
// mouse is over it.
class TestBoutonImage : public QObject
{
    Q_OBJECT

private slots:
    void couleurChaudeSousLaSouris_data();
    void couleurChaudeSousLaSouris();
};

void TestBoutonImage::couleurChaudeSousLaSouris_data()
{
    QTest::addColumn<TCouleur>("normale");
    QTest::addColumn<TCouleur>("chaude");
    QTest::addColumn<QColor>("vueNormale");
    QTest::addColumn<QColor>("vueChaude");
    // White buttons turn very light cyan ($00FFFFF0: red 240) under the mouse.
    QTest::newRow("blanc") << TCouleur(0x00FFFFFF) << TCouleur(0x00FFFFF0) << QColor(255, 255, 255)
                           << QColor(240, 255, 255);
    QTest::newRow("vert") << TCouleur(0x00008000) << TCouleur(0x0000800A) << QColor(0, 128, 0) << QColor(10, 128, 0);
}

void TestBoutonImage::couleurChaudeSousLaSouris()
{
    QFETCH(TCouleur, normale);
    QFETCH(TCouleur, chaude);
    QFETCH(QColor, vueNormale);
    QFETCH(QColor, vueChaude);
    QWidget fenetre;
    fenetre.resize(100, 60);
    auto *b = new BoutonImage(&fenetre);
    b->setGeometry(10, 10, 75, 40);
    b->definirCouleurs(normale, chaude);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    const QPoint milieu(37, 20);
    QCOMPARE(b->grab().toImage().pixelColor(milieu), vueNormale);

    QEnterEvent entree(QPointF(milieu), QPointF(b->mapTo(&fenetre, milieu)), QPointF(b->mapToGlobal(milieu)));
    QApplication::sendEvent(b, &entree);
    QCOMPARE(b->grab().toImage().pixelColor(milieu), vueChaude);

    QEvent sortie(QEvent::Leave);
    QApplication::sendEvent(b, &sortie);
    QCOMPARE(b->grab().toImage().pixelColor(milieu), vueNormale);
}

QTEST_MAIN(TestBoutonImage)
#include "tst_boutonimage.moc"
