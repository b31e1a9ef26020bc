/*
 * Checks the help table that pairs each help page class with a screenshot placement, callouts,
 * arrows and a header kind. Data-driven rows check each of the fifteen rows' counts and a set of
 * exact callout texts. Other cases check the scaling that versAide applies from page coordinates
 * into the help page's screenshot rectangle. The last two tests walk every arrow: once through
 * versAide into the capture, and once in page coordinates against the control rectangles that
 * controlesDe and rectangleDans read from the explained page's layout.
 */
#include "help/TableAide.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>

#include "Dispositions.h"

// The fifteen rows against the help pages' own numbers, and the arrows
// against the layouts of the pages they point into.
class TestTableAide : public QObject
{
    Q_OBJECT
private slots:
    void lignes_data();
    void lignes();
    void textesDelicats_data();
    void textesDelicats();
    void echelle_data();
    void echelle();
    void flechesSurLaCapture();
    void flechesSurLeursControles();
};

// One row per help page class: where its screenshot sits on the help page, how many callouts and
// arrows it has, and which header kind it uses.
void TestTableAide::lignes_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QRect>("capture");
    QTest::addColumn<int>("bulles");
    QTest::addColumn<int>("fleches");
    QTest::addColumn<int>("genre");

    // The header kinds are given as ints, and lignes casts the row's field the same way, so both
    // sides compare the enum's underlying numbers.
    const int aucun = int(GenreEntete::Aucun), statique = int(GenreEntete::Statique),
              etiquette = int(GenreEntete::Etiquette);
    // Every capture is 700 pixels wide, and the heights run from 500 to 504.
    QTest::newRow("principale") << "TFAIDEPagePrincipale" << QRect(269, 31, 700, 504) << 12 << 12 << aucun;
    QTest::newRow("param") << "TFAIDEParam" << QRect(91, 63, 700, 502) << 5 << 3 << etiquette;
    QTest::newRow("syllabes") << "TFAIDEPageSyllabes" << QRect(146, 33, 700, 501) << 7 << 9 << statique;
    QTest::newRow("mots") << "TFAIDEPageMots" << QRect(146, 33, 700, 502) << 6 << 8 << statique;
    QTest::newRow("phrases") << "TFAIDEPagePhrases" << QRect(146, 33, 700, 501) << 6 << 8 << statique;
    QTest::newRow("articulons") << "TFAIDEPageArticulons" << QRect(243, 70, 700, 503) << 1 << 1 << statique;
    QTest::newRow("ordre") << "TFAIDEPageLectureOrdre" << QRect(250, 116, 700, 500) << 4 << 6 << etiquette;
    QTest::newRow("flash") << "TFAIDEPageLectureFlash" << QRect(250, 98, 700, 502) << 5 << 5 << etiquette;
    QTest::newRow("3 dictees") << "TFAIDEPage3Dictees" << QRect(243, 70, 700, 501) << 1 << 1 << etiquette;
    QTest::newRow("dictee") << "TFAIDEPageDictee" << QRect(243, 70, 700, 502) << 5 << 5 << etiquette;
    QTest::newRow("mots clavier") << "TFAIDEPageDicteeMotsClavier" << QRect(243, 70, 700, 503) << 4 << 3 << etiquette;
    QTest::newRow("entiere") << "TFAIDEPageDicteeEntiere" << QRect(243, 70, 700, 501) << 6 << 6 << etiquette;
    QTest::newRow("manuscrite") << "TFAIDEPageDicteeManuscrite" << QRect(243, 70, 700, 502) << 5 << 5 << etiquette;
    QTest::newRow("manuscrite entiere") << "TFAIDEPageDicteeManuscriteEntiere" << QRect(243, 70, 700, 502) << 6 << 6
                                        << etiquette;
    QTest::newRow("ecriture") << "TFAIDEPageEcriture" << QRect(243, 70, 700, 501) << 5 << 5 << etiquette;
}

void TestTableAide::lignes()
{
    QFETCH(QString, classe);
    QFETCH(QRect, capture);
    QFETCH(int, bulles);
    QFETCH(int, fleches);
    QFETCH(int, genre);

    // The table size is checked in every row, so an added or dropped page fails each row and not
    // just one.
    QCOMPARE(tableAide().size(), size_t(15));
    const LigneAide *l = ligneAide(classe);
    QVERIFY(l);
    QCOMPARE(l->capture, capture);
    QCOMPARE(int(l->bulles.size()), bulles);
    QCOMPARE(int(l->fleches.size()), fleches);
    QCOMPARE(int(l->genreEntete), genre);
    // Each arrow must name a callout index within the row's callout count; the failure message
    // names the arrow's target control.
    for (const Fleche &f : l->fleches)
        QVERIFY2(f.bulle >= 0 && f.bulle < bulles, qPrintable(f.cible));
    // Every callout but the two notes of the settings help and the faces'
    // caption of the keyboard dictation is the start of an arrow.
    QSet<int> parties;
    for (const Fleche &f : l->fleches)
        parties.insert(f.bulle);
    // Param has 5 callouts and 3 arrows, and 2 of its callouts have no arrow, so the three arrows
    // must start from three different callouts. DicteeMotsClavier has 4 callouts and 3 arrows,
    // with one exception.
    const int sansFleche = classe == QLatin1String("TFAIDEParam") ? 2
                           : classe == QLatin1String("TFAIDEPageDicteeMotsClavier") ? 1 : 0;
    QCOMPARE(int(parties.size()), bulles - sansFleche);
}

// Callout texts whose exact characters matter: blanks, line breaks, accents and typographic signs
// are compared as they are.
void TestTableAide::textesDelicats_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<int>("bulle");
    QTest::addColumn<QString>("texte");
    // The main page's callout with two blanks after its comma is checked
    // on the page itself (tst_pagesaide).
    QTest::newRow("the resolution's times sign")
        << "TFAIDEParam" << 4 << " la résolution minimale est de 1024 × 768 pixels\n pour l'utilisation du programme";
    // Accents mended, every other word as written.
    QTest::newRow("précédente, three lines") << "TFAIDEPageSyllabes" << 1 << " pour revenir\n à la page\n précédente";
    QTest::newRow("précédente, two lines") << "TFAIDEPageMots" << 0 << " pour revenir\n à la page précédente";
    QTest::newRow("précédente, sentences") << "TFAIDEPagePhrases" << 0 << " pour revenir\n à la page\n précédente";
    QTest::newRow("précédent(s), keyboard") << "TFAIDEPageDicteeEntiere" << 4 << " écouter le(s) mot(s)\n précédent(s)";
    QTest::newRow("précédent(s), handwritten") << "TFAIDEPageDicteeManuscrite" << 4
                                               << " écouter le(s) mot(s)\n précédent(s)";
    QTest::newRow("précédent(s), handwritten whole") << "TFAIDEPageDicteeManuscriteEntiere" << 4
                                                     << " écouter le(s) mot(s)\n précédent(s)";
    // French typography: the colon never starts a line.
    QTest::newRow("no-break space before the colon")
        << "TFAIDEPageEcriture" << 3 << QStringLiteral(" réglage de la vitesse du tracé\u00A0:\n de très lent à très rapide");
    QTest::newRow("typographic apostrophe") << "TFAIDEPageSyllabes" << 0
                                            << " en cliquant sur\n chacune des  syllabes,\n on l’écoute\n";
    QTest::newRow("no leading blank") << "TFAIDEPageDicteeEntiere" << 0 << "zone d'écriture de\n la dictée";
    QTest::newRow("trailing line break") << "TFAIDEPageLectureFlash" << 1 << " pour réafficher\n";
}

void TestTableAide::textesDelicats()
{
    QFETCH(QString, classe);
    QFETCH(int, bulle);
    QFETCH(QString, texte);
    // The comparison is exact, so a missing leading blank or a dropped trailing newline fails.
    QCOMPARE(ligneAide(classe)->bulles.at(bulle).texte, texte);
}

// Points are given in the explained page's coordinates; the expected values are in help-page
// coordinates after scaling into the capture rectangle.
void TestTableAide::echelle_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("attendu");
    // 980 x 700 reduced to 700 x 504 at (269, 31).
    QTest::newRow("top-left corner") << "TFAIDEPagePrincipale" << QPoint(0, 0) << QPoint(269, 31);
    // 980 maps onto the 700-pixel width and 700 onto the 504-pixel height, so the far corner lands
    // at 269 + 700 = 969 and 31 + 504 = 535.
    QTest::newRow("bottom-right corner") << "TFAIDEPagePrincipale" << QPoint(980, 700) << QPoint(969, 535);
    // The capture is 700 x 500 at (250, 116): 490 x 700 / 980 = 350 and 350 x 500 / 700 = 250,
    // giving (600, 366).
    QTest::newRow("middle") << "TFAIDEPageLectureOrdre" << QPoint(490, 350) << QPoint(600, 366);
    // The dialog's client area starts at (283, 132) of the screenshot:
    // 283 x 700 / 980 = 202.1 and 132 x 502 / 700 = 94.7.
    QTest::newRow("dialog origin") << "TFAIDEParam" << QPoint(0, 0) << QPoint(91 + 202, 63 + 95);
}

void TestTableAide::echelle()
{
    QFETCH(QString, classe);
    QFETCH(QPoint, point);
    QFETCH(QPoint, attendu);
    QCOMPARE(versAide(*ligneAide(classe), point), attendu);
}

// Every arrow of every row is mapped from page coordinates into the help page.
void TestTableAide::flechesSurLaCapture()
{
    for (const LigneAide &l : tableAide())
        for (const Fleche &f : l.fleches) {
            const QPoint bout = versAide(l, f.point);
            // The arrow's mapped point must land inside the screenshot's rectangle.
            QVERIFY2(l.capture.contains(bout), qPrintable(l.classe + QLatin1Char(' ') + f.cible));
            // An arrow that starts inside its own callout would have no length.
            QVERIFY2(!l.bulles.at(f.bulle).boite.contains(bout), qPrintable(l.classe + QLatin1Char(' ') + f.cible));
        }
}


// Arrows are checked against the page each row explains, not against the help page itself.
void TestTableAide::flechesSurLeursControles()
{
    // verifiees counts arrows found inside their named control; zones counts arrows aimed at the
    // scrolling box, which has no fixed rectangle.
    int verifiees = 0, zones = 0;
    for (const LigneAide &l : tableAide()) {
        const QJsonArray controles = controlesDe(l.pageExpliquee);
        // An empty array means no layout was found for the explained page, and every arrow of the
        // row would go unchecked.
        QVERIFY2(!controles.isEmpty(), qPrintable(l.pageExpliquee));
        for (const Fleche &fl : l.fleches) {
            const QRect r = rectangleDans(controles, fl.cible);
            // A null rectangle means the target has no place in the static layout.
            if (r.isNull()) {
                // Only the scrolling box is laid out by its page at run time:
                // its arrows point at a spot inside it.
                QVERIFY2(fl.cible == QLatin1String("ScrollBox"), qPrintable(l.classe + u' ' + fl.cible));
                ++zones;
                continue;
            }
            // Here the arrow's point is compared in page coordinates, the same space as the
            // control rectangles; the message gives the point and the rectangle for diagnosis.
            QVERIFY2(r.contains(fl.point), qPrintable(QStringLiteral("%1: %2 (%3, %4) not in %5, %6 %7 x %8")
                                                          .arg(l.classe, fl.cible)
                                                          .arg(fl.point.x())
                                                          .arg(fl.point.y())
                                                          .arg(r.x())
                                                          .arg(r.y())
                                                          .arg(r.width())
                                                          .arg(r.height())));
            ++verifiees;
        }
    }
    // The fifteen pages' arrow counts add up to 83.
    QCOMPARE(verifiees + zones, 83);
    // The scroll box may take at most three arrows, so exemption from the rectangle check stays
    // rare.
    QVERIFY2(zones <= 3, qPrintable(QString::number(zones)));
}

// The tests create no widgets, so a non-GUI application object is enough.
QTEST_GUILESS_MAIN(TestTableAide)
#include "tst_tableaide.moc"
