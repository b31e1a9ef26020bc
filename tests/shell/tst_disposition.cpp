// The layouts as the frame applies them: controls inside the panel's rim, centred texts, captions clear of their button's rim.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QtTest>

#include "ProgrammeTest.h"
#include "app/TFPagePrincipale2.h"
#include "shell/Application.h"
#include "shell/BoutonImage.h"
#include "shell/Disposition.h"
#include "shell/PanneauBordure.h"
#include "shell/TFFinProgramme.h"
#include "writing/RessourcesEcriture.h"

namespace {
// Every layout the program carries, present and to come.
QStringList classesDisposees()
{
    QStringList classes;
    for (const QString &f : QDir(QStringLiteral(":/layouts")).entryList({QStringLiteral("*.json")}, QDir::Files))
        classes.append(QFileInfo(f).completeBaseName());
    return classes;
}

void lignesDesDispositions()
{
    QTest::addColumn<QString>("classe");
    for (const QString &c : classesDisposees())
        QTest::newRow(qPrintable(c)) << c;
}

QJsonArray controlesDe(const QString &classe)
{
    QFile f(Disposition::cheminDisposition(classe));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object().value(u"controles").toArray();
}

// Pixels of the caption's dark ink (the rim is a light grey) lying in the
// outer `marge` pixels of a button drawn on white.
int encreAuBord(BoutonImage *b, int marge)
{
    QImage image(b->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    b->render(&image);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool bord = x < marge || y < marge || x >= image.width() - marge || y >= image.height() - marge;
            n += bord && qGray(image.pixel(x, y)) < 120;
        }
    return n;
}
} // namespace

class TestDisposition : public QObject
{
    Q_OBJECT
private slots:
    // The program's fonts and substitutions, and the kinds of control that
    // the letter pages bring, as the layouts need them.
    void initTestCase()
    {
        preparerApplication(*qApp);
        preparerRessourcesEcriture();
    }
    void controlesDansLaBordureDuPanneau_data();
    void controlesDansLaBordureDuPanneau();
    void alignementCentreDeLaDisposition();
    void titreNeCachePasLaBordure();
    void legendesGardentUneMarge_data();
    void legendesGardentUneMarge();
    void legendesLonguesLoinDuBord_data();
    void legendesLonguesLoinDuBord();
};

void TestDisposition::controlesDansLaBordureDuPanneau_data()
{
    lignesDesDispositions();
}

// A control at (x, y) in a bordered panel sits x, y pixels inside the rim.
void TestDisposition::controlesDansLaBordureDuPanneau()
{
    QFETCH(QString, classe);
    QWidget hote;
    QVERIFY(Disposition::appliquer(&hote, classe));
    int vus = 0;
    for (const auto &v : controlesDe(classe)) {
        const QJsonObject d = v.toObject();
        const QString parent = d.value(u"parent").toString();
        auto *panneau = parent.isEmpty() ? nullptr : hote.findChild<PanneauBordure *>(parent);
        const QJsonArray geo = d.value(u"geo").toArray();
        if (!panneau || geo.size() != 4)
            continue;
        QWidget *w = hote.findChild<QWidget *>(d.value(u"nom").toString());
        QVERIFY(w);
        const QPoint attendu(geo[0].toInt() + 1, geo[1].toInt() + 1);
        QVERIFY2(w->mapTo(panneau, QPoint(0, 0)) == attendu, qPrintable(w->objectName()));
        ++vus;
    }
    if (vus == 0)
        QSKIP("no bordered panel with controls in this layout");
}

void TestDisposition::alignementCentreDeLaDisposition()
{
    ProgrammeTest programme;
    TFFinProgramme dialogue(programme.services());
    auto *quoi = dialogue.findChild<QLabel *>(QStringLiteral("labelQuoi"));
    QVERIFY(quoi);
    QCOMPARE(quoi->alignment(), Qt::AlignCenter);
    // Drawn centred: as much white on the left of the text as on its right.
    const QImage image = quoi->grab().toImage();
    int gauche = image.width(), droite = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
            }
    QVERIFY(droite > gauche);
    QVERIFY2(std::abs(gauche - (image.width() - 1 - droite)) <= 2,
             qPrintable(QStringLiteral("%1 | %2").arg(gauche).arg(image.width() - 1 - droite)));
}

void TestDisposition::titreNeCachePasLaBordure()
{
    ProgrammeTest programme;
    programme.demarrer();
    const QImage image = FPagePrincipale2->PanelPage->grab().toImage();
    const QLabel *titre = FPagePrincipale2->labelTitre;
    QVERIFY(titre->width() > 20);
    // The rim runs unbroken along the top and left; the white title starts
    // inside it.
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(image.pixelColor(i, 0), QColor(Qt::black));
        QCOMPARE(image.pixelColor(0, i), QColor(Qt::black));
    }
    QCOMPARE(image.pixelColor(5, 1), QColor(Qt::white));
    QCOMPARE(titre->mapTo(FPagePrincipale2->PanelPage, QPoint(0, 0)), QPoint(1, 1));
}

void TestDisposition::legendesGardentUneMarge_data()
{
    lignesDesDispositions();
}

void TestDisposition::legendesGardentUneMarge()
{
    QFETCH(QString, classe);
    QWidget hote;
    QVERIFY(Disposition::appliquer(&hote, classe));
    const auto boutons = hote.findChildren<BoutonImage *>();
    for (BoutonImage *b : boutons) {
        if (b->text().isEmpty())
            continue;
        const QRectF dedans = QRectF(b->rect()).adjusted(2, 2, -2, -2);
        QVERIFY2(dedans.contains(b->rectLegende()),
                 qPrintable(QStringLiteral("%1 \"%2\": %3,%4 %5x%6 in %7x%8")
                                .arg(b->objectName(), b->text())
                                .arg(b->rectLegende().x()).arg(b->rectLegende().y())
                                .arg(b->rectLegende().width()).arg(b->rectLegende().height())
                                .arg(b->width()).arg(b->height())));
    }
}

void TestDisposition::legendesLonguesLoinDuBord_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("nom");
    QTest::newRow("guide des syllabes") << "TFPageSyllabes1" << "btnGuideSyllabe";
    QTest::newRow("recentrer") << "TFPageSyllabes1" << "btnMileu";
}

// The two captions that touched their rims, as drawn.
void TestDisposition::legendesLonguesLoinDuBord()
{
    QFETCH(QString, classe);
    QFETCH(QString, nom);
    QWidget hote;
    QVERIFY(Disposition::appliquer(&hote, classe));
    auto *b = hote.findChild<BoutonImage *>(nom);
    QVERIFY(b);
    QVERIFY(encreAuBord(b, b->height() / 2) > 0); // there is a caption to see
    QCOMPARE(encreAuBord(b, BoutonImage::MargeLegende), 0);
}

QTEST_MAIN(TestDisposition)
#include "tst_disposition.moc"
