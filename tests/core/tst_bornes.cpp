// Files the lesson does not own, as a teacher or a broken disk may leave
// them: too long, never ending, not files at all. Every read is bounded, never
// waits, and the settings file is never replaced by its defaults then.
#include "core/ErreurExecution.h"
#include "core/Fichiers.h"
#include "core/ListeItems.h"
#include "core/settings/Param.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Writes the whole array to a new or emptied file and returns false if the open fails or fewer
// bytes were written, so each test checks its setup with QVERIFY before reading.
bool ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size();
}

// What kind of special file a case puts in place of the file.
enum class Special { Tube, Dossier, LienVersZero };
} // namespace
// Registers Special as a metatype so the _data slots can put it in a column and QFETCH can read it
// back.
Q_DECLARE_METATYPE(Special)

namespace {
// Puts a special file of the given kind at the path and returns whether the system call succeeded;
// the path must not exist yet, since mkfifo, mkdir and link all fail on an existing name.
bool creerSpecial(const QString &chemin, Special sorte)
{
    switch (sorte) {
    case Special::Tube:
        // Mode 0600 limits the pipe to the test's own account; nothing ever opens its writing end.
        return ::mkfifo(QFile::encodeName(chemin).constData(), 0600) == 0;
    case Special::Dossier:
        return QDir().mkdir(chemin);
    case Special::LienVersZero:
        return QFile::link(QStringLiteral("/dev/zero"), chemin);
    }
    // Reached only for a value outside the three enumerators, which the switch covers.
    return false;
}

// Runs the action and returns the message of the ErreurExecution it throws, or an empty string
// when it returns normally; any other exception passes through to the caller.
QString erreurDe(const std::function<void()> &action)
{
    try {
        action();
    } catch (const ErreurExecution &e) {
        return e.message();
    }
    return {};
}
} // namespace

// m_signales collects every path reported through the truncation warning hook that init installs.
class TestBornes : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and each data row, so clearing first makes every
    // row count only its own warnings.
    void init();
    // Removes the hook after each test, so no later read calls a lambda that captures this object.
    void cleanup();

    void lireFichierBorne_data();
    void lireFichierBorne();
    void specialRefuseSansAttendre_data();
    void specialRefuseSansAttendre();
    void lignesBornees_data();
    void lignesBornees();
    void fichierTronqueSignaleUneFois();
    void centMilleLignesBornees();
    void paramSpecialGardeSaPlace_data();
    void paramSpecialGardeSaPlace();
    void paramLigneEnormeCiteeBornee();
    void paramCoupeAuMilieuDUnNombre();
    void paramDeLaTraceDuFuzz();
    void citationBornee_data();
    void citationBornee();

private:
    // One folder for the whole run, shared by all slots; rows reusing a name such as "f.txt"
    // overwrite it.
    QTemporaryDir m_dossier;
    QStringList m_signales;
};

void TestBornes::init()
{
    m_signales.clear();
    definirAvertissementTroncature([this](const QString &chemin) { m_signales.append(chemin); });
}

void TestBornes::cleanup()
{
    definirAvertissementTroncature({});
}

void TestBornes::lireFichierBorne_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<qint64>("limite");
    QTest::addColumn<QByteArray>("lus");
    QTest::addColumn<bool>("tronque");

    // Rows around a limit of 4: 3 and 4 bytes come back whole and untruncated, 5 bytes give the
    // first 4 with tronque set, and a limit of 0 on one byte reads nothing and still reports
    // truncation.
    QTest::newRow("vide") << QByteArray() << qint64(4) << QByteArray() << false;
    QTest::newRow("sous la limite") << QByteArray("abc") << qint64(4) << QByteArray("abc") << false;
    QTest::newRow("juste la limite") << QByteArray("abcd") << qint64(4) << QByteArray("abcd") << false;
    QTest::newRow("un octet de trop") << QByteArray("abcde") << qint64(4) << QByteArray("abcd") << true;
    QTest::newRow("limite nulle") << QByteArray("a") << qint64(0) << QByteArray() << true;
}

void TestBornes::lireFichierBorne()
{
    QFETCH(QByteArray, octets);
    QFETCH(qint64, limite);
    QFETCH(QByteArray, lus);
    QFETCH(bool, tronque);
    const QString chemin = m_dossier.filePath(QStringLiteral("f.txt"));
    QVERIFY(ecrire(chemin, octets));
    // The global prefix is needed: inside this member, an unqualified lireFichierBorne would name
    // the slot itself.
    const ContenuFichier contenu = ::lireFichierBorne(chemin, limite);
    QCOMPARE(contenu.octets, lus);
    QCOMPARE(contenu.tronque, tronque);
}

void TestBornes::specialRefuseSansAttendre_data()
{
    QTest::addColumn<Special>("sorte");
    QTest::newRow("tube nomme") << Special::Tube;
    QTest::newRow("dossier") << Special::Dossier;
    QTest::newRow("lien vers /dev/zero") << Special::LienVersZero;
}

void TestBornes::specialRefuseSansAttendre()
{
    QFETCH(Special, sorte);
    // Each kind gets its own name ("special 0", "special 1", "special 2") because the special
    // files stay in the shared folder across rows.
    const QString chemin = m_dossier.filePath(QStringLiteral("special ") + QString::number(int(sorte)));
    QVERIFY(creerSpecial(chemin, sorte));
    // A pipe without a writer would block a plain open forever, /dev/zero
    // would never end: both must be refused at once (a wait hangs the test).
    QCOMPARE(erreurDe([&] { ::lireFichierBorne(chemin, 1 << 20); }), QStringLiteral("Accès au fichier refusé"));
    // The line reader for lesson texts must refuse the same special files with the same message as
    // the bounded read.
    QCOMPARE(erreurDe([&] { lireLignes(chemin); }), QStringLiteral("Accès au fichier refusé"));
}

void TestBornes::lignesBornees_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<int>("longueurMax");
    QTest::addColumn<bool>("tronque");

    const QByteArray ligne500(500, 'a');
    // 999 lines of "x" followed by a final break give 999 lines and no truncation, so the last
    // break does not start a 1000th empty line; with 1000 lines only 999 are kept and the path is
    // reported.
    QTest::newRow("999 lignes et un saut final") << QByteArray("x\r\n").repeated(999) << 999 << 1 << false;
    QTest::newRow("1000 lignes") << QByteArray("x\r\n").repeated(1000) << 999 << 1 << true;
    QTest::newRow("100000 lignes") << QByteArray("mot\r\n").repeated(100000) << 999 << 3 << true;
    QTest::newRow("ligne de 500") << ligne500 << 1 << 500 << false;
    QTest::newRow("ligne de 501") << ligne500 + 'b' << 1 << 500 << true;
    // 1 << 20 = 1048576 bytes with no break: a single line, cut to 500 characters.
    QTest::newRow("une ligne d'un mega") << QByteArray(1 << 20, 'z') << 1 << 500 << true;
    // Both bounds reached exactly, 999 lines of 500 characters, still with no truncation reported.
    QTest::newRow("999 lignes de 500") << (ligne500 + "\r\n").repeated(999) << 999 << 500 << false;
}

void TestBornes::lignesBornees()
{
    QFETCH(QByteArray, octets);
    QFETCH(int, nombre);
    QFETCH(int, longueurMax);
    QFETCH(bool, tronque);
    // The name has the shape of a lesson text, as the path goes into the warning.
    const QString chemin = m_dossier.filePath(QStringLiteral("16 mots N1.txt"));
    QVERIFY(ecrire(chemin, octets));
    const QStringList lignes = lireLignes(chemin);
    QCOMPARE(lignes.size(), nombre);
    // Length of the longest line kept, from 0.
    int plusLongue = 0;
    for (const QString &l : lignes)
        plusLongue = qMax(plusLongue, int(l.size()));
    QCOMPARE(plusLongue, longueurMax);
    // A truncated read reports its path exactly once; an untruncated one reports nothing.
    QCOMPARE(m_signales, tronque ? QStringList{chemin} : QStringList{});
}

// 5000 lines, far past the 999-line bound, still give a single warning.
void TestBornes::fichierTronqueSignaleUneFois()
{
    const QString chemin = m_dossier.filePath(QStringLiteral("16 syllabes N1.txt"));
    QVERIFY(ecrire(chemin, QByteArray("on\r\n").repeated(5000)));
    lireLignes(chemin);
    QCOMPARE(m_signales.size(), 1);
    const QString message = messageTroncature(chemin);
    // The message names the file by the temporary folder's last component and the file name, not
    // by the bare name alone.
    QVERIFY2(message.contains(QFileInfo(m_dossier.path()).fileName() + QStringLiteral("/16 syllabes N1.txt")),
             qPrintable(message));
    QVERIFY(message.contains(QStringLiteral("999")));
}

void TestBornes::centMilleLignesBornees()
{
    // ChargerListe gets the program folder and a bare name and reads it from the "textes"
    // subfolder made here.
    QTemporaryDir programme;
    QVERIFY(QDir(programme.path()).mkdir(QStringLiteral("textes")));
    QVERIFY(ecrire(programme.filePath(QStringLiteral("textes/long.txt")), QByteArray("un $mot\r\n").repeated(100000)));
    const QStringList items = ChargerListe(programme.path(), QStringLiteral("long.txt"), Nettoyage::DollarsPuisRogner);
    // The list stops at Bornes::lignes items, and the last one kept is "un mot", with its dollar
    // removed by Nettoyage::DollarsPuisRogner.
    QCOMPARE(items.size(), Bornes::lignes);
    QCOMPARE(items.last(), QStringLiteral("un mot"));
    // One warning for the whole load, however many lines are dropped.
    QCOMPARE(m_signales.size(), 1);
}

void TestBornes::paramSpecialGardeSaPlace_data()
{
    QTest::addColumn<Special>("sorte");
    QTest::newRow("tube nomme") << Special::Tube;
    QTest::newRow("dossier") << Special::Dossier;
    QTest::newRow("lien vers /dev/zero") << Special::LienVersZero;
}

void TestBornes::paramSpecialGardeSaPlace()
{
    QFETCH(Special, sorte);
    QTemporaryDir programme;
    // cheminParam gives the place in the folder where LireParam looks for its settings; the
    // special file is put there instead.
    const QString chemin = cheminParam(programme.path());
    QVERIFY(creerSpecial(chemin, sorte));
    // Every value starts at 7, so a partial read would show as a changed value.
    qint32 v[5] = {7, 7, 7, 7, 7};
    const QString erreur = erreurDe([&] { LireParam(programme.path(), v[0], v[1], v[2], v[3], v[4]); });
    QCOMPARE(erreur, QStringLiteral("Accès au fichier refusé"));
    // Nothing read, nothing written: the values stay, the thing stays as it was.
    QCOMPARE(v[0], 7);
    const QFileInfo info(chemin);
    // The path is still not a plain file: LireParam wrote no default settings over it.
    QVERIFY(!info.isFile() || info.isSymLink());
    if (sorte == Special::LienVersZero)
        QCOMPARE(info.symLinkTarget(), QStringLiteral("/dev/zero"));
}

void TestBornes::paramLigneEnormeCiteeBornee()
{
    QTemporaryDir programme;
    // 4 << 20 = 4194304 nines and then an "x": a first line far beyond the settings read bound,
    // followed by four valid lines.
    QVERIFY(ecrire(cheminParam(programme.path()), QByteArray(4 << 20, '9') + "x\r\n0\r\n0\r\n0\r\n0\r\n"));
    qint32 v[5] = {7, 7, 7, 7, 7};
    const QString erreur = erreurDe([&] { LireParam(programme.path(), v[0], v[1], v[2], v[3], v[4]); });
    // The error quotes only ErreurExecution::CitationMax nines and an ellipsis (U+2026), neither
    // the whole line nor the "x".
    QCOMPARE(erreur, QStringLiteral("'") + QString(ErreurExecution::CitationMax, u'9') + QChar(0x2026)
                         + QStringLiteral("' n'est pas une valeur entière correcte"));
    QCOMPARE(v[0], 7);
}

void TestBornes::paramCoupeAuMilieuDUnNombre()
{
    // Blanks up to the bound, then digits: what is read ends inside the
    // number, which must not be taken as a shorter one.
    QTemporaryDir programme;
    // With OctetsParamMax - 2 blanks, the first OctetsParamMax bytes end with "12"; "345" lies
    // past the bound, so reading "12" as the value would be wrong.
    QByteArray octets(OctetsParamMax - 2, ' ');
    octets += "12345\r\n0\r\n0\r\n0\r\n0\r\n";
    QVERIFY(ecrire(cheminParam(programme.path()), octets));
    qint32 v[5] = {7, 7, 7, 7, 7};
    const QString erreur = erreurDe([&] { LireParam(programme.path(), v[0], v[1], v[2], v[3], v[4]); });
    // Only the end of the message is checked here; the quoted part is the bounded cut of the line.
    QVERIFY2(erreur.endsWith(QStringLiteral("n'est pas une valeur entière correcte")), qPrintable(erreur));
    QCOMPARE(v[0], 7);

    // Within the bound the same blanks are allowed.
    QByteArray court(100, ' ');
    // 100 blanks and then "12" fit within the bound, and the line reads as 12.
    court += "12\r\n0\r\n0\r\n0\r\n0\r\n";
    QVERIFY(ecrire(cheminParam(programme.path()), court));
    // An empty string means no exception was thrown.
    QCOMPARE(erreurDe([&] { LireParam(programme.path(), v[0], v[1], v[2], v[3], v[4]); }), QString());
    QCOMPARE(v[0], 12);
}

void TestBornes::paramDeLaTraceDuFuzz()
{
    // An input that once went past the fuzzer's 5-second limit on a loaded
    // machine (it runs in milliseconds): 8-bit signs after "+$", quoted cut.
    QTemporaryDir programme;
    // The input file is found through LECON_SOURCE_DIR; without that variable the open fails and
    // so does the test.
    QFile trace(qEnvironmentVariable("LECON_SOURCE_DIR") + QStringLiteral("/tests/fuzz/corpus/param/trace_lente_sous_charge"));
    QVERIFY(trace.open(QIODevice::ReadOnly));
    QVERIFY(ecrire(cheminParam(programme.path()), trace.readAll()));
    qint32 v[5] = {7, 7, 7, 7, 7};
    // The expected quote is a literal head, 28 repeats of U+00A9 and the ellipsis that marks a
    // cut.
    const QString attendu = QStringLiteral("'  +$º¹¹¹¹÷÷÷©©©©©©.©©©©©©©©©:©©©") + QString(28, QChar(0xA9)) + QChar(0x2026)
                            + QStringLiteral("' n'est pas une valeur entière correcte");
    QCOMPARE(erreurDe([&] { LireParam(programme.path(), v[0], v[1], v[2], v[3], v[4]); }), attendu);
    QCOMPARE(v[0], 7);
}

void TestBornes::citationBornee_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("citation");

    // 60 characters is the bound these rows test.
    const QString soixante(60, u'a');
    QTest::newRow("court") << "40 " << "40 ";
    QTest::newRow("60 caracteres") << soixante << soixante;
    // 61 characters: the first 60 are kept and the rest is replaced by U+2026.
    QTest::newRow("61 caracteres") << soixante + u'b' << soixante + QChar(0x2026);
    // 59 'a' and then an emoji that takes two UTF-16 units, at positions 60 and 61: keeping 60
    // units would split the pair, so the quote keeps only the 59 'a' before the ellipsis.
    QTest::newRow("paire coupee") << QString(59, u'a') + QStringLiteral("😀b")
                                  << QString(59, u'a') + QChar(0x2026);
}

void TestBornes::citationBornee()
{
    QFETCH(QString, texte);
    QFETCH(QString, citation);
    // The same quote must also appear in conversionEntier's message, so that error uses this bound
    // too.
    QCOMPARE(::citationBornee(texte), citation);
    QCOMPARE(ErreurExecution::conversionEntier(texte).message(),
             u'\'' + citation + QStringLiteral("' n'est pas une valeur entière correcte"));
}

QTEST_GUILESS_MAIN(TestBornes)
#include "tst_bornes.moc"
