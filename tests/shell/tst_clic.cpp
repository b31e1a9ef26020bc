// The click of the lesson's own controls (item labels, letter pictures, path
// dots): the left button pressed on the control and released inside it.
#include <QtTest>

#include "shell/Etiquette.h"
#include "writing/ImageLettre.h"
#include "writing/TShapeSouris.h"

namespace {

// What the mouse does, in order: press or release, where, which button.
enum class Geste { Appui, Relache };
enum class Lieu { Dedans, Dehors, Voisin };
struct Pas
{
    Geste geste;
    Lieu lieu;
    Qt::MouseButton bouton = Qt::LeftButton;
};
using Suite = QList<Pas>;

// The control under test and its click signal.
struct Controle
{
    QWidget *widget;
    QSignalSpy *clics;
};

Controle creer(const QString &genre, QWidget *parent)
{
    QWidget *w = nullptr;
    QSignalSpy *spy = nullptr;
    if (genre == u"Etiquette") {
        auto *e = new Etiquette(parent);
        e->definirTailleAuto(false);
        spy = new QSignalSpy(e, &Etiquette::clic);
        w = e;
    } else if (genre == u"ImageLettre") {
        auto *i = new ImageLettre(parent);
        spy = new QSignalSpy(i, &ImageLettre::clique);
        w = i;
    } else {
        auto *s = new TShapeSouris(parent);
        spy = new QSignalSpy(s, &TShapeSouris::OnClick);
        w = s;
    }
    spy->setParent(w);
    w->setGeometry(10, 10, 40, 40);
    return {w, spy};
}

} // namespace

Q_DECLARE_METATYPE(Suite)

class TestClic : public QObject
{
    Q_OBJECT
private slots:
    void regle_data();
    void regle();
};

void TestClic::regle_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<Suite>("suite");
    QTest::addColumn<int>("clics");

    const Pas appuiDedans{Geste::Appui, Lieu::Dedans};
    const Pas relacheDedans{Geste::Relache, Lieu::Dedans};
    const struct
    {
        const char *nom;
        Suite suite;
        int clics;
    } cas[] = {
        {"pressed inside, released inside", {appuiDedans, relacheDedans}, 1},
        // The release reaches the control only if it held the mouse; a
        // release after a press elsewhere is not its click.
        {"pressed elsewhere, released inside", {{Geste::Appui, Lieu::Voisin}, relacheDedans}, 0},
        {"released inside alone", {relacheDedans}, 0},
        // Released outside: the control holds the mouse and gets it there.
        {"pressed inside, released outside", {appuiDedans, {Geste::Relache, Lieu::Dehors}}, 0},
        {"pressed inside, released outside, then released inside",
         {appuiDedans, {Geste::Relache, Lieu::Dehors}, relacheDedans},
         0},
        {"one press, released inside twice", {appuiDedans, relacheDedans, relacheDedans}, 1},
        {"right button",
         {{Geste::Appui, Lieu::Dedans, Qt::RightButton}, {Geste::Relache, Lieu::Dedans, Qt::RightButton}},
         0},
        {"pressed with the right button, released with the left",
         {{Geste::Appui, Lieu::Dedans, Qt::RightButton}, relacheDedans},
         0},
        {"two clicks", {appuiDedans, relacheDedans, appuiDedans, relacheDedans}, 2},
    };
    for (const char *genre : {"Etiquette", "ImageLettre", "TShapeSouris"})
        for (const auto &c : cas)
            QTest::addRow("%s: %s", genre, c.nom) << QString::fromLatin1(genre) << c.suite << c.clics;
}

void TestClic::regle()
{
    QFETCH(QString, genre);
    QFETCH(Suite, suite);
    QFETCH(int, clics);

    QWidget fenetre;
    fenetre.resize(120, 60);
    auto *voisin = new QWidget(&fenetre);
    voisin->setGeometry(60, 10, 40, 40);
    const Controle c = creer(genre, &fenetre);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));

    for (const Pas &pas : suite) {
        QWidget *cible = pas.lieu == Lieu::Voisin ? voisin : c.widget;
        const QPoint ou = pas.lieu == Lieu::Dehors ? QPoint(c.widget->width() + 5, 5) : QPoint(5, 5);
        if (pas.geste == Geste::Appui)
            QTest::mousePress(cible, pas.bouton, {}, ou);
        else
            QTest::mouseRelease(cible, pas.bouton, {}, ou);
    }
    QCOMPARE(c.clics->count(), clics);
}

QTEST_MAIN(TestClic)
#include "tst_clic.moc"
