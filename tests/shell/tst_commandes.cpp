// The shared controls as the pages use them: the layout's panels hide what
// passes under them, a control under the mouse forgets it when its window
// hides, and the stock dialogs speak French.
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFrame>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QtTest>

#include "ProgrammeTest.h"
#include "shell/BoutonImage.h"
#include "shell/Disposition.h"
#include "shell/Etiquette.h"
#include "shell/Fenetre.h"

namespace {
// A colour no layout uses: what lies under a panel.
const QColor Dessous(255, 0, 255);

QJsonArray controlesDe(const QString &classe)
{
    QFile f(Disposition::cheminDisposition(classe));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object().value(u"controles").toArray();
}

// The face colour of a picture button, away from its picture and caption.
QColor face(BoutonImage *b)
{
    return b->grab().toImage().pixelColor(4, b->height() / 2);
}
} // namespace

class TestCommandes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // First: the headless platform keeps a hidden window under the pointer,
    // and the pages shown below would take the mouse from it.
    void survolOublieQuandLaFenetreSeCache();
    void dialoguesStandardEnFrancais();
    void panneauxCachentCeQuiPasseDessous_data();
    void panneauxCachentCeQuiPasseDessous();

private:
    // Every page of the program, as it is built at start.
    ProgrammeTest *m_programme = nullptr;
};

void TestCommandes::initTestCase()
{
    m_programme = new ProgrammeTest;
    m_programme->demarrer();
}

void TestCommandes::cleanupTestCase()
{
    delete m_programme;
}

void TestCommandes::panneauxCachentCeQuiPasseDessous_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("nom");
    for (const QString &f : QDir(QStringLiteral(":/layouts")).entryList({QStringLiteral("*.json")}, QDir::Files)) {
        const QString classe = QFileInfo(f).completeBaseName();
        for (const auto &v : controlesDe(classe)) {
            const QJsonObject d = v.toObject();
            if (d.value(u"type").toString() == u"Panel" && !d.value(u"transparent").toBool()
                && d.value(u"visible").toBool(true) && d.contains(u"parent"))
                QTest::addRow("%s.%s", qPrintable(classe), qPrintable(d.value(u"nom").toString()))
                    << classe << d.value(u"nom").toString();
        }
    }
}

// The bottom bars and their counters over a work area scrolled under them:
// the panel shows its parent's colour between its buttons, never the paper,
// the text or the drawing that lies beneath.
void TestCommandes::panneauxCachentCeQuiPasseDessous()
{
    QFETCH(QString, classe);
    QFETCH(QString, nom);
    // The page built at start, or, for a layout that several help pages
    // share, the layout on its own.
    QWidget *fenetre = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<Fenetre *>(w) && w->objectName() == classe)
            fenetre = w;
    QWidget seule;
    if (!fenetre) {
        QVERIFY(Disposition::appliquer(&seule, classe));
        seule.resize(980, 700);
        fenetre = &seule;
    }
    auto *panneau = fenetre->findChild<QFrame *>(nom);
    QVERIFY(panneau);
    QWidget *parent = panneau->parentWidget();
    auto *intrus = new QWidget(parent);
    intrus->setAutoFillBackground(true);
    QPalette pal = intrus->palette();
    pal.setColor(QPalette::Window, Dessous);
    intrus->setPalette(pal);
    intrus->setGeometry(panneau->geometry());
    intrus->stackUnder(panneau);
    intrus->show();
    // Shown, as a page is: the panels inside a border take their size then.
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));

    // The panel's colour: its own, or its parent's.
    const QColor attendue = panneau->palette().color(QPalette::Window);
    const QImage vue = parent->grab(panneau->geometry()).toImage();
    int libres = 0;
    for (int y = 0; y < vue.height(); ++y)
        for (int x = 0; x < vue.width(); ++x) {
            const QColor c = vue.pixelColor(x, y);
            QVERIFY2(c != Dessous, qPrintable(QStringLiteral("what lies under shows at %1, %2").arg(x).arg(y)));
            // Where nothing of the panel (rim or bevel, controls) nor a
            // control over it is drawn.
            if (panneau->contentsRect().contains(x, y)
                && parent->childAt(panneau->geometry().topLeft() + QPoint(x, y)) == panneau) {
                QVERIFY2(c == attendue, qPrintable(QStringLiteral("%1 at %2, %3").arg(c.name()).arg(x).arg(y)));
                ++libres;
            }
        }
    QVERIFY(libres > 0);
    fenetre->hide();
    delete intrus;
}

// A window closed by one of its own buttons, or by Esc over a word: on a
// whiteboard the pointer stays where it was last touched, and the next
// opening must not find the button hot or the word red.
void TestCommandes::survolOublieQuandLaFenetreSeCache()
{
    Fenetre fenetre;
    fenetre.resize(300, 100);
    auto *bouton = new BoutonImage(&fenetre);
    bouton->setGeometry(10, 10, 75, 40);
    bouton->definirCouleurs(0x00FFFFFF, 0x000000FF);
    auto *mot = new Etiquette(&fenetre);
    mot->definirTexte(QStringLiteral("bonbon"));
    mot->move(150, 20);
    QSignalSpy entrees(mot, &Etiquette::entree);
    QSignalSpy sorties(mot, &Etiquette::sortie);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));

    QTest::mouseMove(&fenetre, QPoint(250, 80));
    QTest::mouseMove(&fenetre, QPoint(40, 30));
    QTRY_COMPARE(face(bouton), QColor(Qt::red));
    fenetre.hide();
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    QCOMPARE(face(bouton), QColor(Qt::white));

    QTest::mouseMove(&fenetre, mot->geometry().center());
    QTRY_COMPARE(entrees.count(), 1);
    QCOMPARE(sorties.count(), 0);
    fenetre.hide();
    QCOMPARE(sorties.count(), 1);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));

    // A window opened over it ("page 31" opening page 31): the pointer is
    // on that one now.
    QTest::mouseMove(&fenetre, QPoint(40, 30));
    QTRY_COMPARE(face(bouton), QColor(Qt::red));
    QWidget dessus;
    dessus.setWindowModality(Qt::ApplicationModal);
    dessus.setGeometry(fenetre.geometry());
    dessus.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dessus));
    QTRY_COMPARE(face(bouton), QColor(Qt::white));
    dessus.hide();

    // Hovered again, both take it as a new entry.
    QTest::mouseMove(&fenetre, QPoint(40, 30));
    QTRY_COMPARE(face(bouton), QColor(Qt::red));
    const int avant = entrees.count();
    QTest::mouseMove(&fenetre, mot->geometry().center());
    QTRY_COMPARE(entrees.count(), avant + 1);
    QCOMPARE(face(bouton), QColor(Qt::white));
}

// The stock colour dialog of the settings speaks French, as the lesson does.
void TestCommandes::dialoguesStandardEnFrancais()
{
    QColorDialog dialogue;
    auto *boutons = dialogue.findChild<QDialogButtonBox *>();
    QVERIFY(boutons);
    QCOMPARE(boutons->button(QDialogButtonBox::Cancel)->text().remove(u'&'), QStringLiteral("Annuler"));
    QDialogButtonBox seule(QDialogButtonBox::Close);
    QCOMPARE(seule.button(QDialogButtonBox::Close)->text().remove(u'&'), QStringLiteral("Fermer"));
}

QTEST_MAIN(TestCommandes)
#include "tst_commandes.moc"
