/*
 * Checks that CaptureControle renders a hidden widget, whether never shown or shown and then
 * hidden, into an RGB32 image that includes its child. With -1 the image keeps the control's 40×30
 * size; a larger height pads it below with white, a smaller one crops it.
 */
#include "whiteboard/CaptureControle.h"

#include <QWidget>
#include <QtTest>

#include "Outils.h"

class TestCaptureControle : public QObject
{
    Q_OBJECT
private slots:
    void captureControle_data();
    void captureControle();
};

void TestCaptureControle::captureControle_data()
{
    QTest::addColumn<bool>("montreAvant");
    QTest::addColumn<int>("hauteur");
    QTest::addColumn<QSize>("taille");

    QTest::newRow("jamais montre") << false << -1 << QSize(40, 30);
    QTest::newRow("montre puis cache") << true << -1 << QSize(40, 30);
    QTest::newRow("plus haut que le controle") << false << 50 << QSize(40, 50);
    QTest::newRow("moins haut que le controle") << false << 20 << QSize(40, 20);
}

void TestCaptureControle::captureControle()
{
    QFETCH(bool, montreAvant);
    QFETCH(int, hauteur);
    QFETCH(QSize, taille);

    QWidget controle;
    // The control is 40×30 and filled 0xFF0000. Its child sits at (10,5), 12×8, filled 0x0000FF,
    // so it covers x 10 to 21 and y 5 to 12.
    controle.resize(40, 30);
    controle.setAutoFillBackground(true);
    QPalette fondBleu = controle.palette();
    fondBleu.setColor(QPalette::Window, versQColor(0xFF0000));
    controle.setPalette(fondBleu);
    auto *enfant = new QWidget(&controle);
    enfant->setGeometry(10, 5, 12, 8);
    enfant->setAutoFillBackground(true);
    QPalette fondRouge = enfant->palette();
    fondRouge.setColor(QPalette::Window, versQColor(0x0000FF));
    enfant->setPalette(fondRouge);
    if (montreAvant) {
        controle.show();
        QVERIFY(QTest::qWaitForWindowExposed(&controle));
        controle.hide();
    }
    QVERIFY(!controle.isVisible());

    const QImage image = CaptureControle(&controle, hauteur);

    QCOMPARE(image.format(), QImage::Format_RGB32);
    QCOMPARE(image.size(), taille);
    // (15,8) lies inside the child and (21,12) is its last pixel. (9,8) is just left of the child,
    // and (39,19) belongs to the control alone. At height 20, all four points still lie in the
    // image.
    QCOMPARE(couleurEn(image, {15, 8}), 0x0000FF);
    QCOMPARE(couleurEn(image, {21, 12}), 0x0000FF);
    QCOMPARE(couleurEn(image, {9, 8}), 0xFF0000);
    QCOMPARE(couleurEn(image, {39, 19}), 0xFF0000);
    // Rows past the control's 30 pixels, as with height 50, are white.
    if (taille.height() > 30)
        QCOMPARE(couleurEn(image, {20, 40}), 0xFFFFFF);
}

QTEST_MAIN(TestCaptureControle)
#include "tst_capturecontrole.moc"
