// The error box as the teacher sees it.
#include <QLabel>
#include <QMessageBox>
#include <QtTest>

#include "shell/BoiteErreur.h"

class TestBoiteErreur : public QObject
{
    Q_OBJECT
private slots:
    void boiteErreurAjouteLePoint_data();
    void boiteErreurAjouteLePoint();
    void boiteErreurEnTexteSimple();
    void protegeNommeLeFichier();
};

void TestBoiteErreur::boiteErreurAjouteLePoint_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("affiche");
    QTest::newRow("lettre") << "Fichier introuvable" << "Fichier introuvable.";
    QTest::newRow("déjà un point") << "Fini." << "Fini.";
    QTest::newRow("tiret, avant le point") << "a-" << "a-";
}

// The error box itself, as the teacher sees it: the message with its full
// stop, the program's name as title, a stop icon and OK.
void TestBoiteErreur::boiteErreurAjouteLePoint()
{
    QFETCH(QString, message);
    QFETCH(QString, affiche);
    // With no observer set, the message is expected to appear in a real box, unlike
    // protegeNommeLeFichier, where a callback receives the text instead.
    definirObservateurErreurs(nullptr);
    QString texte, titre;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QMessageBox::StandardButtons boutons;
    // afficherErreur blocks in the modal box's own event loop, so this zero-delay timer only fires
    // once the box is up; it reads the box and accepts it so that afficherErreur can return.
    QTimer::singleShot(0, [&] {
        auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(boite);
        texte = boite->text();
        titre = boite->windowTitle();
        icone = boite->icon();
        boutons = boite->standardButtons();
        boite->accept();
    });
    afficherErreur(message);
    QCOMPARE(texte, affiche);
    // QTEST_MAIN's application takes its name from the test executable, and the box uses it as its
    // title.
    QCOMPARE(titre, QStringLiteral("tst_boiteerreur"));
    QCOMPARE(icone, QMessageBox::Critical);
    QCOMPARE(boutons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestBoiteErreur::boiteErreurEnTexteSimple()
{
    definirObservateurErreurs(nullptr);
    bool vue = false;
    // Unlike the first test, this polls every 10 ms over all top-level widgets until a visible box
    // appears, then stops itself before closing it, so only one box is inspected.
    QTimer guet;
    guet.setInterval(10);
    connect(&guet, &QTimer::timeout, this, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *boite = qobject_cast<QMessageBox *>(w);
            if (!boite || !boite->isVisible())
                continue;
            guet.stop();
            // qt_msgbox_label is the object name Qt gives the message label inside a QMessageBox.
            auto *texte = boite->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            // In plain text the markup stays literal, so the label still contains '<b>4</b>0'
            // rather than a bold 40.
            vue = texte && texte->textFormat() == Qt::PlainText
                  && texte->text().contains(QStringLiteral("'<b>4</b>0'"));
            boite->close();
        }
    });
    guet.start();
    afficherErreur(QStringLiteral("'<b>4</b>0' n'est pas une valeur entière correcte"));
    QVERIFY2(vue, "the message is not shown as plain text");
}

void TestBoiteErreur::protegeNommeLeFichier()
{
    QStringList affiches;
    // While this observer is set, each shown error is appended here instead of opening a box,
    // which lets the test run without a dialog.
    definirObservateurErreurs([&](const QString &texte) { affiches.append(texte); });
    // protege runs the lambda, catches the thrown error and returns false; the error is shown
    // through the observer.
    const bool fini = protege([] {
        throw ErreurExecution::accesRefuse().concernant(QStringLiteral("/opt/lecon/textes/16 mots N1.txt"));
    });
    definirObservateurErreurs(nullptr);
    QVERIFY(!fini);
    // Only the last folder and the file name of "/opt/lecon/textes/16 mots N1.txt" are expected,
    // between French quotes and followed by a full stop.
    QCOMPARE(affiches, QStringList{QStringLiteral("Accès au fichier refusé : « textes/16 mots N1.txt ».")});
}

QTEST_MAIN(TestBoiteErreur)
#include "tst_boiteerreur.moc"
