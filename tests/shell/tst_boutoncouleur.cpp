/*
 * Checks BoutonCouleur by grabbing it into an image: its colour fills the inside and a darker
 * one-pixel rim edges it. A call to definirCouleur must lead to a repaint, and Tag and couleur
 * must be settable by property name. An event filter counts Paint events to see the repaint.
 */
#include "shell/BoutonCouleur.h"

#include <QtTest>

#include "Outils.h"

namespace {

// Counts Paint events on the watched widget; returning false lets every event through, so the
// button still paints normally.
class CompteurPeintures : public QObject
{
public:
    int nombre = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++nombre;
        return false;
    }
};

} // namespace

class TestBoutonCouleur : public QObject
{
    Q_OBJECT

private slots:
    void peintSaCouleur_data();
    void peintSaCouleur();
    void repeintQuandLaCouleurChange();
    void tagParSonNom();
};

void TestBoutonCouleur::peintSaCouleur_data()
{
    // TCouleur is written 0x00BBGGRR here: 0x00FFFF is yellow and 0x0000FF is red.
    QTest::addColumn<TCouleur>("avant");
    QTest::addColumn<TCouleur>("apres");
    // The expected rim scales each byte of the new colour by 5/8, rounded down: 0xFF (255) gives
    // 0x9F (159), 0x80 (128) gives 0x50 (80), 0x40 gives 0x28, and black stays black.
    QTest::addColumn<TCouleur>("bord");

    QTest::newRow("gris puis noir") << 0x808080 << 0x000000 << 0x000000;
    QTest::newRow("noir puis blanc") << 0x000000 << 0xFFFFFF << 0x9F9F9F;
    QTest::newRow("blanc puis jaune") << 0xFFFFFF << 0x00FFFF << 0x009F9F;
    QTest::newRow("rouge puis vert") << 0x0000FF << 0x408000 << 0x285000;
}

void TestBoutonCouleur::peintSaCouleur()
{
    QFETCH(TCouleur, avant);
    QFETCH(TCouleur, apres);
    QFETCH(TCouleur, bord);

    BoutonCouleur bouton;
    bouton.resize(24, 24);
    bouton.definirCouleur(avant);
    QCOMPARE(couleurEn(bouton.grab().toImage(), {12, 12}), avant);

    bouton.definirCouleur(apres);
    QCOMPARE(bouton.couleur(), apres);
    const QImage image = bouton.grab().toImage();
    // On the 24 x 24 button, pixels 1 and 22 are inside and pixels 0 and 23 are on the rim.
    QCOMPARE(couleurEn(image, {1, 1}), apres);
    QCOMPARE(couleurEn(image, {22, 22}), apres);
    QCOMPARE(couleurEn(image, {0, 12}), bord);
    QCOMPARE(couleurEn(image, {23, 23}), bord);
}

void TestBoutonCouleur::repeintQuandLaCouleurChange()
{
    BoutonCouleur bouton;
    bouton.resize(24, 24);
    bouton.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bouton));
    CompteurPeintures compteur;
    bouton.installEventFilter(&compteur);
    // The first showing's own paints must not count.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    compteur.nombre = 0;

    bouton.definirCouleur(0x00FFFF);
    // QTRY_VERIFY waits, because the repaint is posted and only arrives once events are processed.
    QTRY_VERIFY(compteur.nombre > 0);
}

// Page layouts set the width buttons' Tag by property name.
void TestBoutonCouleur::tagParSonNom()
{
    BoutonCouleur bouton;
    // setProperty returns true only for a declared property, so this also proves that Tag is
    // declared and not merely added at run time.
    QVERIFY(bouton.setProperty("Tag", 30));
    QCOMPARE(bouton.tag(), 30);
    QVERIFY(bouton.setProperty("couleur", 0x808080));
    QCOMPARE(bouton.couleur(), 0x808080);
}

QTEST_MAIN(TestBoutonCouleur)
#include "tst_boutoncouleur.moc"
