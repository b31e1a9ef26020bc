#include "core/settings/Parametrage.h"

#include <QTest>

using namespace Parametrage;

class TestParametrage : public QObject
{
    Q_OBJECT
private slots:
    void recentrage_data();
    void recentrage();
    void bornes_data();
    void bornes();
    void pastilles_data();
    void pastilles();
};

void TestParametrage::recentrage_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::addColumn<QPoint>("panneau");
    QTest::addColumn<QPoint>("affiche");

    QTest::newRow("1920x1080") << QSize(1920, 1080) << QPoint(470, 190) << QPoint(470, 190);
    QTest::newRow("1024x768") << QSize(1024, 768) << QPoint(22, 34) << QPoint(22, 34);
    QTest::newRow("odd sizes halve down") << QSize(1025, 769) << QPoint(22, 34) << QPoint(22, 34);
    QTest::newRow("exactly the panel") << QSize(980, 700) << QPoint(0, 0) << QPoint(0, 0);
    // 979 / 2 - 490 = -1: the panel goes just off the left edge, the box shows 0.
    QTest::newRow("one pixel narrower") << QSize(979, 699) << QPoint(-1, -1) << QPoint(0, 0);
    QTest::newRow("800x600") << QSize(800, 600) << QPoint(-90, -50) << QPoint(0, 0);
    QTest::newRow("1981x1701 still fits") << QSize(1981, 1701) << QPoint(500, 500) << QPoint(500, 500);
    QTest::newRow("1982x1702 over the range") << QSize(1982, 1702) << QPoint(501, 501) << QPoint(500, 500);
    QTest::newRow("3840x2160") << QSize(3840, 2160) << QPoint(1430, 730) << QPoint(500, 500);
    QTest::newRow("wide and low") << QSize(2560, 600) << QPoint(790, -50) << QPoint(500, 0);
}

void TestParametrage::recentrage()
{
    QFETCH(QSize, ecran);
    QFETCH(QPoint, panneau);
    QFETCH(QPoint, affiche);

    QCOMPARE(positionCentree(ecran, QSize(980, 700)), panneau);
    const Recentrage r = recentrer(ecran, QSize(980, 700));
    QCOMPARE(r.panneau, panneau);
    QCOMPARE(r.affiche, affiche);
}

void TestParametrage::bornes_data()
{
    QTest::addColumn<int>("valeur");
    QTest::addColumn<int>("bornee");
    QTest::newRow("below") << -90 << 0;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("inside") << 120 << 120;
    QTest::newRow("top") << 500 << 500;
    QTest::newRow("above") << 501 << 500;
}

void TestParametrage::bornes()
{
    QFETCH(int, valeur);
    QFETCH(int, bornee);
    QCOMPARE(bornerDecalage(valeur), bornee);
}

void TestParametrage::pastilles_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<qint32>("couleur");
    // The $00BBGGRR forms of the swatch table.
    const std::pair<const char *, qint32> attendus[] = {
        {"btnCouleur1", 0x00E6F0F2}, {"btnCouleur2", 0x00D6E6E9}, {"btnCouleur3", 0x00B7D3D9},
        {"btnCouleur4", 0x00E2E2E2}, {"btnCouleur5", 0x00D7D7D7}, {"btnCouleur6", 0x00C9C9C9},
        {"btnCouleur7", 0x00FFFFFF},
        {"JvTransparentButton1", 0x00000000}, {"JvTransparentButton2", 0x00FF0000},
        {"JvTransparentButton3", 0x000000FF}, {"JvTransparentButton4", 0x0000FFFF},
        {"JvTransparentButton5", 0x000080FF}, {"JvTransparentButton6", 0x0000FF00},
        {"JvTransparentButton7", 0x008000FF}};
    for (const auto &[nom, couleur] : attendus)
        QTest::newRow(nom) << QString::fromLatin1(nom) << couleur;
}

void TestParametrage::pastilles()
{
    QFETCH(QString, nom);
    QFETCH(qint32, couleur);
    int trouvees = 0;
    for (const auto *table : {&pastillesFond(), &pastillesPolice()})
        for (const Pastille &p : *table)
            if (nom == QLatin1String(p.nom)) {
                QCOMPARE(p.couleur, couleur);
                ++trouvees;
            }
    QCOMPARE(trouvees, 1);
}

QTEST_APPLESS_MAIN(TestParametrage)
#include "tst_parametrage.moc"
