// The main page's creation step: "param.ini" read or made, its values shared, its hover colour.
#include <QFrame>
#include <QLabel>
#include <QtTest>

#include "ProgrammeTest.h"
#include "app/TFPagePrincipale.h"
#include "app/TFPagePrincipale2.h"
#include "shell/BoutonImage.h"
#include "shell/Services.h"

class TestPagePrincipale : public QObject
{
    Q_OBJECT
private slots:
    void parametresParDefautSansFichier();
    void ligneDeParametreInvalideGardeLesDefauts();
    void colorerBoutonCouleurChaude();
};

void TestPagePrincipale::parametresParDefautSansFichier()
{
    ProgrammeTest programme;
    programme.demarrer();
    QFile f(programme.repertoire() + QStringLiteral("param.ini"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("0\r\n0\r\n32768\r\n255\r\n16777215\r\n"));
    QCOMPARE(FPagePrincipale->services().CouleurFond, 32768);
    QCOMPARE(FPagePrincipale->services().CouleurPolice, 255);
    QCOMPARE(FPagePrincipale->services().CouleurBlanc, 0xFFFFFF);
    QCOMPARE(FPagePrincipale->PanelPage->pos(), QPoint(0, 0));
    QCOMPARE(FPagePrincipale->palette().color(QPalette::Window), QColor(0, 128, 0));
    QCOMPARE(FPagePrincipale->services().CurseurSurligneur5, 8);
    QCOMPARE(FPagePrincipale2->labelTitre->text(), QStringLiteral(" Leçon 16 page 31 démonstration "));
}

void TestPagePrincipale::ligneDeParametreInvalideGardeLesDefauts()
{
    ProgrammeTest programme;
    programme.ecrireParam("40\r\n30\r\n255\r\nabc\r\n16777215\r\n");
    programme.demarrer();
    QCOMPARE(programme.erreurs, QStringList{QStringLiteral("'abc' n'est pas une valeur entière correcte.")});
    // What was read stays; the rest takes the defaults, and the lesson goes on.
    QCOMPARE(FPagePrincipale->services().CouleurFond, 255);
    QCOMPARE(FPagePrincipale->services().CouleurPolice, 255);
    QCOMPARE(FPagePrincipale->PanelPage->pos(), QPoint(40, 30));
    QCOMPARE(FPagePrincipale->services().NumLecon, QStringLiteral("16"));
    QCOMPARE(FPagePrincipale2->PanelPage->pos(), QPoint(40, 30));
    QFile f(programme.repertoire() + QStringLiteral("param.ini"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY2(f.readAll().contains("abc"), "the teacher's file is not rewritten");
}

void TestPagePrincipale::colorerBoutonCouleurChaude()
{
    ProgrammeTest programme;
    programme.demarrer();
    auto *b = FPagePrincipale->findChild<BoutonImage *>(QStringLiteral("btnMots"));
    QCOMPARE(b->couleurNormale(), 0xFFFFFF);
    QCOMPARE(b->couleurChaude(), 0xFFFFF0);
    QCOMPARE(versQColor(b->couleurChaude()), QColor(240, 255, 255));
}

QTEST_MAIN(TestPagePrincipale)
#include "tst_pageprincipale.moc"
