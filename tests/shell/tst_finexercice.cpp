// "exercice terminé" closes with Enter or Esc and asks nothing more.
#include <QtTest>

#include "ProgrammeTest.h"
#include "shell/TFFinExercice.h"

// Data-driven test: Qt Test runs the slot once for each row added by its _data slot.
class TestFinExercice : public QObject
{
    Q_OBJECT
private slots:
    void finExerciceSeFermeAuClavier_data();
    void finExerciceSeFermeAuClavier();
};

void TestFinExercice::finExerciceSeFermeAuClavier_data()
{
    // The key is stored as an int so QFETCH can read it, and it is cast back to Qt::Key when it is
    // sent.
    QTest::addColumn<int>("touche");
    QTest::newRow("entree") << int(Qt::Key_Return);
    QTest::newRow("echap") << int(Qt::Key_Escape);
}

void TestFinExercice::finExerciceSeFermeAuClavier()
{
    QFETCH(int, touche);
    ProgrammeTest programme;
    programme.demarrer();
    // The key is sent during the modal show; if it did not close the dialog, ShowModal would never
    // return.
    pendantAffichage(FFinExercice, [&] { QTest::keyClick(FFinExercice, Qt::Key(touche)); });
    FFinExercice->ShowModal();
    QVERIFY(!FFinExercice->isVisible());
    // Closing this dialog must not raise the program-wide terminate request.
    QVERIFY(!Fenetre::terminaisonDemandee());
}

QTEST_MAIN(TestFinExercice)
#include "tst_finexercice.moc"
