#include "help/TableAide.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>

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

void TestTableAide::lignes_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QRect>("capture");
    QTest::addColumn<int>("bulles");
    QTest::addColumn<int>("fleches");
    QTest::addColumn<int>("genre");

    const int aucun = int(GenreEntete::Aucun), statique = int(GenreEntete::Statique),
              etiquette = int(GenreEntete::Etiquette);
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

    QCOMPARE(tableAide().size(), size_t(15));
    const LigneAide *l = ligneAide(classe);
    QVERIFY(l);
    QCOMPARE(l->capture, capture);
    QCOMPARE(int(l->bulles.size()), bulles);
    QCOMPARE(int(l->fleches.size()), fleches);
    QCOMPARE(int(l->genreEntete), genre);
    for (const Fleche &f : l->fleches)
        QVERIFY2(f.bulle >= 0 && f.bulle < bulles, qPrintable(f.cible));
    // Every callout but the two notes of the settings help and the faces'
    // caption of the keyboard dictation is the start of an arrow.
    QSet<int> parties;
    for (const Fleche &f : l->fleches)
        parties.insert(f.bulle);
    const int sansFleche = classe == QLatin1String("TFAIDEParam") ? 2
                           : classe == QLatin1String("TFAIDEPageDicteeMotsClavier") ? 1 : 0;
    QCOMPARE(int(parties.size()), bulles - sansFleche);
}

void TestTableAide::textesDelicats_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<int>("bulle");
    QTest::addColumn<QString>("texte");
    QTest::newRow("two blanks after the comma")
        << "TFAIDEPagePrincipale" << 4
        << " pour quitter la leçon,  bouton\n présent sur toutes les pages \n du logiciel\n";
    QTest::newRow("two blanks after the dash")
        << "TFAIDEParam" << 4 << " la résolution minimale est de 1024 -  768 pixels\n pour l'utilisation du programme";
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
    QCOMPARE(ligneAide(classe)->bulles.at(bulle).texte, texte);
}

void TestTableAide::echelle_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("attendu");
    // 980 x 700 reduced to 700 x 504 at (269, 31).
    QTest::newRow("top-left corner") << "TFAIDEPagePrincipale" << QPoint(0, 0) << QPoint(269, 31);
    QTest::newRow("bottom-right corner") << "TFAIDEPagePrincipale" << QPoint(980, 700) << QPoint(969, 535);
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

void TestTableAide::flechesSurLaCapture()
{
    for (const LigneAide &l : tableAide())
        for (const Fleche &f : l.fleches) {
            const QPoint bout = versAide(l, f.point);
            QVERIFY2(l.capture.contains(bout), qPrintable(l.classe + QLatin1Char(' ') + f.cible));
            // An arrow that starts inside its own callout would have no length.
            QVERIFY2(!l.bulles.at(f.bulle).boite.contains(bout), qPrintable(l.classe + QLatin1Char(' ') + f.cible));
        }
}

namespace {
// The control's rectangle inside `PanelPage` (or the dialog), from a layout.
QRect rectangleDans(const QJsonArray &controles, const QString &nom)
{
    QHash<QString, QJsonObject> parNom;
    for (const QJsonValue &v : controles)
        parNom.insert(v[QLatin1String("nom")].toString(), v.toObject());
    if (!parNom.contains(nom))
        return {};
    QRect r;
    QString courant = nom;
    bool premier = true;
    while (parNom.contains(courant) && courant != QLatin1String("PanelPage") && courant != QLatin1String("panelPage")) {
        const QJsonObject c = parNom.value(courant);
        const QJsonArray g = c[QLatin1String("geo")].toArray();
        if (g.size() != 4)
            return {};
        if (premier)
            r = QRect(g[0].toInt(), g[1].toInt(), g[2].toInt(), g[3].toInt());
        else
            r.translate(g[0].toInt(), g[1].toInt());
        premier = false;
        courant = c[QLatin1String("parent")].toString();
    }
    return r;
}
} // namespace

void TestTableAide::flechesSurLeursControles()
{
    int verifiees = 0;
    for (const LigneAide &l : tableAide()) {
        QFile f(QStringLiteral(":/layouts/%1.json").arg(l.pageExpliquee));
        if (!f.open(QIODevice::ReadOnly))
            continue; // that page is not in this edition yet
        const QJsonArray controles = QJsonDocument::fromJson(f.readAll())[QLatin1String("controles")].toArray();
        for (const Fleche &fl : l.fleches) {
            const QRect r = rectangleDans(controles, fl.cible);
            if (r.isNull())
                continue; // laid out by the page at run time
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
    qInfo("%d arrows checked against their page's layout", verifiees);
}

QTEST_GUILESS_MAIN(TestTableAide)
#include "tst_tableaide.moc"
