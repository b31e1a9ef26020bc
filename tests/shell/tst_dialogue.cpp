// The two dialogs: never minimised alone, centred by their frame at every showing, with an empty title.
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include "ProgrammeTest.h"
#include "app/TFPagePrincipale.h"
#include "app/TFPagePrincipale2.h"
#include "shell/DisableForm.h"
#include "shell/TFFinExercice.h"
#include "shell/TFFinProgramme.h"

class TestDialogue : public QObject
{
    Q_OBJECT
private slots:
    void dialogueNeSeMinimisePasSeul_data();
    void dialogueNeSeMinimisePasSeul();
    void dialogueCentreAChaqueAffichage();
};

void TestDialogue::dialogueNeSeMinimisePasSeul_data()
{
    QTest::addColumn<QString>("dialogue");
    QTest::newRow("fin d'exercice") << "TFFinExercice";
    QTest::newRow("quitter") << "TFFinProgramme";
}

// The window manager may minimise a dialog on its own: the program follows
// it, and comes back whole when any of its windows is restored.
void TestDialogue::dialogueNeSeMinimisePasSeul()
{
    QFETCH(QString, dialogue);
    ProgrammeTest programme;
    programme.demarrer();
    FPagePrincipale->show();
    Fenetre *boite = dialogue == u"TFFinExercice" ? static_cast<Fenetre *>(FFinExercice)
                                                  : static_cast<Fenetre *>(FFinProgramme);
    bool vu = false;
    pendantAffichage(FPagePrincipale2, [&] {
        pendantAffichage(boite, [&] {
            vu = true;
            // As the window manager does it, through the platform window.
            boite->windowHandle()->setWindowStates(Qt::WindowMinimized);
            QTRY_VERIFY(FPagePrincipale->isMinimized());
            QVERIFY(FPagePrincipale2->isMinimized());
            FPagePrincipale->windowHandle()->setWindowStates(Qt::WindowNoState);
            QTRY_VERIFY(!boite->isMinimized());
            QVERIFY(!FPagePrincipale2->isMinimized());
            QVERIFY(!FPagePrincipale->isMinimized());
            boite->Close();
        });
        if (boite == FFinExercice)
            boite->ShowModal();
        else
            ShowModalDisabled(boite, 50);
        FPagePrincipale2->Close();
    });
    FPagePrincipale2->ShowModal();
    QVERIFY(vu);
    QVERIFY(!Fenetre::terminaisonDemandee());
}

void TestDialogue::dialogueCentreAChaqueAffichage()
{
    ProgrammeTest programme;
    programme.demarrer();
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    QList<QRect> cadres;
    for (int i = 0; i < 2; ++i) {
        pendantAffichage(FFinExercice, [&] {
            cadres.append(FFinExercice->frameGeometry());
            FFinExercice->Close();
        });
        FFinExercice->ShowModal();
    }
    QCOMPARE(cadres.size(), 2);
    QCOMPARE(cadres[1], cadres[0]);
    QVERIFY(qAbs(cadres[0].center().x() - centre.x()) <= 1);
    QVERIFY(qAbs(cadres[0].center().y() - centre.y()) <= 1);
    QCOMPARE(FFinExercice->windowTitle(), QString());
}

QTEST_MAIN(TestDialogue)
#include "tst_dialogue.moc"
