#include "shell/LecteurMedia.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The real player lives in a module loaded on the first sound: nothing of Qt
// Multimedia is in the process before it.
class TestLecteurMedia : public QObject
{
    Q_OBJECT

private slots:
    // First: nothing may have loaded the module yet.
    void sansModuleLeSilence();
    void moduleChargeAuPremierSon();
};

namespace {
// Whether a shared library whose file name contains `nom` is mapped into this process.
bool charge(const char *nom)
{
    QFile cartes(QStringLiteral("/proc/self/maps"));
    return cartes.open(QIODevice::ReadOnly) && cartes.readAll().contains(nom);
}

QString unSon()
{
    return qEnvironmentVariable("LECON_SOURCE_DIR") + QStringLiteral("/sons/16 articulons.mp3");
}
} // namespace

void TestLecteurMedia::moduleChargeAuPremierSon()
{
    QVERIFY(QFile::exists(unSon()));
    QVERIFY(!charge("libQt6Multimedia"));

    LecteurMedia lecteur(QStringLiteral(LECON_DIR));
    lecteur.arreter();
    QVERIFY2(!charge("libQt6Multimedia") && !charge("liblecon_son"), "loaded before the first sound");

    lecteur.jouer(unSon());
    QVERIFY(charge("liblecon_son"));
    QVERIFY(charge("libQt6Multimedia"));
    lecteur.arreter();
}

void TestLecteurMedia::sansModuleLeSilence()
{
    QTemporaryDir vide;
    LecteurMedia lecteur(vide.path());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no sound player")));
    lecteur.jouer(unSon());
    lecteur.jouer(unSon());
    lecteur.arreter();
    QVERIFY(!charge("liblecon_son"));
}

QTEST_MAIN(TestLecteurMedia)
#include "tst_lecteurmedia.moc"
