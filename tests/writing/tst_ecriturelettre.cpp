#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "Outils.h"
#include "ProgrammeTest.h"
#include "app/Fenetres.h"
#include "app/TFPagePrincipale.h"
#include "shell/BoutonImage.h"
#include "shell/Minuteur.h"
#include "shell/Registre.h"
#include "shell/Services.h"
#include "whiteboard/OutilsTNI.h"
#include "writing/ImageLettre.h"
#include "writing/RessourcesEcriture.h"
#include "writing/TFEcritureLettre1.h"
#include "writing/TFEcritureLettre2.h"
#include "writing/TShapeSouris.h"

namespace {

// One letter page built alone with the lesson's letter pictures.
struct Banc
{
    explicit Banc(const QString &classe)
    {
        programme.services().imagesListe = imagesLettres();
        if (classe == u"TFEcritureLettre1")
            page = std::make_unique<TFEcritureLettre1>(programme.services());
        else
            page = std::make_unique<TFEcritureLettre2>(programme.services());
        page->FormCreate();
    }

    // Shows the page modally; `etapes` runs while it is shown, then the page
    // closes if it is still open.
    void ouvrir(const std::function<void()> &etapes) { afficherPendant(page.get(), etapes); }

    template <class T = QWidget>
    T *enfant(const QString &nom) const { return page->findChild<T *>(nom); }
    ImageLettre *modele() const { return enfant<ImageLettre>(QStringLiteral("fondLettre")); }
    ImageLettre *rond() const { return enfant<ImageLettre>(QStringLiteral("imageRond")); }
    QCheckBox *boucle() const { return enfant<QCheckBox>(QStringLiteral("cbBoucle")); }
    QComboBox *vitesse() const { return enfant<QComboBox>(QStringLiteral("comboVitesse")); }
    Minuteur *timer2() const { return page->Timer2(); }
    Minuteur *attente() const { return page->timerAttente(); }
    QImage image(int numero) const
    {
        return programme.services().imageListe(numero).convertToFormat(QImage::Format_RGB32);
    }
    // The dots the pupil sees, by number.
    QList<int> pointsVisibles() const
    {
        QList<int> v;
        for (TShapeSouris *p : page->findChildren<TShapeSouris *>())
            if (!p->isHidden())
                v << p->objectName().mid(11).toInt();
        std::sort(v.begin(), v.end());
        return v;
    }
    void tic(int n = 1) const
    {
        for (int i = 0; i < n; ++i)
            timer2()->declencher();
    }
    // A continuous tracing of `tics` ticks run to its end: the half second
    // before it starts again.
    void jusquALaPause(int tics) const
    {
        boucle()->setChecked(true);
        page->btnEcrireLettreClick();
        tic(tics);
        QVERIFY(attente()->estActif());
    }
    // A speed chosen in the list, as the teacher does.
    void choisirVitesse(int index) const
    {
        vitesse()->setCurrentIndex(index);
        emit vitesse()->activated(index);
    }

    mutable ProgrammeTest programme;
    std::unique_ptr<TFEcritureLettre> page;
};

bool estNoir(const QImage &im, QPoint p)
{
    return (im.pixel(p) & 0xFFFFFF) == 0;
}

// The pixels reached from `depart` through pixels for which `passe` holds;
// empty when that spills to the picture's edge (nothing encloses it).
template <class Passe>
QList<QPoint> zoneFermee(const QImage &im, QPoint depart, Passe passe)
{
    QList<QPoint> zone;
    QSet<quint64> vus;
    QList<QPoint> pile{depart};
    while (!pile.isEmpty()) {
        const QPoint p = pile.takeLast();
        const quint64 cle = (quint64(p.y()) << 32) | quint32(p.x());
        if (vus.contains(cle) || !passe(p))
            continue;
        if (p.x() <= 0 || p.y() <= 0 || p.x() >= im.width() - 1 || p.y() >= im.height() - 1)
            return {};
        vus.insert(cle);
        zone << p;
        for (const QPoint v : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            pile << p + v;
    }
    return zone;
}

QRect boite(const QList<QPoint> &points)
{
    QRect r;
    for (const QPoint p : points)
        r |= QRect(p, QSize(1, 1));
    return r;
}

// The red pixels of a dot drawn alone on white.
QRect rougeDuPoint(QWidget *point)
{
    QImage im(point->size(), QImage::Format_RGB32);
    im.fill(Qt::white);
    point->render(&im, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect r;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if ((im.pixel(x, y) & 0xFFFFFF) == 0xFF0000)
                r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

class TestEcritureLettre : public QObject
{
    Q_OBJECT

private slots:
    void imagesDeLaPagePrincipale();
    void imagesLuesAuPremierUsage();
    void boucleAuPiedDuD();
    void pointsRonds();
    void caseTransparente_data();
    void caseTransparente();
    void ouverture_data();
    void ouverture();
    void traceComplet_data();
    void traceComplet();
    void leveeDeCrayon();
    void vitesses_data();
    void vitesses();
    void clicSurLeFondArrete();
    void enContinu();
    void effacerPendantLeTrace();
    void effacerPendantLaPause();
    void ecrireRepartDuDebut();
    void fermeture();
    void defilement_data();
    void defilement();
    void rienSousLaBarre_data();
    void rienSousLaBarre();
    void tableauBlanc();
    void aidePendantLeTrace();
    void ouvertesParLaPagePrincipale_data();
    void ouvertesParLaPagePrincipale();

private:
    QStringList pages{QStringLiteral("TFEcritureLettre1"), QStringLiteral("TFEcritureLettre2")};
};

// The store of the main page: six pictures of the given sizes, handed out as
// copies.
void TestEcritureLettre::imagesDeLaPagePrincipale()
{
    Services services;
    services.imagesListe = imagesLettres();
    QCOMPARE(services.imagesListe.size(), 6);
    const QList<QSize> tailles{{301, 442}, {600, 442}, {301, 442}, {301, 442}, {600, 442}, {301, 442}};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(services.imageListe(i).size(), tailles[i]);
    QImage copie = services.imageListe(0);
    copie.fill(Qt::red);
    QVERIFY(services.imageListe(0) != copie);

    // Each practice sheet starts with its model.
    for (int modele : {0, 3})
        QCOMPARE(services.imageListe(modele + 1).copy(0, 0, 301, 442).convertToFormat(QImage::Format_RGB32),
                 services.imageListe(modele).convertToFormat(QImage::Format_RGB32));
}

// The store is read once, when a page first takes a picture, not while the
// windows are built at start.
void TestEcritureLettre::imagesLuesAuPremierUsage()
{
    Services services;
    int lectures = 0;
    services.definirLectureImages([&] {
        ++lectures;
        return imagesLettres();
    });
    QCOMPARE(lectures, 0);
    QCOMPARE(services.imageListe(4).size(), QSize(600, 442));
    QCOMPARE(services.imageListe(0).size(), QSize(301, 442));
    QCOMPARE(services.imagesListe.size(), 6);
    QCOMPARE(lectures, 1);
    QVERIFY(services.imageListe(6).isNull());
    QCOMPARE(lectures, 1);
}

// The capital D's foot is a loop: on the finished letter the paper shows
// through its middle, a hole some pixels high and wide, and on the model the
// outline goes round that same hole. The loop's path runs through the
// centres (51, 205) to (79, 205) at its ends and (65, 200) above, (61, 215)
// below, so its middle lies near (64, 207).
void TestEcritureLettre::boucleAuPiedDuD()
{
    Services services;
    services.imagesListe = imagesLettres();
    const QImage termine = services.imageListe(2).convertToFormat(QImage::Format_RGB32);
    const QImage modele = services.imageListe(0).convertToFormat(QImage::Format_RGB32);
    const QPoint milieu(64, 207);
    const auto papier = [&](QPoint p) { return (termine.pixel(p) & 0xFFFFFF) == 0xFFFFFF; };
    const QList<QPoint> trou = zoneFermee(termine, milieu, papier);
    QVERIFY2(!trou.isEmpty(), "no paper enclosed by the loop on the finished letter");
    const QRect b = boite(trou);
    QVERIFY2(b.width() >= 12 && b.height() >= 5,
             qPrintable(QStringLiteral("the loop's hole is only %1 x %2").arg(b.width()).arg(b.height())));
    const auto clair = [&](QPoint p) { return !estNoir(modele, p); };
    QList<QPoint> surModele = zoneFermee(modele, milieu, clair);
    QCOMPARE(boite(surModele), b);
    QCOMPARE(surModele.size(), trou.size());
}

// Every dot is a circle 11 pixels across; the two 13-pixel dots of the
// capital D centre theirs, with one clear column on each side.
void TestEcritureLettre::pointsRonds()
{
    Banc banc(QStringLiteral("TFEcritureLettre1"));
    QWidget *large = banc.enfant(QStringLiteral("ShapeSouris3"));
    QWidget *etroit = banc.enfant(QStringLiteral("ShapeSouris5"));
    QCOMPARE(large->size(), QSize(13, 11));
    QCOMPARE(etroit->size(), QSize(11, 11));
    QCOMPARE(rougeDuPoint(etroit), QRect(0, 0, 11, 11));
    QCOMPARE(rougeDuPoint(large), QRect(1, 0, 11, 11));
    QCOMPARE(rougeDuPoint(banc.enfant(QStringLiteral("ShapeSouris4"))), QRect(1, 0, 11, 11));
}

void TestEcritureLettre::caseTransparente_data()
{
    QTest::addColumn<QString>("classe");
    for (const QString &classe : pages)
        QTest::newRow(qPrintable(classe)) << classe;
}

// The check box lies on the silver bar without a box of its own colour.
void TestEcritureLettre::caseTransparente()
{
    QFETCH(QString, classe);
    Banc banc(classe);
    banc.ouvrir([&] {
        QWidget *panneau = banc.enfant(QStringLiteral("panelBoucle"));
        const QRect zone = banc.boucle()->geometry();
        QCOMPARE(zone, QRect(1, 1, 117, 16));
        const QImage im = panneau->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int argent = 0;
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x)
                argent += couleurEn(im, QPoint(x, y)) == 0x00C0C0C0;
        // Most of the box is bare: the bar's silver shows through.
        QVERIFY2(argent * 2 > zone.width() * zone.height(), qPrintable(QString::number(argent)));
    });
}

void TestEcritureLettre::ouverture_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("imageModele");
    QTest::addColumn<QRect>("rond");
    QTest::addColumn<QRect>("point3");
    QTest::addColumn<QString>("ecrire");
    QTest::addColumn<bool>("aide");

    QTest::newRow("D majuscule") << "TFEcritureLettre1" << 88 << 0 << QRect(96, 75, 15, 15)
                                 << QRect(90, 95, 13, 11) << "AdvGlowButton2" << true;
    QTest::newRow("d minuscule") << "TFEcritureLettre2" << 51 << 3 << QRect(95, 176, 15, 15)
                                 << QRect(81, 173, 11, 11) << "btnLancerEcriture" << false;
}

void TestEcritureLettre::ouverture()
{
    QFETCH(QString, classe);
    QFETCH(int, points);
    QFETCH(int, imageModele);
    QFETCH(QRect, rond);
    QFETCH(QRect, point3);
    QFETCH(QString, ecrire);
    QFETCH(bool, aide);

    Banc banc(classe);
    QVERIFY(banc.page->nomsManquants().isEmpty());
    QCOMPARE(banc.enfant<BoutonImage>(ecrire)->text(), QStringLiteral("écrire"));
    QCOMPARE(banc.enfant<BoutonImage>(QStringLiteral("btnAide")) != nullptr, aide);
    QCOMPARE(banc.page->CompterPointsTrace(), points);
    QCOMPARE(banc.enfant(QStringLiteral("ShapeSouris3"))->geometry(), point3);
    QVERIFY(!banc.enfant(QStringLiteral("ShapeSouris%1").arg(points + 1)));

    // Left over from an earlier showing: checked box, halted timer.
    banc.boucle()->setChecked(true);
    banc.timer2()->definirIntervalle(0);
    banc.boucle()->setChecked(false); // closing unchecks it; the next opening shows it so

    banc.ouvrir([&] {
        QCOMPARE(banc.modele()->image(), banc.image(imageModele));
        QCOMPARE(banc.enfant<ImageLettre>(QStringLiteral("lettreEntrainement"))->image(),
                 banc.image(imageModele + 1));
        QVERIFY(banc.rond()->isVisible());
        QCOMPARE(banc.rond()->geometry(), rond);
        QCOMPARE(banc.rond()->image().size(), QSize(15, 15));
        QVERIFY(banc.pointsVisibles().isEmpty());
        QCOMPARE(banc.vitesse()->currentText(), QStringLiteral("normal"));
        QCOMPARE(banc.vitesse()->count(), 5);
        QCOMPARE(banc.timer2()->intervalle(), 70);
        QVERIFY(!banc.timer2()->estActif());
        QVERIFY(!banc.attente()->estActif());
        QCOMPARE(banc.attente()->intervalle(), 500);
        QVERIFY(!banc.boucle()->isChecked());
        QCOMPARE(banc.boucle()->text(), QStringLiteral(" tracé en continu"));
        QVERIFY(!banc.page->outils()->estOuvert());
    });
}

void TestEcritureLettre::traceComplet_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("imageTerminee");

    QTest::newRow("D majuscule") << "TFEcritureLettre1" << 88 << 2;
    QTest::newRow("d minuscule") << "TFEcritureLettre2" << 51 << 5;
}

// A click on the start disc, then N + 1 ticks: one dot at a time, two at the
// last, the ink under each dot as it is reached, then the finished letter and
// nothing else; every dot lies on the finished letter.
void TestEcritureLettre::traceComplet()
{
    QFETCH(QString, classe);
    QFETCH(int, points);
    QFETCH(int, imageTerminee);

    Banc banc(classe);
    banc.ouvrir([&] {
        QTest::mouseClick(banc.rond(), Qt::LeftButton, {}, QPoint(7, 7));
        QVERIFY(banc.rond()->isHidden());
        QVERIFY(banc.timer2()->estActif());
        QCOMPARE(banc.page->PointCourant(), 1);

        // Where the pupil sees dot k's middle, on the model picture.
        const auto sousLePoint = [&](int k) {
            QWidget *point = banc.enfant(QStringLiteral("ShapeSouris%1").arg(k));
            return banc.modele()->mapFrom(point->parentWidget(), point->geometry().center());
        };
        for (int k = 1; k <= points; ++k) {
            banc.tic();
            const QList<int> attendus = k == points ? QList<int>{points - 1, points} : QList<int>{k};
            QCOMPARE(banc.pointsVisibles(), attendus);
            QVERIFY2(estNoir(banc.modele()->image(), sousLePoint(k)), qPrintable(QString::number(k)));
        }
        QVERIFY(banc.timer2()->estActif());
        banc.tic();
        QVERIFY(banc.pointsVisibles().isEmpty());
        QVERIFY(!banc.timer2()->estActif());
        QVERIFY(banc.rond()->isHidden());
        QCOMPARE(banc.modele()->image(), banc.image(imageTerminee));
        QVERIFY(!banc.attente()->estActif());
        for (int k = 1; k <= points; ++k)
            QVERIFY2(estNoir(banc.modele()->image(), sousLePoint(k)), qPrintable(QString::number(k)));
    });
}

// The d's bowl ends at dot 24; the stem starts afresh at dot 25 with no ink
// between them; the D has ink between every pair.
void TestEcritureLettre::leveeDeCrayon()
{
    Banc banc(QStringLiteral("TFEcritureLettre2"));
    banc.ouvrir([&] {
        const QImage vierge = banc.modele()->image();
        banc.page->btnEcrireLettreClick();
        banc.tic(25);
        // Half-way from c(24) = (99, 178) to c(25) = (102, 117), outside both dots' ink.
        const QPoint milieu(100, 147);
        QCOMPARE(banc.modele()->image().pixel(milieu), vierge.pixel(milieu));
        QVERIFY(estNoir(banc.modele()->image(), QPoint(102, 117)));
        QVERIFY(!banc.page->LeverCrayon());
    });
    Banc majuscule(QStringLiteral("TFEcritureLettre1"));
    majuscule.ouvrir([&] {
        majuscule.page->btnEcrireLettreClick();
        majuscule.tic(2);
        // Half-way from c(1) = (94, 74) to c(2) = (90, 81).
        QVERIFY(estNoir(majuscule.modele()->image(), QPoint(92, 77)));
    });
}

void TestEcritureLettre::vitesses_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("libelle");
    QTest::addColumn<int>("intervalle");

    QTest::newRow("très lent") << 0 << "très lent" << 300;
    QTest::newRow("lent") << 1 << "lent" << 200;
    QTest::newRow("normal") << 2 << "normal" << 70;
    QTest::newRow("rapide") << 3 << "rapide" << 30;
    QTest::newRow("très rapide") << 4 << "très rapide" << 1;
}

// A speed chosen during a tracing takes effect at once, without a restart.
void TestEcritureLettre::vitesses()
{
    QFETCH(int, index);
    QFETCH(QString, libelle);
    QFETCH(int, intervalle);

    Banc banc(QStringLiteral("TFEcritureLettre1"));
    banc.ouvrir([&] {
        banc.page->btnEcrireLettreClick();
        banc.tic(10);
        // From another speed, so that every row changes it.
        banc.choisirVitesse(index == 0 ? 1 : 0);
        QCOMPARE(banc.vitesse()->itemText(index), libelle);
        banc.choisirVitesse(index);
        QCOMPARE(banc.timer2()->intervalle(), intervalle);
        QVERIFY(banc.timer2()->estActif());
        QCOMPARE(banc.page->PointCourant(), 11);
        QCOMPARE(banc.pointsVisibles(), QList<int>{10});
        // "Nothing chosen" leaves the speed as it is.
        emit banc.vitesse()->activated(-1);
        QCOMPARE(banc.timer2()->intervalle(), intervalle);
    });
}

void TestEcritureLettre::clicSurLeFondArrete()
{
    Banc banc(QStringLiteral("TFEcritureLettre1"));
    banc.ouvrir([&] {
        banc.page->btnEcrireLettreClick();
        banc.tic(5);
        // A click on the bar's free area is the bar's: nothing changes.
        QTest::mouseClick(banc.enfant(QStringLiteral("Panel1")), Qt::LeftButton, {}, QPoint(300, 20));
        QCOMPARE(banc.timer2()->intervalle(), 70);
        // The page panel's margin halts the tracing where it stands.
        QTest::mouseClick(banc.page->PanelPage, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(banc.timer2()->intervalle(), 0);
        QVERIFY(banc.timer2()->estActif());
        QCOMPARE(banc.timer2()->tempsRestant(), -1);
        banc.tic(3);
        QCOMPARE(banc.page->PointCourant(), 6);
        QCOMPARE(banc.pointsVisibles(), QList<int>{5});
        // "écrire" while halted starts over but does not move.
        banc.page->btnEcrireLettreClick();
        banc.tic();
        QCOMPARE(banc.page->PointCourant(), 1);
        // A speed sets it going again from where it stands.
        banc.choisirVitesse(3);
        QCOMPARE(banc.timer2()->intervalle(), 30);
        banc.tic();
        QCOMPARE(banc.page->PointCourant(), 2);
        QCOMPARE(banc.pointsVisibles(), QList<int>{1});
    });
}

// " tracé en continu": the finished letter stays 500 ms, then one restart.
void TestEcritureLettre::enContinu()
{
    Banc banc(QStringLiteral("TFEcritureLettre2"));
    banc.ouvrir([&] {
        banc.page->btnEcrireLettreClick();
        banc.tic(20);
        QTest::mouseClick(banc.boucle(), Qt::LeftButton, {}, QPoint(5, 8));
        QVERIFY(banc.boucle()->isChecked());
        banc.tic(32);
        QVERIFY(!banc.timer2()->estActif());
        QCOMPARE(banc.modele()->image(), banc.image(5));
        QVERIFY(banc.attente()->estActif());
        QCOMPARE(banc.attente()->intervalle(), 500);

        banc.attente()->declencher();
        QVERIFY(!banc.attente()->estActif());
        QVERIFY(banc.timer2()->estActif());
        QCOMPARE(banc.page->PointCourant(), 1);
        QCOMPARE(banc.modele()->image(), banc.image(3));
        QVERIFY(banc.rond()->isHidden());

        // Unchecked during the next tracing: it ends for good.
        banc.boucle()->setChecked(false);
        banc.tic(52);
        QVERIFY(!banc.attente()->estActif());
    });
}

void TestEcritureLettre::effacerPendantLeTrace()
{
    Banc banc(QStringLiteral("TFEcritureLettre1"));
    banc.ouvrir([&] {
        banc.page->btnEcrireLettreClick();
        banc.tic(40);
        cliquer(banc.page.get(), QStringLiteral("btnEfface"));
        QVERIFY(!banc.timer2()->estActif());
        QCOMPARE(banc.modele()->image(), banc.image(0));
        QVERIFY(banc.rond()->isVisible());
        QVERIFY(banc.pointsVisibles().isEmpty());
    });
}

// "effacer" in the half second between two tracings of a continuous
// tracing ends it there: the page stays ready, nothing starts again.
void TestEcritureLettre::effacerPendantLaPause()
{
    Banc banc(QStringLiteral("TFEcritureLettre2"));
    banc.ouvrir([&] {
        banc.jusquALaPause(52);
        cliquer(banc.page.get(), QStringLiteral("btnEfface"));
        QVERIFY(!banc.attente()->estActif());
        QVERIFY(!banc.timer2()->estActif());
        QCOMPARE(banc.modele()->image(), banc.image(3));
        QVERIFY(banc.rond()->isVisible());
        QVERIFY(banc.boucle()->isChecked());
    });
}

// "écrire", or a click on the moving dot, starts over on a fresh model.
void TestEcritureLettre::ecrireRepartDuDebut()
{
    Banc banc(QStringLiteral("TFEcritureLettre1"));
    banc.ouvrir([&] {
        cliquer(banc.page.get(), QStringLiteral("AdvGlowButton2"));
        banc.tic(30);
        QWidget *point = banc.enfant(QStringLiteral("ShapeSouris30"));
        QVERIFY(point->isVisible());
        QTest::mouseClick(point, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(banc.page->PointCourant(), 1);
        QCOMPARE(banc.modele()->image(), banc.image(0));
        QVERIFY(banc.pointsVisibles().isEmpty());
        QVERIFY(banc.timer2()->estActif());
    });
}

// Closing in the pause of a continuous tracing leaves nothing running; the
// next opening is ready at the normal speed.
void TestEcritureLettre::fermeture()
{
    Banc banc(QStringLiteral("TFEcritureLettre1"));
    banc.ouvrir([&] {
        banc.jusquALaPause(89);
        QTest::mouseClick(banc.page->PanelPage, Qt::LeftButton, {}, QPoint(20, 20));
        cliquer(banc.page.get(), QStringLiteral("btnRetour"));
        QVERIFY(!banc.timer2()->estActif());
    });
    QVERIFY(!banc.timer2()->estActif());
    QVERIFY(!banc.attente()->estActif());
    QVERIFY(!banc.boucle()->isChecked());

    banc.ouvrir([&] {
        QCOMPARE(banc.timer2()->intervalle(), 70);
        QCOMPARE(banc.modele()->image(), banc.image(0));
        QVERIFY(banc.rond()->isVisible());
        // Esc closes the page too.
        banc.page->btnEcrireLettreClick();
        QTest::keyClick(banc.page.get(), Qt::Key_Escape);
        QVERIFY(!banc.timer2()->estActif());
    });
    QVERIFY(!banc.timer2()->estActif());
}

void TestEcritureLettre::defilement_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("recentrer");

    QTest::newRow("D majuscule") << "TFEcritureLettre1" << "AdvGlowButton1";
    QTest::newRow("d minuscule") << "TFEcritureLettre2" << "btnRecentrer";
}

void TestEcritureLettre::defilement()
{
    QFETCH(QString, classe);
    QFETCH(QString, recentrer);

    Banc banc(classe);
    banc.ouvrir([&] {
        QWidget *panneau = banc.enfant(QStringLiteral("PanelPage2"));
        QCOMPARE(panneau->geometry(), QRect(46, 46, 871, 471));
        cliquer(banc.page.get(), QStringLiteral("btnHaut"));
        QCOMPARE(panneau->y(), 26);
        for (int i = 0; i < 3; ++i)
            cliquer(banc.page.get(), QStringLiteral("btnBas"));
        QCOMPARE(panneau->y(), 86);
        // The dots and the drawing image move with the panel: they are its children.
        QCOMPARE(banc.enfant(QStringLiteral("ShapeSouris1"))->parentWidget(), panneau);
        QCOMPARE(banc.page->outils()->imageTNI()->parentWidget(), panneau);
        cliquer(banc.page.get(), recentrer);
        QCOMPARE(panneau->y(), 46);
    });
}

void TestEcritureLettre::rienSousLaBarre_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QRect>("barre");         // Panel1, inside the page panel's rim
    QTest::addColumn<int>("premiereLibre");   // first row of the page panel below the bar

    // The page panel is 980 x 700 with a one-pixel rim (rows 0 and 699); its
    // controls are placed inside the rim, so a bar at top t, 47 high, covers
    // the panel's rows 1 + t to 1 + t + 46.
    // Capital D: 1 + 653 + 47 = 701, the bar reaches the rim.
    QTest::newRow("D majuscule") << "TFEcritureLettre1" << QRect(1, 653, 974, 47) << 701;
    // Lower-case d: 1 + 649 + 47 = 697, rows 697 and 698 lie between the bar and the rim.
    QTest::newRow("d minuscule") << "TFEcritureLettre2" << QRect(1, 649, 974, 47) << 697;
}

// The sheet scrolled down passes under the bottom bar and shows nowhere below
// it: between the bar and the rim there is only the page's colour.
void TestEcritureLettre::rienSousLaBarre()
{
    QFETCH(QString, classe);
    QFETCH(QRect, barre);
    QFETCH(int, premiereLibre);

    Banc banc(classe);
    banc.ouvrir([&] {
        QCOMPARE(banc.enfant(QStringLiteral("Panel1"))->geometry(), barre);
        QWidget *panneau = banc.enfant(QStringLiteral("PanelPage2"));
        // Ten steps down: top 46 + 200 = 246, bottom 246 + 471 = 717, past the page.
        for (int i = 0; i < 10; ++i)
            cliquer(banc.page.get(), QStringLiteral("btnBas"));
        QCOMPARE(panneau->y(), 246);
        for (int aller : {0, 1}) {
            if (aller) {
                // Back up a step: rows 226 to 696 inside the rim, the last
                // one just below the bar.
                cliquer(banc.page.get(), QStringLiteral("btnHaut"));
                QCOMPARE(panneau->y(), 226);
            }
            const QImage im = banc.page->PanelPage->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(im.size(), QSize(980, 700));
            const TCouleur fond = banc.programme.services().CouleurFond;
            const TCouleur rebord = couleurEn(im, QPoint(0, 350));
            QVERIFY(rebord != fond);
            for (int y = premiereLibre; y < 699; ++y)
                for (int x = 1; x < 979; ++x)
                    QVERIFY2(couleurEn(im, QPoint(x, y)) == fond,
                             qPrintable(QStringLiteral("(%1, %2): %3").arg(x).arg(y).arg(couleurEn(im, QPoint(x, y)), 8, 16, QChar(u'0'))));
            for (int x = 0; x < 980; ++x)
                QVERIFY2(couleurEn(im, QPoint(x, 699)) == rebord, qPrintable(QStringLiteral("(%1, 699)").arg(x)));
        }
    });
}

// The toolbar draws on a copy of the practice sheet; "écrire" and "effacer"
// leave the drawing; the next opening of the page gives a fresh sheet.
void TestEcritureLettre::tableauBlanc()
{
    Banc banc(QStringLiteral("TFEcritureLettre1"));
    const QPoint ici(400, 100);
    banc.ouvrir([&] {
        OutilsTNI *outils = banc.page->outils();
        const QImage feuille = banc.image(1);
        QCOMPARE(outils->ImageFond.convertToFormat(QImage::Format_RGB32), feuille);
        cliquer(banc.page.get(), QStringLiteral("btnEdit"));
        QVERIFY(outils->estOuvert());
        QWidget *image = outils->imageTNI();
        QCOMPARE(image->geometry(), QRect(293, 11, 567, 442));
        QVERIFY(banc.enfant(QStringLiteral("lettreEntrainement"))->isHidden());
        QTest::mousePress(image, Qt::LeftButton, {}, ici);
        QTest::mouseMove(image, ici + QPoint(20, 0));
        QTest::mouseRelease(image, Qt::LeftButton, {}, ici + QPoint(20, 0));
        QVERIFY(estNoir(outils->dessin(), ici));
        QVERIFY(!estNoir(feuille, ici));

        cliquer(banc.page.get(), QString::fromLatin1(banc.page->variante().boutonEcrire));
        banc.tic(3);
        cliquer(banc.page.get(), QStringLiteral("btnEfface"));
        QVERIFY(estNoir(outils->dessin(), ici));
        // Closing the page leaves the toolbar as it is.
        cliquer(banc.page.get(), QStringLiteral("btnRetour"));
        QVERIFY(outils->estOuvert());
    });
    banc.ouvrir([&] {
        OutilsTNI *outils = banc.page->outils();
        QVERIFY(!outils->estOuvert());
        QVERIFY(!estNoir(outils->dessin(), ici));
        QCOMPARE(outils->EpaisseurTrait, 3);
    });
}

// The capital D's help page opens over a running tracing, which goes on
// behind it and is found where it got to: nothing is reset on return.
void TestEcritureLettre::aidePendantLeTrace()
{
    Banc banc(QStringLiteral("TFEcritureLettre1"));
    Fenetre aide;
    Registre::enregistrerAide(QStringLiteral("TFEcritureLettre1"), &aide);
    banc.ouvrir([&] {
        banc.page->btnEcrireLettreClick();
        banc.tic(5);
        bool vue = false;
        pendantAffichage(&aide, [&] {
            vue = true;
            banc.tic(2);
            aide.Close();
        });
        cliquer(banc.page.get(), QStringLiteral("btnAide"));
        QVERIFY(vue);
        QCOMPARE(banc.page->PointCourant(), 8);
        QCOMPARE(banc.pointsVisibles(), QList<int>{7});
        QVERIFY(banc.timer2()->estActif());
    });
    Registre::oublier();
}

void TestEcritureLettre::ouvertesParLaPagePrincipale_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QString>("classe");

    QTest::newRow("btnEcriture1") << "btnEcriture1" << "TFEcritureLettre1";
    QTest::newRow("btnEcriture2") << "btnEcriture2" << "TFEcritureLettre2";
}

void TestEcritureLettre::ouvertesParLaPagePrincipale()
{
    QFETCH(QString, bouton);
    QFETCH(QString, classe);

    ProgrammeTest programme;
    programme.demarrer();
    QVERIFY(FEcritureLettre1 && FEcritureLettre2);
    TFEcritureLettre *page = classe == u"TFEcritureLettre1" ? static_cast<TFEcritureLettre *>(FEcritureLettre1)
                                                             : FEcritureLettre2;
    QCOMPARE(page->classe(), classe);
    // The main page's store hands out all six pictures (read on first use).
    for (int i = 0; i < 6; ++i)
        QVERIFY(!programme.services().imageListe(i).isNull());
    QVERIFY(programme.services().imageListe(6).isNull());
    bool vu = false;
    pendantAffichage(page, [&] {
        vu = true;
        QVERIFY(!page->findChild<ImageLettre *>(QStringLiteral("fondLettre"))->image().isNull());
        page->Close();
    });
    FPagePrincipale->show();
    cliquer(FPagePrincipale, bouton);
    QVERIFY(vu);
    QVERIFY2(programme.erreurs.isEmpty(), qPrintable(programme.erreurs.join(u'\n')));
}

QTEST_MAIN(TestEcritureLettre)
#include "tst_ecriturelettre.moc"
