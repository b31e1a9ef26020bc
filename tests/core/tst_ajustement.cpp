#include "core/Ajustement.h"
#include "core/Polices.h"

#include <QFontMetricsF>
#include <QTest>

#include <cmath>

namespace {

const QString k_famille = QStringLiteral("Verdana");

// What a label draws: widths and heights to the fraction of a pixel.
qreal largeur(const QString &texte, int points)
{
    return QFontMetricsF(police(k_famille, points)).horizontalAdvance(texte);
}

qreal hauteur(int points)
{
    return QFontMetricsF(police(k_famille, points)).height();
}

const QString k_phraseLongue = QStringLiteral(
    "Le petit chat de Léa dort sur le lit de la chambre, près de la fenêtre.");

// The box a text takes in `f`: as wide as the widest of `mesure`'s pieces
// ("|" between them) and as tall as that many lines laid out, which sit on
// whole pixels.
QSizeF boiteDu(const QFont &f, const QString &mesure, int lignes)
{
    const QFontMetricsF m(f);
    qreal largeur = 0;
    for (const QString &morceau : mesure.split(u'|'))
        largeur = std::max(largeur, m.horizontalAdvance(morceau));
    const QString nLignes = QStringList(lignes, QStringLiteral("x")).join(u'\n');
    return {largeur, m.boundingRect(QRectF(0, 0, 1000, 1000), 0, nLignes).height()};
}

} // namespace

class TestAjustement : public QObject
{
    Q_OBJECT

private slots:
    void item_data();
    void item();
    void itemALaLargeurExacte_data();
    void itemALaLargeurExacte();
    void phrase_data();
    void phrase();
    void plusGrandeTaille_data();
    void plusGrandeTaille();
    void texteDansUneBoite_data();
    void texteDansUneBoite();
    void texteAuBordDeLaBoite_data();
    void texteAuBordDeLaBoite();
    void policeQuiTientDescendJusquAuPlancher();
    void policeQuiTientCommeEnDescendant_data();
    void policeQuiTientCommeEnDescendant();
};

void TestAjustement::item_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("largeurMax");
    QTest::addColumn<int>("taille"); // -1: somewhere strictly between the bounds

    QTest::newRow("lettre seule") << "a" << 915 << 99;
    QTest::newRow("vide") << "" << 915 << 99;
    QTest::newRow("trop large meme a 20") << QString(60, u'W') << 915 << 19;
    QTest::newRow("mot moyen") << QStringLiteral("anticonstitutionnellement") << 915 << -1;
    QTest::newRow("largeur reduite") << QStringLiteral("chocolat") << 300 << -1;
}

void TestAjustement::item()
{
    QFETCH(QString, texte);
    QFETCH(int, largeurMax);
    QFETCH(int, taille);

    const int obtenue = tailleAjusteeItem(texte, k_famille, largeurMax);
    if (taille >= 0)
        QCOMPARE(obtenue, taille);
    else
        QVERIFY2(obtenue > 19 && obtenue < 99, qPrintable(QString::number(obtenue)));

    // One less than the first size, from 20 on, that overflows.
    for (int k = 20; k <= obtenue; ++k)
        QVERIFY2(largeur(texte, k) <= largeurMax, qPrintable(QString::number(k)));
    if (obtenue < 99)
        QVERIFY(largeur(texte, obtenue + 1) > largeurMax);
}

void TestAjustement::itemALaLargeurExacte_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("taille"); // points
    QTest::addColumn<int>("largeurExacte"); // drawn exactly this many pixels wide at that size
    QTest::addColumn<int>("tailleUnPixelDeMoins");

    // Widths that fall on a whole pixel, read off the font at each size:
    // "Martin" 114.81 at 27, 118 at 28, 124.38 at 29;
    // "W" 86.02 at 65, 87 at 66, 88 at 67, 89.97 at 68;
    // "chocolat" 385.78 at 68, 390 at 69, 394.23 at 70.
    QTest::newRow("Martin, 118 at 28") << QStringLiteral("Martin") << 28 << 118 << 27;
    QTest::newRow("W, 88 at 67") << QStringLiteral("W") << 67 << 88 << 66;
    QTest::newRow("chocolat, 390 at 69") << QStringLiteral("chocolat") << 69 << 390 << 68;
}

// A box exactly as wide as the text is at a size takes that size; one pixel
// narrower, the size below.
void TestAjustement::itemALaLargeurExacte()
{
    QFETCH(QString, texte);
    QFETCH(int, taille);
    QFETCH(int, largeurExacte);
    QFETCH(int, tailleUnPixelDeMoins);

    QCOMPARE(largeur(texte, taille), qreal(largeurExacte));
    QCOMPARE(tailleAjusteeItem(texte, k_famille, largeurExacte), taille);
    QCOMPARE(tailleAjusteeItem(texte, k_famille, largeurExacte - 1), tailleUnPixelDeMoins);
}

void TestAjustement::phrase_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("largeurMax");
    QTest::addColumn<int>("hauteurMax");
    QTest::addColumn<int>("taille"); // -1: somewhere strictly between the bounds

    QTest::newRow("phrase courte") << "Le chat dort." << 920 << 380 << 99;
    QTest::newRow("phrase trop large a 50") << k_phraseLongue << 920 << 380 << 49;
    QTest::newRow("phrase moyenne") << "Papa a un vélo rouge." << 920 << 380 << -1;
    // The height stops the growth although the width would allow more.
    QTest::newRow("hauteur limitee") << "Le" << 920 << int(hauteur(70)) << -1;
    // Drawn 920.09 pixels wide at the size where a whole-pixel measure says
    // 920: it must not be taken, or a 920-pixel label wraps it.
    QTest::newRow("largeur fractionnaire") << "Martin a vu un lion." << 920 << 380 << -1;
    // "Martin" is 245.63 wide at 58, 252 at 59, 255.20 at 60.
    QTest::newRow("largeur exacte") << "Martin" << 252 << 380 << 59;
    QTest::newRow("un pixel moins large") << "Martin" << 251 << 380 << 58;
    // A line is 147.84 high at 95, 149 at 96, 150.16 at 97.
    QTest::newRow("hauteur exacte") << "Le" << 920 << 149 << 96;
    QTest::newRow("un pixel moins haut") << "Le" << 920 << 148 << 95;
}

void TestAjustement::phrase()
{
    QFETCH(QString, texte);
    QFETCH(int, largeurMax);
    QFETCH(int, hauteurMax);
    QFETCH(int, taille);

    const int obtenue = tailleAjusteePhrase(texte, k_famille, largeurMax, hauteurMax);
    if (taille >= 0)
        QCOMPARE(obtenue, taille);
    else
        QVERIFY2(obtenue > 49 && obtenue < 99, qPrintable(QString::number(obtenue)));

    const auto tient = [&](int k) {
        return largeur(texte, k) <= largeurMax && hauteur(k) <= hauteurMax;
    };
    for (int k = 50; k <= obtenue; ++k)
        QVERIFY2(tient(k), qPrintable(QString::number(k)));
    if (obtenue < 99)
        QVERIFY(!tient(obtenue + 1));
}

void TestAjustement::plusGrandeTaille_data()
{
    QTest::addColumn<int>("plusGrande");
    QTest::addColumn<int>("plancher");
    QTest::addColumn<int>("limite"); // sizes up to this one fit
    QTest::addColumn<int>("attendue");
    QTest::addColumn<int>("estimation"); // 0: no guess
    QTest::addColumn<int>("essaisMax");

    QTest::newRow("the largest fits") << 13 << 11 << 40 << 13 << 0 << 8;
    QTest::newRow("one size less") << 13 << 11 << 12 << 12 << 0 << 8;
    QTest::newRow("nothing above the floor") << 13 << 11 << 5 << 11 << 0 << 8;
    QTest::newRow("the floor is never tried") << 13 << 11 << 11 << 11 << 0 << 8;
    QTest::newRow("start at the floor") << 11 << 11 << 40 << 11 << 0 << 8;
    QTest::newRow("reading display: 100 is not tried") << 99 << 19 << 200 << 99 << 0 << 8;
    QTest::newRow("reading display, low") << 99 << 19 << 20 << 20 << 0 << 8;
    QTest::newRow("reading display, half way") << 99 << 19 << 58 << 58 << 0 << 8;
    QTest::newRow("reading display, nothing fits") << 99 << 19 << 3 << 19 << 0 << 8;
    QTest::newRow("help header") << 32 << 11 << 17 << 17 << 0 << 8;
    // The largest, then the guess and the size above it.
    QTest::newRow("guessed right") << 99 << 19 << 58 << 58 << 58 << 3;
    QTest::newRow("guessed one too large") << 99 << 19 << 58 << 58 << 59 << 3;
    // 57 and 58 fit, 60 does not, 59 closes it.
    QTest::newRow("guessed one too small") << 99 << 19 << 58 << 58 << 57 << 5;
    QTest::newRow("guessed far too small") << 99 << 19 << 90 << 90 << 21 << 12;
    QTest::newRow("guessed far too large") << 99 << 19 << 20 << 20 << 97 << 12;
    QTest::newRow("guess above the largest is ignored") << 99 << 19 << 58 << 58 << 150 << 8;
    QTest::newRow("guess at the floor is ignored") << 99 << 19 << 58 << 58 << 19 << 8;
    QTest::newRow("guessed, nothing fits") << 32 << 11 << 5 << 11 << 12 << 3;
}

void TestAjustement::plusGrandeTaille()
{
    QFETCH(int, plusGrande);
    QFETCH(int, plancher);
    QFETCH(int, limite);
    QFETCH(int, estimation);
    QFETCH(int, essaisMax);
    QStringList essais;
    const auto tient = [&](int t) {
        essais << QString::number(t);
        return t <= limite;
    };
    const int obtenue = estimation ? plusGrandeTailleQuiTient(plusGrande, plancher, tient, [&] { return estimation; })
                                   : plusGrandeTailleQuiTient(plusGrande, plancher, tient);
    QTEST(obtenue, "attendue");
    QVERIFY2(!essais.contains(QString::number(plancher)), qPrintable(essais.join(u' ')));
    QVERIFY2(essais.removeDuplicates() == 0, qPrintable(essais.join(u' ')));
    // Each size tried loads the font anew: the 80 sizes of the reading
    // display take the largest and then at most seven halvings; a good
    // guess, two or three measures.
    QVERIFY2(essais.size() <= essaisMax, qPrintable(essais.join(u' ')));
}

void TestAjustement::texteDansUneBoite_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("mesure"); // the widest of these, "|" between
    QTest::addColumn<int>("lignes");        // the zone's height, in lines
    QTest::addColumn<bool>("coupe");
    QTest::addColumn<bool>("tient");

    QTest::newRow("one line, wide enough") << QStringLiteral("à la page") << QStringLiteral("à la page") << 1
                                           << false << true;
    QTest::newRow("one line, a letter short")
        << QStringLiteral("à la page") << QStringLiteral("à la pag") << 1 << false << false;
    QTest::newRow("one line is never wrapped")
        << QStringLiteral("à la page précédente") << QStringLiteral("précédente") << 5 << false << false;
    // "à la page précédente" is wider than the zone: it wraps after "page".
    QTest::newRow("wrapped at a word, two lines")
        << QStringLiteral("à la page précédente") << QStringLiteral("à la page|précédente") << 2 << true << true;
    QTest::newRow("wrapped, but one line is not enough")
        << QStringLiteral("à la page précédente") << QStringLiteral("à la page|précédente") << 1 << true << false;
    QTest::newRow("a word wider than the zone does not fit")
        << QStringLiteral("précédente") << QStringLiteral("précéden") << 4 << true << false;
    QTest::newRow("explicit breaks kept") << QStringLiteral("a\nb") << QStringLiteral("a b") << 1 << true
                                          << false;
}

void TestAjustement::texteDansUneBoite()
{
    QFETCH(QString, texte);
    QFETCH(QString, mesure);
    QFETCH(int, lignes);
    QFETCH(bool, coupe);
    QFont f = policeVerdana(10);
    f.setPixelSize(13);
    const QSizeF zone = boiteDu(f, mesure, lignes) + QSizeF(0.5, 0.5);
    QTEST(texteTient(f, texte, zone, coupe ? Lignes::CoupeesAuxMots : Lignes::Une), "tient");
}

void TestAjustement::texteAuBordDeLaBoite_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("mesure"); // the widest of these, "|" between
    QTest::addColumn<int>("lignes");
    QTest::addColumn<bool>("coupe");
    QTest::addColumn<int>("moins"); // 0: the exact size; 1: a step less wide; 2: a step less high
    QTest::addColumn<bool>("tient");

    const QString court = QStringLiteral("à la page");
    const QString long_ = QStringLiteral("à la page précédente");
    const QString deux = QStringLiteral("à la page|précédente");
    QTest::newRow("one line, exactly as wide and high") << court << court << 1 << false << 0 << true;
    QTest::newRow("one line, a step too narrow") << court << court << 1 << false << 1 << false;
    QTest::newRow("one line, a step too low") << court << court << 1 << false << 2 << false;
    QTest::newRow("wrapped, exactly as wide and high") << long_ << deux << 2 << true << 0 << true;
    QTest::newRow("wrapped, a step too narrow") << long_ << deux << 2 << true << 1 << false;
    QTest::newRow("wrapped, a step too low") << long_ << deux << 2 << true << 2 << false;
}

// Drawn exactly as wide and as high as the box, a text fits it; the smallest
// step less either way, it does not.
void TestAjustement::texteAuBordDeLaBoite()
{
    QFETCH(QString, texte);
    QFETCH(QString, mesure);
    QFETCH(int, lignes);
    QFETCH(bool, coupe);
    QFETCH(int, moins);
    QFont f = policeVerdana(10);
    f.setPixelSize(13);
    QSizeF boite = boiteDu(f, mesure, lignes);
    if (moins == 1)
        boite.setWidth(std::nextafter(boite.width(), 0.0));
    else if (moins == 2)
        boite.setHeight(std::nextafter(boite.height(), 0.0));
    QTEST(texteTient(f, texte, boite, coupe ? Lignes::CoupeesAuxMots : Lignes::Une), "tient");
}

void TestAjustement::policeQuiTientDescendJusquAuPlancher()
{
    QFont f = policeVerdana(10);
    f.setPixelSize(13);
    // At 13 pixels "précédente" is wider than the zone; the width it takes at
    // 11 pixels fits it, so 11 or 12 is chosen, never the floor of 7.
    QFont onze = f;
    onze.setPixelSize(11);
    const QSizeF zone(QFontMetricsF(onze).horizontalAdvance(QStringLiteral("précédente")) + 0.5, 100);
    const int choisie = policeQuiTient(f, QStringLiteral("précédente"), zone, Lignes::CoupeesAuxMots, 7).pixelSize();
    QVERIFY2(choisie == 11 || choisie == 12, qPrintable(QString::number(choisie)));
    // Nothing fits: the floor.
    QCOMPARE(policeQuiTient(f, QStringLiteral("précédente"), QSizeF(5, 100), Lignes::Une, 7).pixelSize(), 7);
    // Everything fits: the font's own size.
    QCOMPARE(policeQuiTient(f, QStringLiteral("a"), QSizeF(500, 100), Lignes::Une, 7).pixelSize(), 13);
}

void TestAjustement::policeQuiTientCommeEnDescendant_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QSizeF>("zone");
    QTest::addColumn<bool>("coupe");

    QTest::newRow("one line, a sentence") << QStringLiteral("Nous allons à tâtons dans le noir.") << QSizeF(400, 200)
                                          << false;
    QTest::newRow("one line, low box") << QStringLiteral("dictée") << QSizeF(900, 24) << false;
    QTest::newRow("wrapped, a header") << QStringLiteral("lecture des syllabes dans l'ordre")
                                       << QSizeF(300, 80) << true;
    QTest::newRow("wrapped, tall and narrow") << QStringLiteral("pour revenir à la page précédente")
                                              << QSizeF(90, 300) << true;
    QTest::newRow("wrapped, a long word") << QStringLiteral("anticonstitutionnellement") << QSizeF(120, 300)
                                          << true;
}

void TestAjustement::policeQuiTientCommeEnDescendant()
{
    QFETCH(QString, texte);
    QFETCH(QSizeF, zone);
    QFETCH(bool, coupe);
    const Lignes lignes = coupe ? Lignes::CoupeesAuxMots : Lignes::Une;
    QFont f = policeVerdana(10);
    f.setPixelSize(60);
    // Trying every size from the top down, as a reference.
    int attendue = 8;
    for (int t = 60; t > 8; --t) {
        QFont g = f;
        g.setPixelSize(t);
        if (texteTient(g, texte, zone, lignes)) {
            attendue = t;
            break;
        }
    }
    QCOMPARE(policeQuiTient(f, texte, zone, lignes, 8).pixelSize(), attendue);
}

QTEST_MAIN(TestAjustement)
#include "tst_ajustement.moc"
