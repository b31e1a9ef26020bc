/*
 * QtTest checks, driven by data tables, for the two LiensWeb functions. reperer must find web and
 * mail addresses inside running text and return each as a Lien holding its start offset in the
 * text, its length and the URL built from it. ouvrable must accept the http, https and mailto rows
 * and refuse the file, javascript, ssh, relative and empty ones. Each *_data slot adds rows that
 * QtTest feeds one by one to the slot of the same name.
 */
#include "core/rtf/LiensWeb.h"

#include <QTest>

using LiensWeb::Lien;

class TestLiensWeb : public QObject
{
    Q_OBJECT
private slots:
    void reperer_data();
    void reperer();
    void ouvrable_data();
    void ouvrable();
};

void TestLiensWeb::reperer_data()
{
    QTest::addColumn<QString>("texte");
    // A QList<Lien> column needs Lien known to QMetaType, and QTEST needs Lien comparable with ==.
    QTest::addColumn<QList<Lien>>("attendu");

    const QUrl eduscol(QStringLiteral("https://eduscol.education.fr/"));
    QTest::newRow("aucune") << QStringLiteral("Le marin rêve.") << QList<Lien>{};
    QTest::newRow("https dans une phrase")
        << QStringLiteral("le site https://eduscol.education.fr/ propose") << QList<Lien>{{8, 29, eduscol}};
    // The final full stop is left out, so the length stays 29 and the URL ends at its slash.
    QTest::newRow("point final exclu")
        << QStringLiteral("Voir https://eduscol.education.fr/.") << QList<Lien>{{5, 29, eduscol}};
    QTest::newRow("virgule et parenthèse exclues")
        << QStringLiteral("(http://exemple.fr/a?b=1), fin")
        << QList<Lien>{{1, 23, QUrl(QStringLiteral("http://exemple.fr/a?b=1"))}};
    QTest::newRow("www devient http")
        << QStringLiteral("www.exemple.fr !") << QList<Lien>{{0, 14, QUrl(QStringLiteral("http://www.exemple.fr"))}};
    QTest::newRow("courriel") << QStringLiteral("écrire à mailto:ecole@exemple.fr")
                              << QList<Lien>{{9, 23, QUrl(QStringLiteral("mailto:ecole@exemple.fr"))}};
    // Links come back in text order, and the second starts at 11 + 4 = 15, after the first address
    // and ' et '.
    QTest::newRow("deux adresses")
        << QStringLiteral("http://a.fr et http://b.fr")
        << QList<Lien>{{0, 11, QUrl(QStringLiteral("http://a.fr"))}, {15, 11, QUrl(QStringLiteral("http://b.fr"))}};
    // An address glued to a letter before it gives no link, not even from its http part.
    QTest::newRow("collée à un mot") << QStringLiteral("xhttp://a.fr") << QList<Lien>{};
    QTest::newRow("fichier local non reconnu") << QStringLiteral("file:///etc/passwd") << QList<Lien>{};
    QTest::newRow("http sans hôte") << QStringLiteral("http:// rien") << QList<Lien>{};
    QTest::newRow("www seul") << QStringLiteral("www. rien") << QList<Lien>{};
    // French quotation marks bound the address as the parenthesis does: start 1, length 11.
    QTest::newRow("entre guillemets français")
        << QStringLiteral("«http://a.fr»") << QList<Lien>{{1, 11, QUrl(QStringLiteral("http://a.fr"))}};
}

void TestLiensWeb::reperer()
{
    QFETCH(QString, texte);
    QTEST(LiensWeb::reperer(texte), "attendu");
}

void TestLiensWeb::ouvrable_data()
{
    QTest::addColumn<QUrl>("adresse");
    QTest::addColumn<bool>("attendu");
    QTest::newRow("https") << QUrl(QStringLiteral("https://eduscol.education.fr/")) << true;
    QTest::newRow("http") << QUrl(QStringLiteral("http://exemple.fr")) << true;
    QTest::newRow("mailto") << QUrl(QStringLiteral("mailto:ecole@exemple.fr")) << true;
    QTest::newRow("fichier") << QUrl(QStringLiteral("file:///home")) << false;
    QTest::newRow("programme") << QUrl(QStringLiteral("javascript:alert(1)")) << false;
    QTest::newRow("ssh") << QUrl(QStringLiteral("ssh://serveur")) << false;
    QTest::newRow("relative") << QUrl(QStringLiteral("page.html")) << false;
    QTest::newRow("vide") << QUrl() << false;
}

void TestLiensWeb::ouvrable()
{
    QFETCH(QUrl, adresse);
    QTEST(LiensWeb::ouvrable(adresse), "attendu");
}

// Runs with no application object, since neither function is given one here.
QTEST_APPLESS_MAIN(TestLiensWeb)
#include "tst_liensweb.moc"
