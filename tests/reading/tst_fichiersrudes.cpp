// The lesson's pages with the files a teacher may leave behind: far too long,
// not files at all. The lesson goes on with what can be shown, says once
// which file was cut, plays nothing that could block, and every counter
// shows its whole number.
#include <QElapsedTimer>
#include <QFontMetricsF>

#include "LectureTest.h"
#include "reading/TFPageMots1.h"
#include "reading/TFPageSyllabes1.h"
#include "shell/Compteur.h"
#include "shell/Etiquette.h"

#include <sys/stat.h>

using namespace lecture;

class TestFichiersRudes : public QObject
{
    Q_OBJECT
private slots:
    void pageDeMotsBorneeEtSignaleeUneFois();
    void lectureBorneeCompteurEntier();
    void sonQuiNEstPasUnFichierResteMuet();
    void compteurMontreToutLeNombre_data();
    void compteurMontreToutLeNombre();
};

void TestFichiersRudes::pageDeMotsBorneeEtSignaleeUneFois()
{
    ProgrammeTest programme;
    programme.ecrireTexte(QStringLiteral("16 mots N1.txt"), QByteArray("lapin\r\n").repeated(100000));
    QElapsedTimer chrono;
    chrono.start();
    programme.demarrer();
    // A figure for the record, never a failure: timing belongs to benchmarks.
    qInfo("start-up with a 100000-line word file: %lld ms", chrono.elapsed());
    // Index 0 is the empty entry: 999 labels, not one per line.
    QCOMPARE(FPageMots1->Etiquettes.size(), 1 + 999);
    const QStringList coupes = programme.erreurs.filter(QStringLiteral("trop long"));
    QCOMPARE(coupes.size(), 1);
    QVERIFY2(coupes.first().contains(QStringLiteral("« textes/16 mots N1.txt »")), qPrintable(coupes.first()));
}

void TestFichiersRudes::lectureBorneeCompteurEntier()
{
    ProgrammeTest programme;
    programme.ecrireTexte(QStringLiteral("long.txt"), QByteArray("on\r\n").repeated(5000));
    programme.demarrer();
    TFLecture *p = page(QStringLiteral("TFLectureOrdreTNI"));
    QVERIFY(p);
    for (int ouverture = 0; ouverture < 2; ++ouverture) {
        ouvrir(p, QStringLiteral("long.txt"), [&] {
            QCOMPARE(p->NbItems, 999);
            cliquer(p, QStringLiteral("btnSuivant"));
            laisserPasserLeDelai(p);
            QCOMPARE(compteur(p), QStringLiteral("1 sur 999"));
            auto *max = enfant<QLabel>(p, QStringLiteral("labelMax"));
            QVERIFY(QFontMetricsF(max->font()).horizontalAdvance(max->text()) <= max->contentsRect().width());
        });
    }
    // Reported at the first reading only, not at every opening.
    QCOMPARE(programme.erreurs.filter(QStringLiteral("« textes/long.txt »")).size(), 1);
}

void TestFichiersRudes::sonQuiNEstPasUnFichierResteMuet()
{
    ProgrammeTest programme;
    programme.ecrireTexte(QStringLiteral("16 syllabes N1.txt"), QByteArray("on\r\nin\r\n"));
    const QString tube = programme.repertoire() + QStringLiteral("sons/on.mp3");
    QFile::remove(tube);
    QVERIFY(::mkfifo(QFile::encodeName(tube).constData(), 0600) == 0);
    const QString dossier = programme.repertoire() + QStringLiteral("sons/in.mp3");
    QFile::remove(dossier);
    QVERIFY(QDir().mkdir(dossier));
    programme.demarrer();
    emit FPageSyllabes1->Etiquettes.at(1)->clic();
    emit FPageSyllabes1->Etiquettes.at(2)->clic();
    QCOMPARE(programme.son->joues, QStringList());
    QCOMPARE(programme.erreurs, QStringList());
}

void TestFichiersRudes::compteurMontreToutLeNombre_data()
{
    QTest::addColumn<qint64>("nombre");
    QTest::addColumn<bool>("policeDeBase");
    QTest::newRow("0") << qint64(0) << true;
    QTest::newRow("999") << qint64(999) << true;
    QTest::newRow("1000") << qint64(1000) << false;
    QTest::newRow("123456") << qint64(123456) << false;
}

void TestFichiersRudes::compteurMontreToutLeNombre()
{
    QFETCH(qint64, nombre);
    QFETCH(bool, policeDeBase);
    // The counter labels of the reading pages: 24 pixels wide, Verdana bold 8.
    QLabel label;
    label.setGeometry(0, 13, 24, 13);
    label.setAlignment(Qt::AlignRight);
    QFont base(QStringLiteral("Verdana"));
    base.setPixelSize(11);
    base.setBold(true);
    label.setFont(base);
    // What the label resolved from it (the program's default font adds its own rules).
    const QFont deLaDisposition = label.font();
    // A long number first, then this one: a short number gets its font back.
    ecrireCompteur(&label, 99999999);
    ecrireCompteur(&label, nombre);
    QCOMPARE(label.text(), QString::number(nombre));
    QVERIFY(QFontMetricsF(label.font()).horizontalAdvance(label.text()) <= label.contentsRect().width());
    QCOMPARE(label.font() == deLaDisposition, policeDeBase);
}

QTEST_MAIN(TestFichiersRudes)
#include "tst_fichiersrudes.moc"
