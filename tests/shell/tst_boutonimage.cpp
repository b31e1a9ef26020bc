#include "shell/BoutonImage.h"

#include <QEnterEvent>
#include <QtTest>

#include "Outils.h"

namespace {

// A button at `geometrie` in a window that holds it with a margin, shown.
BoutonImage *boutonDans(QWidget &fenetre, const QRect &geometrie)
{
    fenetre.resize(geometrie.right() + 16, geometrie.bottom() + 11);
    auto *b = new BoutonImage(&fenetre);
    b->setGeometry(geometrie);
    fenetre.show();
    return b;
}

void entrer(BoutonImage *b, QPoint p)
{
    QEnterEvent entree(QPointF(p), QPointF(b->mapTo(b->window(), p)), QPointF(b->mapToGlobal(p)));
    QApplication::sendEvent(b, &entree);
}

} // namespace

// The picture button's face: its normal colour, and its hot colour while the
// mouse is over it.
class TestBoutonImage : public QObject
{
    Q_OBJECT

private slots:
    void couleurChaudeSousLaSouris_data();
    void couleurChaudeSousLaSouris();
    void coteDeLImage_data();
    void coteDeLImage();
    void transparent();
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
    BoutonImage *b = boutonDans(fenetre, QRect(10, 10, 75, 40));
    b->definirCouleurs(normale, chaude);
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    const QPoint milieu(37, 20);
    QCOMPARE(b->grab().toImage().pixelColor(milieu), vueNormale);

    entrer(b, milieu);
    QCOMPARE(b->grab().toImage().pixelColor(milieu), vueChaude);

    QEvent sortie(QEvent::Leave);
    QApplication::sendEvent(b, &sortie);
    QCOMPARE(b->grab().toImage().pixelColor(milieu), vueNormale);
}

void TestBoutonImage::coteDeLImage_data()
{
    QTest::addColumn<bool>("aDroite");
    QTest::addColumn<int>("xImage");
    QTest::addColumn<int>("xAutreCote");
    // A 32-pixel picture three pixels inside a 120-pixel button.
    QTest::newRow("à gauche, par défaut") << false << 3 + 16 << 120 - 3 - 16;
    QTest::newRow("à droite") << true << 120 - 3 - 16 << 3 + 16;
}

void TestBoutonImage::coteDeLImage()
{
    QFETCH(bool, aDroite);
    QFETCH(int, xImage);
    QFETCH(int, xAutreCote);
    QWidget fenetre;
    BoutonImage *b = boutonDans(fenetre, QRect(10, 10, 120, 40));
    QPixmap rouge(32, 32);
    rouge.fill(Qt::red);
    b->definirImage(rouge);
    b->setText(QStringLiteral("mot(s)\nsuivant(s)"));
    if (aDroite)
        b->definirCoteImage(BoutonImage::CoteImage::Droite);
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    const QImage vue = b->grab().toImage();
    QCOMPARE(vue.pixelColor(xImage, 20), QColor(Qt::red));
    QVERIFY(vue.pixelColor(xAutreCote, 20) != QColor(Qt::red));
    QCOMPARE(b->rectImage().center().x(), xImage - 1);
    // The caption keeps to the other side of the picture.
    if (aDroite)
        QVERIFY(b->rectLegende().right() < b->rectImage().left());
    else
        QVERIFY(b->rectLegende().left() > b->rectImage().right());
}

// A transparent button shows what lies under it, without a rim, until the
// mouse comes over it.
void TestBoutonImage::transparent()
{
    QWidget fenetre;
    fenetre.setAutoFillBackground(true);
    QPalette pal = fenetre.palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 255));
    fenetre.setPalette(pal);
    BoutonImage *b = boutonDans(fenetre, QRect(10, 10, 75, 40));
    b->setText(QStringLiteral("Nous"));
    b->definirCouleurs(0x00FFFFFF, 0x00FFFFF0);
    b->definirTransparent(true);
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    const auto vue = [&] { return fenetre.grab().toImage(); };
    const QColor bleu(0, 0, 255);
    // The rim's middles and a point of the face away from the caption.
    for (QPoint p : {QPoint(10, 30), QPoint(84, 30), QPoint(47, 10), QPoint(47, 49), QPoint(14, 14)})
        QCOMPARE(vue().pixelColor(p), bleu);

    entrer(b, QPoint(4, 4));
    QCOMPARE(vue().pixelColor(QPoint(14, 14)), QColor(240, 255, 255));
}

QTEST_MAIN(TestBoutonImage)
#include "tst_boutonimage.moc"
