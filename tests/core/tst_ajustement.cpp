#include "core/Ajustement.h"
#include "core/Polices.h"

#include <QFontMetrics>
#include <QTest>

namespace {

const QString k_famille = QStringLiteral("Verdana");

int largeur(const QString &texte, int points)
{
    return QFontMetrics(police(k_famille, points)).horizontalAdvance(texte);
}

int hauteur(int points)
{
    return QFontMetrics(police(k_famille, points)).height();
}

const QString k_phraseLongue = QStringLiteral(
    "Le petit chat de Léa dort sur le lit de la chambre, près de la fenêtre.");

} // namespace

class TestAjustement : public QObject
{
    Q_OBJECT

private slots:
    void item_data();
    void item();
    void phrase_data();
    void phrase();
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
    QTest::newRow("hauteur limitee") << "Le" << 920 << hauteur(70) << -1;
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

QTEST_MAIN(TestAjustement)
#include "tst_ajustement.moc"
