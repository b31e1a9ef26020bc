// The shared services: the title written to its measured width, a sound played only from a file that is there.
#include <QLabel>
#include <QtTest>

#include "ProgrammeTest.h"
#include "app/TFPagePrincipale.h"
#include "shell/Services.h"

class TestServices : public QObject
{
    Q_OBJECT
private slots:
    void afficherTitreMesureLeTexte_data();
    void afficherTitreMesureLeTexte();
    void jouerSonIgnoreUnFichierAbsent();
};

void TestServices::afficherTitreMesureLeTexte_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("largeurMin");
    QTest::addColumn<int>("largeurMax");
    // The title font is Liberation Sans 8 points (10.7 pixels at 96 dpi): a
    // space is 569/2048 of it, 3 pixels; the title, about 160 pixels.
    QTest::newRow("espace") << QStringLiteral(" ") << 2 << 4;
    QTest::newRow("titre") << QStringLiteral(" Leçon 16 page 30 démonstration ") << 140 << 185;
}

void TestServices::afficherTitreMesureLeTexte()
{
    QFETCH(QString, texte);
    QFETCH(int, largeurMin);
    QFETCH(int, largeurMax);
    ProgrammeTest programme;
    QLabel titre;
    titre.resize(185, 21);
    programme.services().AfficherTitre(&titre, texte);
    QCOMPARE(titre.text(), texte);
    QVERIFY2(titre.width() >= largeurMin && titre.width() <= largeurMax, qPrintable(QString::number(titre.width())));
    QCOMPARE(titre.height(), 21);
    QCOMPARE(titre.palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(titre.palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // Exactly the text, no margin: each space more adds one space's width.
    const int une = titre.width();
    programme.services().AfficherTitre(&titre, texte + texte);
    QVERIFY2(std::abs(titre.width() - 2 * une) <= 1, qPrintable(QString::number(titre.width())));
}

void TestServices::jouerSonIgnoreUnFichierAbsent()
{
    ProgrammeTest programme(ProgrammeTest::Donnees::Aucune);
    programme.ecrireSon(QStringLiteral("bon.mp3"));
    programme.demarrer();
    const QString bon = programme.repertoire() + QStringLiteral("sons/bon.mp3");
    FPagePrincipale->services().JouerSon(bon);
    FPagePrincipale->services().JouerSon(programme.repertoire() + QStringLiteral("sons/absent.mp3"));
    QCOMPARE(programme.son->joues, QStringList{bon});
    QCOMPARE(programme.son->arrets, 0);
    FPagePrincipale->services().JouerSon(bon);
    QCOMPARE(programme.son->joues.size(), 2);
    QCOMPARE(programme.son->arrets, 1); // the first is stopped before the second starts
}

QTEST_MAIN(TestServices)
#include "tst_services.moc"
