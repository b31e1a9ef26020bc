#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include "Outils.h"

#include "ProgrammeTest.h"
#include "app/TFPagePrincipale.h"
#include "app/TFPagePrincipale2.h"
#include "app/TFparam.h"
#include "shell/BoutonCouleur.h"
#include "shell/Registre.h"
#include "shell/Services.h"

namespace {

TCouleur fondDe(const QWidget *w)
{
    return depuisQColor(w->palette().color(QPalette::Window));
}

QSpinBox *spin(const char *nom)
{
    return Fparam->findChild<QSpinBox *>(QLatin1String(nom));
}

TCouleur apercuFond()
{
    return fondDe(Fparam->findChild<QWidget *>(QStringLiteral("panelCouleurExercices")));
}

TCouleur apercuPolice()
{
    return depuisQColor(
        Fparam->findChild<QLabel *>(QStringLiteral("PanelCouleurPolice"))->palette().color(QPalette::WindowText));
}

// Types a value into a spin box the way the teacher does: select, then type.
void taper(QSpinBox *s, const QString &texte)
{
    s->setFocus();
    s->selectAll();
    QTest::keyClicks(s, texte);
}

} // namespace

class TestDialogueParam : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void ouvertureRefleteLePanneau();
    void decalageDeplaceAussitotEtResteApresAnnuler();
    void recentrer_data();
    void recentrer();
    void validerEnregistreEtRecoloreLaPagePrincipale();
    void annulerPuisRouvrirRemontreLesCouleursEnregistrees();
    void autresCouleurs();
    void aideGardeLesChoix();
    void fichierIllisibleALOuverture();
    void ecritureImpossible();

private:
    // Opens the dialog from the main page's button and runs `action` in it.
    // An action that must close the dialog says so; otherwise the dialog is
    // closed after it.
    void dansLeDialogue(const std::function<void()> &action, bool actionFerme = false)
    {
        bool vu = false, forcee = false;
        pendantAffichage(Fparam, [&] {
            vu = true;
            action();
            if (!actionFerme)
                Fparam->Close();
            else
                QTimer::singleShot(2000, Fparam, [&] {
                    forcee = true;
                    Fparam->Close();
                });
        });
        cliquer(FPagePrincipale, QStringLiteral("btnParam"));
        QVERIFY(vu);
        QVERIFY2(!forcee, "the dialog stayed open");
    }
    QByteArray param() const
    {
        QFile f(m_programme->repertoire() + QStringLiteral("param.ini"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::unique_ptr<ProgrammeTest> m_programme;
};

void TestDialogueParam::init()
{
    m_programme = std::make_unique<ProgrammeTest>();
}

void TestDialogueParam::cleanup()
{
    TFparam::definirChoixCouleur(nullptr);
    m_programme.reset();
}

void TestDialogueParam::ouvertureRefleteLePanneau()
{
    m_programme->ecrireParam("40\r\n30\r\n14145495\r\n16711680\r\n16777215\r\n");
    m_programme->demarrer();
    FPagePrincipale->show();
    QCOMPARE(Fparam->windowTitle(), QStringLiteral("paramétrage"));
    QCOMPARE(Fparam->size(), QSize(413, 458));
    dansLeDialogue([] {
        QCOMPARE(spin("spinEditHorizontal")->value(), 40);
        QCOMPARE(spin("spinEditVertical")->value(), 30);
        QCOMPARE(apercuFond(), 14145495);
        QCOMPARE(apercuPolice(), 16711680);
        QCOMPARE(spin("spinEditVertical")->maximum(), 500);
    });
}

void TestDialogueParam::decalageDeplaceAussitotEtResteApresAnnuler()
{
    m_programme->demarrer();
    FPagePrincipale->show();
    const QByteArray avant = param();
    dansLeDialogue([] {
        taper(spin("spinEditVertical"), QStringLiteral("120"));
        QCOMPARE(FPagePrincipale->PanelPage->pos(), QPoint(0, 120));
        QTest::keyClick(spin("spinEditHorizontal"), Qt::Key_Up);
        QCOMPARE(FPagePrincipale->PanelPage->pos(), QPoint(1, 120));
        cliquer(Fparam, QStringLiteral("btnAnnulerCouleurLibre"));
    }, true);
    QCOMPARE(FPagePrincipale->PanelPage->pos(), QPoint(1, 120));
    QCOMPARE(param(), avant);
    // The other pages keep the offset they copied at start.
    QCOMPARE(FPagePrincipale2->PanelPage->pos(), QPoint(0, 0));
}

void TestDialogueParam::recentrer_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::addColumn<QPoint>("panneau");
    QTest::addColumn<QPoint>("boites");
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QPoint(470, 190) << QPoint(470, 190);
    QTest::newRow("1024x768") << QSize(1024, 768) << QPoint(22, 34) << QPoint(22, 34);
    // Too small: the page is centred all the same, the boxes show 0.
    QTest::newRow("800x600") << QSize(800, 600) << QPoint(-90, -50) << QPoint(0, 0);
    QTest::newRow("3840x2160") << QSize(3840, 2160) << QPoint(1430, 730) << QPoint(500, 500);
}

void TestDialogueParam::recentrer()
{
    QFETCH(QSize, ecran);
    QFETCH(QPoint, panneau);
    QFETCH(QPoint, boites);
    m_programme->ecrireParam("7\r\n9\r\n32768\r\n255\r\n16777215\r\n");
    m_programme->demarrer();
    FPagePrincipale->show();
    FPagePrincipale->resize(ecran);
    dansLeDialogue([&] {
        cliquer(Fparam, QStringLiteral("btnRecentrer"));
        QCOMPARE(FPagePrincipale->PanelPage->pos(), panneau);
        QCOMPARE(spin("spinEditHorizontal")->value(), boites.x());
        QCOMPARE(spin("spinEditVertical")->value(), boites.y());
        cliquer(Fparam, QStringLiteral("btnValiderCouleurLibre"));
    }, true);
    // The panel's own position is saved, even outside the boxes' range.
    QCOMPARE(param(), QStringLiteral("%1\r\n%2\r\n32768\r\n255\r\n16777215\r\n")
                          .arg(panneau.x())
                          .arg(panneau.y())
                          .toLatin1());
}

void TestDialogueParam::validerEnregistreEtRecoloreLaPagePrincipale()
{
    m_programme->demarrer();
    FPagePrincipale->show();
    dansLeDialogue([] {
        cliquer(Fparam, QStringLiteral("btnCouleur5"));
        QCOMPARE(apercuFond(), 0x00D7D7D7);
        cliquer(Fparam, QStringLiteral("JvTransparentButton2"));
        QCOMPARE(apercuPolice(), 0x00FF0000);
        cliquer(Fparam, QStringLiteral("btnValiderCouleurLibre"));
    }, true);
    QCOMPARE(param(), QByteArray("0\r\n0\r\n14145495\r\n16711680\r\n16777215\r\n"));
    QCOMPARE(fondDe(FPagePrincipale), 14145495);
    // Everything else keeps the colours read at start.
    QCOMPARE(FPagePrincipale->services().CouleurFond, 32768);
    QCOMPARE(FPagePrincipale->services().CouleurPolice, 255);
    QCOMPARE(fondDe(FPagePrincipale2), 32768);
}

void TestDialogueParam::annulerPuisRouvrirRemontreLesCouleursEnregistrees()
{
    m_programme->demarrer();
    FPagePrincipale->show();
    dansLeDialogue([] {
        cliquer(Fparam, QStringLiteral("btnCouleur1"));
        cliquer(Fparam, QStringLiteral("JvTransparentButton7"));
        QTest::keyClick(Fparam, Qt::Key_Escape);
    }, true);
    QCOMPARE(fondDe(FPagePrincipale), 32768);
    dansLeDialogue([] {
        QCOMPARE(apercuFond(), 32768);
        QCOMPARE(apercuPolice(), 255);
    });
}

void TestDialogueParam::autresCouleurs()
{
    m_programme->demarrer();
    FPagePrincipale->show();
    QList<QColor> initiales;
    std::optional<QColor> reponse = QColor(0x12, 0x34, 0x56);
    TFparam::definirChoixCouleur([&](const QColor &initiale, QWidget *) {
        initiales.append(initiale);
        return reponse;
    });
    dansLeDialogue([&] {
        cliquer(Fparam, QStringLiteral("BtncouleursFondExercices"));
        QCOMPARE(apercuFond(), 0x00563412);
        // Cancelled: nothing changes.
        reponse = std::nullopt;
        cliquer(Fparam, QStringLiteral("btnCouleurPolice"));
        QCOMPARE(apercuPolice(), 255);
    });
    // Each dialog starts on the colour its panel shows.
    QCOMPARE(initiales, (QList<QColor>{QColor(0, 128, 0), QColor(255, 0, 0)}));
}

void TestDialogueParam::aideGardeLesChoix()
{
    m_programme->demarrer();
    FPagePrincipale->show();
    Fenetre *aide = Registre::fenetre(QStringLiteral("TFAIDEParam"));
    QVERIFY(aide);
    bool aideVue = false;
    dansLeDialogue([&] {
        cliquer(Fparam, QStringLiteral("btnCouleur3"));
        taper(spin("spinEditHorizontal"), QStringLiteral("60"));
        pendantAffichage(aide, [&] {
            aideVue = true;
            QTest::keyClick(aide, Qt::Key_Escape);
        });
        cliquer(Fparam, QStringLiteral("btnAide"));
        QVERIFY(Fparam->estModale());
        QCOMPARE(apercuFond(), 12047321);
        QCOMPARE(spin("spinEditHorizontal")->value(), 60);
    });
    QVERIFY(aideVue);
}

void TestDialogueParam::fichierIllisibleALOuverture()
{
    m_programme->demarrer();
    FPagePrincipale->show();
    dansLeDialogue([] { cliquer(Fparam, QStringLiteral("btnCouleur2")); }); // preview now beige, then cancelled
    m_programme->ecrireParam("0\r\n0\r\nvert\r\n255\r\n16777215\r\n");
    dansLeDialogue([] {
        // The activation stopped at the bad line: the controls keep what they showed.
        QCOMPARE(apercuFond(), 14083817);
        QVERIFY(Fparam->estModale());
    });
    QCOMPARE(m_programme->erreurs.size(), 1);
    QVERIFY(m_programme->erreurs.first().contains(QStringLiteral("'vert' n'est pas une valeur entière correcte")));
}

void TestDialogueParam::ecritureImpossible()
{
    m_programme->demarrer();
    FPagePrincipale->show();
    const QString chemin = m_programme->repertoire() + QStringLiteral("param.ini");
    bool resteOuvert = false;
    pendantAffichage(Fparam, [&] {
        cliquer(Fparam, QStringLiteral("btnCouleur4"));
        // The file turns into a folder: it can no longer be written.
        QVERIFY(QFile::remove(chemin));
        QVERIFY(QDir().mkdir(chemin));
        cliquer(Fparam, QStringLiteral("btnValiderCouleurLibre"));
        // Still open a moment later: "valider" stopped at the error.
        QTimer::singleShot(300, Fparam, [&] {
            resteOuvert = Fparam->isVisible();
            Fparam->Close();
        });
    });
    cliquer(FPagePrincipale, QStringLiteral("btnParam"));
    QVERIFY(resteOuvert);
    QCOMPARE(m_programme->erreurs.size(), 1);
    QCOMPARE(fondDe(FPagePrincipale), 32768);
}

QTEST_MAIN(TestDialogueParam)
#include "tst_dialogueparam.moc"
