#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSpinBox>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "DroitsOrdinaires.h"
#include "FichiersEssai.h"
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
    void fichierDUnAutreCompteALOuverture();
    void ecritureImpossible();
    void validerSurLeFichierDUnAutreCompte();
    void rouvrirApresAnnulerMontreLePanneau();
    void decalagesExtremes_data();
    void decalagesExtremes();

private:
    // Opens the dialog from the main page's button and runs `action` in it.
    // An action that must close the dialog says so; otherwise the dialog is
    // closed after it.
    void dansLeDialogue(const std::function<void()> &action, bool actionFerme = false)
    {
        bool vu = false;
        pendantAffichage(Fparam, [&] {
            vu = true;
            action();
            if (!actionFerme)
                Fparam->Close();
        });
        cliquer(FPagePrincipale, QStringLiteral("btnParam"));
        QVERIFY(vu);
        // A dialog that did not close itself is ended by the test's watchdog,
        // through the terminate request.
        QVERIFY2(!Fenetre::terminaisonDemandee(), "the dialog stayed open");
    }
    // The teacher's settings in a shared install: the program folder the
    // administrator's, open to the pupils' group, "param.ini" another
    // account's, with `mode`.
    bool installationPartagee(mode_t mode) const
    {
        return dossierDeLAdministrateur(m_programme->repertoire())
               && donnerAUnAutreCompte(m_programme->repertoire() + QStringLiteral("param.ini"), mode);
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
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QPoint(470, 190);
    QTest::newRow("1024x768") << QSize(1024, 768) << QPoint(22, 34);
    // Too small, or very large: the page is centred all the same, and the
    // boxes show where it went.
    QTest::newRow("800x600") << QSize(800, 600) << QPoint(-90, -50);
    QTest::newRow("3840x2160") << QSize(3840, 2160) << QPoint(1430, 730);
}

void TestDialogueParam::recentrer()
{
    QFETCH(QSize, ecran);
    QFETCH(QPoint, panneau);
    m_programme->ecrireParam("7\r\n9\r\n32768\r\n255\r\n16777215\r\n");
    m_programme->demarrer();
    FPagePrincipale->show();
    FPagePrincipale->resize(ecran);
    dansLeDialogue([&] {
        cliquer(Fparam, QStringLiteral("btnRecentrer"));
        QCOMPARE(FPagePrincipale->PanelPage->pos(), panneau);
        QCOMPARE(spin("spinEditHorizontal")->value(), panneau.x());
        QCOMPARE(spin("spinEditVertical")->value(), panneau.y());
        QCOMPARE(spin("spinEditHorizontal")->text(), QString::number(panneau.x()));
        cliquer(Fparam, QStringLiteral("btnValiderCouleurLibre"));
    }, true);
    // What the boxes showed is what is saved.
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
    QCOMPARE(m_programme->erreurs, QStringList{QStringLiteral("'vert' n'est pas une valeur entière correcte dans « %1/param.ini ».")
                                                   .arg(QDir(m_programme->repertoire()).dirName())});
}

void TestDialogueParam::fichierDUnAutreCompteALOuverture()
{
    if (::geteuid() != 0)
        QSKIP("needs root: only root can give the settings and their folder to other accounts");
    m_programme->demarrer();
    FPagePrincipale->show();
    dansLeDialogue([] { cliquer(Fparam, QStringLiteral("btnCouleur2")); }); // preview now beige, then cancelled
    // Closed to the pupils' accounts.
    const QString chemin = m_programme->repertoire() + QStringLiteral("param.ini");
    QVERIFY(installationPartagee(0600));
    const EtatFichier avant = etatFichier(chemin);
    {
        DroitsOrdinaires droits;
        QVERIFY(droits.actifs());
        dansLeDialogue([] {
            // The activation stopped at the error: the controls keep what they showed.
            QCOMPARE(apercuFond(), 14083817);
            QVERIFY(Fparam->estModale());
        });
    }
    QCOMPARE(m_programme->erreurs,
             QStringList{messageReglagesIllisibles(m_programme->repertoire(), QStringLiteral("accès au fichier refusé"))
                         + u'.'});
    QCOMPARE(etatFichier(chemin), avant);
}

void TestDialogueParam::validerSurLeFichierDUnAutreCompte()
{
    if (::geteuid() != 0)
        QSKIP("needs root: only root can give the settings and their folder to other accounts");
    // That the pupils may read only.
    m_programme->ecrireParam("7\r\n9\r\n32768\r\n255\r\n16777215\r\n");
    const QString chemin = m_programme->repertoire() + QStringLiteral("param.ini");
    QVERIFY(installationPartagee(0644));
    const EtatFichier avant = etatFichier(chemin);
    DroitsOrdinaires droits;
    QVERIFY(droits.actifs());
    m_programme->demarrer();
    FPagePrincipale->show();
    QVERIFY(m_programme->erreurs.isEmpty());
    bool resteOuvert = false;
    dansLeDialogue([&] {
        cliquer(Fparam, QStringLiteral("btnRecentrer"));
        cliquer(Fparam, QStringLiteral("btnCouleur5"));
        cliquer(Fparam, QStringLiteral("btnValiderCouleurLibre"));
        resteOuvert = Fparam->isVisible() && Fparam->estModale();
    });
    QVERIFY(resteOuvert);
    QCOMPARE(m_programme->erreurs, QStringList{QStringLiteral("Accès au fichier refusé : « %1/param.ini ».")
                                                   .arg(QDir(m_programme->repertoire()).dirName())});
    // Neither recoloured nor saved: the teacher's file is as it was.
    QCOMPARE(fondDe(FPagePrincipale), 32768);
    QCOMPARE(etatFichier(chemin), avant);
    QCOMPARE(QDir(m_programme->repertoire()).entryList(QDir::Files | QDir::System | QDir::Hidden),
             QStringList{QStringLiteral("param.ini")});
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
        // "valider" stopped at the error: shown, and neither the recolouring
        // nor the closing that follow it ran.
        QCOMPARE(m_programme->erreurs.size(), 1);
        QCOMPARE(fondDe(FPagePrincipale), 32768);
        resteOuvert = Fparam->isVisible() && Fparam->estModale();
        Fparam->Close();
    });
    cliquer(FPagePrincipale, QStringLiteral("btnParam"));
    QVERIFY(resteOuvert);
    QCOMPARE(m_programme->erreurs.size(), 1);
    QCOMPARE(fondDe(FPagePrincipale), 32768);
}

void TestDialogueParam::rouvrirApresAnnulerMontreLePanneau()
{
    m_programme->ecrireParam("40\r\n30\r\n32768\r\n255\r\n16777215\r\n");
    m_programme->demarrer();
    FPagePrincipale->show();
    dansLeDialogue([] {
        taper(spin("spinEditVertical"), QStringLiteral("120"));
        cliquer(Fparam, QStringLiteral("btnAnnulerCouleurLibre"));
    }, true);
    // The file still says 30; the panel stands at 120, and so do the boxes.
    dansLeDialogue([] {
        QCOMPARE(spin("spinEditVertical")->value(), 120);
        QCOMPARE(spin("spinEditHorizontal")->value(), 40);
        QCOMPARE(FPagePrincipale->PanelPage->pos(), QPoint(40, 120));
    });
    QVERIFY(param().startsWith("40\r\n30\r\n"));
}

void TestDialogueParam::decalagesExtremes_data()
{
    QTest::addColumn<QByteArray>("lignes");
    QTest::addColumn<bool>("xGrand");
    QTest::addColumn<bool>("yGrand");
    QTest::newRow("plus grands") << QByteArray("2147483647\r\n2147483647\r\n") << true << true;
    QTest::newRow("plus petits") << QByteArray("-2147483648\r\n-2147483648\r\n") << false << false;
    QTest::newRow("melanges") << QByteArray("-2147483648\r\n2147483647\r\n") << false << true;
    QTest::newRow("hexadecimaux") << QByteArray("$7FFFFFFF\r\n$80000000\r\n") << true << false;
}

void TestDialogueParam::decalagesExtremes()
{
    QFETCH(QByteArray, lignes);
    QFETCH(bool, xGrand);
    QFETCH(bool, yGrand);
    m_programme->ecrireParam(lignes + "32768\r\n255\r\n16777215\r\n");
    m_programme->demarrer();
    FPagePrincipale->show();
    QVERIFY(m_programme->erreurs.isEmpty());
    // No teacher set these: on each axis the 980 x 700 panel is laid where it
    // is seen whole (against the far edge for the largest value, the near one
    // for the smallest), or centred where the page is smaller than it.
    const QRect page = FPagePrincipale->rect();
    const auto axe = [](int cote, int panneau, bool grand) {
        if (cote < panneau)
            return cote / 2 - panneau / 2;
        return grand ? cote - panneau : 0;
    };
    const QPoint centre(axe(page.width(), 980, xGrand), axe(page.height(), 700, yGrand));
    QCOMPARE(FPagePrincipale->PanelPage->pos(), centre);
    QCOMPARE(FPagePrincipale2->PanelPage->pos(), centre);
    // The lesson's buttons are on the screen, and drawn there (not a white
    // page with nothing on it).
    const QImage image = FPagePrincipale->grab().toImage();
    for (const char *nom : {"btnSyllabes", "btnMots"}) {
        auto *b = FPagePrincipale->findChild<QWidget *>(QLatin1String(nom));
        QVERIFY(b);
        const QRect vu = QRect(b->mapTo(FPagePrincipale, QPoint(0, 0)), b->size()) & page;
        QVERIFY2(vu.width() > b->width() / 2 && vu.height() > b->height() / 2, nom);
        int dessines = 0;
        for (int y = vu.top(); y <= vu.bottom(); y += 4)
            for (int x = vu.left(); x <= vu.right(); x += 4)
                dessines += image.pixelColor(x, y) != QColor(Qt::white);
        QVERIFY2(dessines > 100, nom);
    }
    // The dialog shows that place, and "valider" saves it.
    dansLeDialogue([&] {
        QCOMPARE(spin("spinEditHorizontal")->value(), centre.x());
        QCOMPARE(spin("spinEditVertical")->value(), centre.y());
        cliquer(Fparam, QStringLiteral("btnValiderCouleurLibre"));
    }, true);
    QVERIFY(param().startsWith(QStringLiteral("%1\r\n%2\r\n").arg(centre.x()).arg(centre.y()).toLatin1()));
}

QTEST_MAIN(TestDialogueParam)
#include "tst_dialogueparam.moc"
