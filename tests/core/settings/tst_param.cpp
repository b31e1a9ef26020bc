/*
 * Tests how LireParam, EcrireParam and StrToInt read and write param.ini, a settings file of five
 * numeric lines. The lire and ecrireParam helpers turn an ErreurExecution into its message, so
 * each test compares errors as strings, and an empty string means success. Valeurs presets every
 * out value to 777, which shows which values LireParam assigned before it stopped. Most tests set
 * up folders, links, pipes, tight file-size limits or files owned by another account, call under
 * DroitsOrdinaires, and then check the returned message, the bytes, owner and mode of the files,
 * and that no other entry was left behind. Rows that give files to another account skip unless the
 * process runs as root.
 */
#include "core/ErreurExecution.h"
#include "core/settings/Param.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <limits>
#include <memory>
#include <optional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "DroitsOrdinaires.h"
#include "FichiersEssai.h"

namespace {

// The file LireParam creates when none exists, in CRLF. Its first four lines match EcrireParam's
// x, y, fond and police arguments, and the fifth comes out as 16777215 after every save in these
// tests.
const QByteArray k_defauts("0\r\n0\r\n32768\r\n255\r\n16777215\r\n");
constexpr qint32 k_intact = 777; // an out value that LireParam must not touch

struct Valeurs
{
    // Each slot starts at k_intact, so liste() equal to Valeurs().liste() proves no value was
    // assigned, and a partial list shows where reading stopped.
    qint32 v[5] = {k_intact, k_intact, k_intact, k_intact, k_intact};
    QList<qint32> liste() const { return {v[0], v[1], v[2], v[3], v[4]}; }
};

// Runs LireParam and returns the message of the error raised, empty if none.
QString lire(const QString &repertoire, Valeurs &valeurs)
{
    try {
        LireParam(repertoire, valeurs.v[0], valeurs.v[1], valeurs.v[2], valeurs.v[3], valeurs.v[4]);
    } catch (const ErreurExecution &erreur) {
        // Only ErreurExecution is turned into a message; any other exception leaves the helper.
        return erreur.message();
    }
    return {};
}

// Works like lire for EcrireParam: it returns the error message, or an empty string once the save
// succeeded.
QString ecrireParam(const QString &repertoire, qint32 x, qint32 y, TCouleur fond, TCouleur police)
{
    try {
        EcrireParam(repertoire, x, y, fond, police);
    } catch (const ErreurExecution &erreur) {
        return erreur.message();
    }
    return {};
}

// Files may not grow past a few bytes while this lives: any longer write is
// cut short, as on a disk that fills up, for root as well.
class LimiteTailleFichiers
{
public:
    explicit LimiteTailleFichiers(rlim_t octets)
    {
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // test process. The old handler is kept so the destructor can put it back.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_avant);
        rlimit limite = m_avant;
        // Only the soft limit changes. If octets is above the hard limit, setrlimit fails and
        // active() stays false.
        limite.rlim_cur = octets;
        m_active = setrlimit(RLIMIT_FSIZE, &limite) == 0;
    }
    ~LimiteTailleFichiers()
    {
        // The limit is restored before the handler, so no write made between the two can raise
        // SIGXFSZ with the default action in place.
        setrlimit(RLIMIT_FSIZE, &m_avant);
        std::signal(SIGXFSZ, m_signal);
    }
    // The tests QVERIFY this, because without the limit the write would succeed and an expected
    // 'Disque plein' would never come.
    bool active() const { return m_active; }

private:
    rlimit m_avant{};
    void (*m_signal)(int) = nullptr;
    bool m_active = false;
};

} // namespace

class TestParam : public QObject
{
    Q_OBJECT

private slots:
    void strToInt_data();
    void strToInt();
    void lireSansFichier();
    void lireContenu_data();
    void lireContenu();
    void ecrireEtRelire_data();
    void ecrireEtRelire();
    void lireQuandLeRepertoireEstUnFichier();
    void lireDansDossierSansDroits();
    void lireIllisibleNeRemplacePas_data();
    void lireIllisibleNeRemplacePas();
    void ecrireFichierEnLectureSeule();
    void ecrireSansLeDroitDEcrire_data();
    void ecrireSansLeDroitDEcrire();
    void dossierDuProfesseur_data();
    void dossierDuProfesseur();
    void liensSelonLeurAuteur_data();
    void liensSelonLeurAuteur();
    void ecrireInterrompuGardeLAncienFichier();
    void creationInterrompueNeLaissePasDeFichier();
    void ecrireRefuseCeQueLaLectureRefuse_data();
    void ecrireRefuseCeQueLaLectureRefuse();
    void ecrireATraversUnLien();
    void temporairesAbandonnesSupprimes();
    void dossierFermeFichierOuvert();
    void dossierFermeEcritureInterrompue();
};

void TestParam::strToInt_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("valide");
    QTest::addColumn<qint32>("valeur");

    // bon rows carry the expected value, while mauvais rows carry 0, which strToInt never compares
    // because a refusal is checked through its message.
    const auto bon = [](const char *nom, const QString &texte, qint32 valeur) {
        QTest::newRow(nom) << texte << true << valeur;
    };
    const auto mauvais = [](const char *nom, const QString &texte) {
        QTest::newRow(nom) << texte << false << 0;
    };
    bon("decimal", "40", 40);
    bon("espaces devant", "  40", 40);
    bon("zero", "0", 0);
    bon("zeros devant", "007", 7);
    bon("moins", "-90", -90);
    bon("plus", "+7", 7);
    // '$' marks hexadecimal, and so do x, X, 0x and 0X, so '$20' is 2 × 16 = 32.
    bon("dollar", "$20", 32);
    bon("x minuscule", "x1F", 31);
    bon("X majuscule", "X1f", 31);
    bon("0x", "0x10", 16);
    bon("0X", "0X10", 16);
    // The sign comes before the prefix: '-$10' is -16.
    bon("hexa signe", "-$10", -16);
    bon("espaces puis signe puis hexa", " +0x7fffffff", std::numeric_limits<qint32>::max());
    // Hexadecimal takes a 32-bit pattern as it stands, so $FFFFFFFF wraps to -1 and $80000000 to
    // the minimum, and -$FFFFFFFF negates -1 into 1.
    bon("hexa tout a un", "$FFFFFFFF", -1);
    bon("hexa bit de signe", "$80000000", std::numeric_limits<qint32>::min());
    bon("hexa moins tout a un", "-$FFFFFFFF", 1);
    // Leading zeros do not count toward the eight hex digits, so this gives 16 while '$100000000'
    // is refused.
    bon("hexa zeros devant", "$000000010", 16);
    bon("maximum", "2147483647", std::numeric_limits<qint32>::max());
    bon("minimum", "-2147483648", std::numeric_limits<qint32>::min());
    bon("couleur", "16777215", 16777215);

    // Only leading spaces are skipped: trailing spaces, tabs anywhere and inner spaces are all
    // refused.
    mauvais("espace final", "40 ");
    mauvais("tabulation devant", "\t40");
    mauvais("tabulation finale", "40\t");
    mauvais("espace au milieu", "4 0");
    mauvais("lettre finale", "1a");
    mauvais("vide", "");
    mauvais("espaces seuls", "  ");
    mauvais("dollar seul", "$");
    mauvais("0x seul", "0x");
    mauvais("x seul", "x");
    mauvais("signe seul", "-");
    mauvais("deux signes", "+-1");
    mauvais("espace apres le signe", "- 1");
    mauvais("signe apres le dollar", "$-1");
    mauvais("espace apres le dollar", "$ 1");
    // Without a hex prefix, the letters A to F are refused.
    mauvais("chiffre hexa en decimal", "1F");
    mauvais("lettre hors hexa", "$1G");
    mauvais("double prefixe", "0x0x1");
    // Decimal input is checked against the range of qint32, so one past either end fails, unlike
    // hexadecimal, which wraps.
    mauvais("au-dela du maximum", "2147483648");
    mauvais("en deca du minimum", "-2147483649");
    mauvais("tres long", "99999999999999999999");
    mauvais("neuf chiffres hexa", "$100000000");
    // Only ASCII digits count: an Arabic-Indic four and a fullwidth four are refused, although
    // QChar classes both as digits.
    mauvais("chiffre arabe", QString(QChar(0x0664)));
    mauvais("chiffre pleine chasse", QString(QChar(0xFF14)));
}

void TestParam::strToInt()
{
    QFETCH(QString, texte);
    QFETCH(bool, valide);
    QFETCH(qint32, valeur);

    // A row passes in one of two ways: accepted with the expected value, or refused with an
    // ErreurExecution of Nature::Conversion whose message quotes the input unchanged.
    try {
        const qint32 lu = StrToInt(texte);
        // A bad row that is accepted fails here and prints the value it produced.
        QVERIFY2(valide, qPrintable(QStringLiteral("accepted, gave %1").arg(lu)));
        QCOMPARE(lu, valeur);
    } catch (const ErreurExecution &erreur) {
        QVERIFY2(!valide, qPrintable(erreur.message()));
        QCOMPARE(erreur.nature(), ErreurExecution::Nature::Conversion);
        QCOMPARE(erreur.message(),
                 QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(texte));
    }
}

void TestParam::lireSansFichier()
{
    QTemporaryDir dossier;
    Valeurs valeurs;
    // The folder is given with a trailing separator. A missing file is no error: the out values
    // get the defaults.
    QCOMPARE(lire(dossier.path() + '/', valeurs), QString());
    QCOMPARE(valeurs.liste(), (QList<qint32>{0, 0, 32768, 255, 16777215}));
    // The missing file is created with exactly k_defauts, and the entry list shows no temporary
    // file beside it.
    QCOMPARE(contenu(dossier.filePath("param.ini")), k_defauts);
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files), QStringList{"param.ini"});
}

void TestParam::lireContenu_data()
{
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<QList<qint32>>("valeurs");
    QTest::addColumn<QString>("erreur");

    // i marks an out value that must stay as it was.
    const qint32 i = k_intact;
    QTest::newRow("defauts") << k_defauts << QList<qint32>{0, 0, 32768, 255, 16777215} << "";
    QTest::newRow("espaces et hexa")
        << QByteArray("  40\r\n$20\r\nx8000\r\n0XFF\r\n16777215\r\n")
        << QList<qint32>{40, 32, 32768, 255, 16777215} << "";
    // LF-only line endings and a missing final line break are accepted.
    QTest::newRow("fins de ligne LF, pas de fin finale")
        << QByteArray("1\n2\n3\n4\n5") << QList<qint32>{1, 2, 3, 4, 5} << "";
    QTest::newRow("ligne en trop ignoree")
        << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\nsix\r\n") << QList<qint32>{1, 2, 3, 4, 5} << "";
    // What a rewrite in place leaves for a moment: line breaks after the five.
    QTest::newRow("sauts de ligne apres les cinq")
        << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n\n\n\n") << QList<qint32>{1, 2, 3, 4, 5} << "";
    QTest::newRow("derniere ligne sans fin, puis des sauts")
        << QByteArray("1\r\n2\r\n3\r\n4\r\n5\n\n\n") << QList<qint32>{1, 2, 3, 4, 5} << "";
    // With only four numbers, line five reads as empty, so the message quotes '' and the fifth
    // value keeps i.
    QTest::newRow("quatre lignes, puis des sauts")
        << QByteArray("1\r\n2\r\n3\r\n4\n\n\n") << QList<qint32>{1, 2, 3, 4, i}
        << "'' n'est pas une valeur entière correcte";
    QTest::newRow("quatre lignes") << QByteArray("1\r\n2\r\n3\r\n4\r\n")
                                   << QList<qint32>{1, 2, 3, 4, i}
                                   << "'' n'est pas une valeur entière correcte";
    // An empty file fails at line one, so no value is assigned.
    QTest::newRow("vide") << QByteArray() << QList<qint32>{i, i, i, i, i}
                          << "'' n'est pas une valeur entière correcte";
    QTest::newRow("ligne 3 pas un nombre")
        << QByteArray("10\r\n20\r\nvert\r\n255\r\n0\r\n") << QList<qint32>{10, 20, i, i, i}
        << "'vert' n'est pas une valeur entière correcte";
    // The trailing space makes line one fail, so no value is set even though the lines after it
    // are valid.
    QTest::newRow("espace final ligne 1")
        << QByteArray("40 \r\n0\r\n32768\r\n255\r\n16777215\r\n") << QList<qint32>{i, i, i, i, i}
        << "'40 ' n'est pas une valeur entière correcte";
    QTest::newRow("ligne 2 vide au milieu")
        << QByteArray("5\r\n\r\n32768\r\n255\r\n16777215\r\n") << QList<qint32>{5, i, i, i, i}
        << "'' n'est pas une valeur entière correcte";
    // The message must show these 8-bit bytes as 'été', which decoding them as UTF-8 would not
    // give.
    QTest::newRow("texte 8 bits dans le message")
        << QByteArray("0\r\n0\r\n\xE9t\xE9\r\n") << QList<qint32>{0, 0, i, i, i}
        << QStringLiteral("'été' n'est pas une valeur entière correcte");
}

void TestParam::lireContenu()
{
    QFETCH(QByteArray, fichier);
    QFETCH(QList<qint32>, valeurs);
    QFETCH(QString, erreur);

    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("param.ini");
    QVERIFY(ecrire(chemin, fichier));
    Valeurs lues;
    QCOMPARE(lire(dossier.path(), lues), erreur);
    QCOMPARE(lues.liste(), valeurs);
    QCOMPARE(contenu(chemin), fichier); // a bad file is not repaired
}

void TestParam::ecrireEtRelire_data()
{
    QTest::addColumn<QList<qint32>>("valeurs");
    QTest::addColumn<QByteArray>("fichier");

    QTest::newRow("defauts") << QList<qint32>{0, 0, 32768, 255} << k_defauts;
    // The colour 0x00FF8000 is written in decimal: 255 × 65536 + 128 × 256 = 16744448.
    QTest::newRow("recentrer a gauche") << QList<qint32>{-90, -4, 0x00FF8000, 0}
                                        << QByteArray("-90\r\n-4\r\n16744448\r\n0\r\n16777215\r\n");
    QTest::newRow("decalage maximal") << QList<qint32>{500, 500, 0x00FFFFFF, 0x000000FF}
                                      << QByteArray("500\r\n500\r\n16777215\r\n255\r\n16777215\r\n");
}

void TestParam::ecrireEtRelire()
{
    QFETCH(QList<qint32>, valeurs);
    QFETCH(QByteArray, fichier);

    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("param.ini");
    // An older, longer file must leave nothing behind.
    QVERIFY(ecrire(chemin, "123456789\r\n123456789\r\n123456789\r\n123456789\r\n123456789\r\n\r\n"));
    // The four arguments are x, y, fond and police. The new content must replace the longer old
    // file with no bytes of it left at the end.
    QCOMPARE(ecrireParam(dossier.path(), valeurs[0], valeurs[1], valeurs[2], valeurs[3]), QString());
    QCOMPARE(contenu(chemin), fichier);

    Valeurs lues;
    QCOMPARE(lire(dossier.path(), lues), QString());
    // Reading back gives the four written values followed by the fixed 16777215.
    QCOMPARE(lues.liste(), valeurs + QList<qint32>{16777215});
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files), QStringList{"param.ini"});
}

void TestParam::lireQuandLeRepertoireEstUnFichier()
{
    // A folder that can be neither read nor written into, even by root.
    QTemporaryDir dossier;
    const QString faux = dossier.filePath("pas-un-dossier");
    // A regular file stands where the folder should be.
    QVERIFY(ecrire(faux, "x"));
    Valeurs lues;
    // The message names the path and the not-a-folder cause, the out values stay untouched, and
    // the file standing in the way keeps its byte.
    QCOMPARE(lire(faux, lues), messageReglagesIllisibles(faux, QStringLiteral("un élément du chemin n'est pas un dossier")));
    QCOMPARE(lues.liste(), Valeurs().liste());
    QCOMPARE(contenu(faux), QByteArray("x"));
}

void TestParam::lireDansDossierSansDroits()
{
    QTemporaryDir dossier;
    const QString ferme = dossier.filePath("ferme");
    QVERIFY(QDir(dossier.path()).mkdir("ferme"));
    // r-x for everyone: names can be looked up, but no file can be created inside.
    QVERIFY(QFile::setPermissions(ferme, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                             | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    // Gives write access back to the owner before QTemporaryDir, declared earlier, deletes the
    // folder.
    const auto rouvrir = qScopeGuard([&] {
        QFile::setPermissions(ferme, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    Valeurs lues;
    QString erreur;
    {
        // Root too sees the folder as a teacher's account does.
        DroitsOrdinaires droits;
        QVERIFY(droits.actifs());
        erreur = lire(ferme, lues);
    }
    // No file exists and none can be created, so the error is the plain access-denied message.
    QCOMPARE(erreur, QStringLiteral("Accès au fichier refusé"));
    QCOMPARE(lues.liste(), Valeurs().liste());
    // No default file and no temporary file was left inside.
    QVERIFY(QDir(ferme).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestParam::lireIllisibleNeRemplacePas_data()
{
    QTest::addColumn<QString>("quoi");
    QTest::addColumn<QString>("cause");
    // The teacher's file in a shared install, that a pupil's account may not read.
    QTest::newRow("d'un autre compte") << "autre compte" << QStringLiteral("accès au fichier refusé");
    // A link pointing to itself fails with too many links in a chain, and setting it up needs no
    // other account.
    QTest::newRow("boucle de liens") << "boucle" << QStringLiteral("trop de liens symboliques en chaîne");
    QTest::newRow("lien vers le fichier d'un autre compte") << "lien" << QStringLiteral("accès au fichier refusé");
}

void TestParam::lireIllisibleNeRemplacePas()
{
    QFETCH(QString, quoi);
    QFETCH(QString, cause);
    // Only the link loop can be set up without root.
    if (::geteuid() != 0 && quoi != "boucle")
        QSKIP("needs root: only root can give a file to another account");

    // The program folder is the administrator's, open to the pupils' group.
    QTemporaryDir dossier;
    // rwxrwxr-x, so the group may create entries in the folder.
    QVERIFY(::chmod(QFile::encodeName(dossier.path()).constData(), 0775) == 0);
    const QString chemin = dossier.filePath("param.ini");
    // For 'lien', maitre is the link's target; for the other rows it is the same path as chemin.
    const QString maitre = quoi == "lien" ? dossier.filePath("reglages.ini") : chemin;
    if (quoi == "boucle") {
        // param.ini is made a link to itself.
        QVERIFY(QFile::link("param.ini", chemin));
    } else {
        QVERIFY(ecrire(maitre, "7\r\n9\r\n32768\r\n255\r\n16777215\r\n"));
        // Given to another account with mode 0600, so the ordinary rights used below cannot read
        // it.
        QVERIFY(donnerAUnAutreCompte(maitre, 0600));
        if (quoi == "lien")
            QVERIFY(QFile::link("reglages.ini", chemin));
    }
    // Snapshots of the file, its target and the whole listing, used to prove that the failed read
    // wrote nothing.
    const EtatFichier avant = etatFichier(chemin), maitreAvant = etatFichier(maitre);
    const QStringList entrees = QDir(dossier.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden
                                                               | QDir::NoDotAndDotDot);
    Valeurs lues;
    QString erreur;
    {
        DroitsOrdinaires droits;
        QVERIFY(droits.actifs());
        // An unreadable file is not treated as a missing one: no defaults are written over it or
        // beside it.
        erreur = lire(dossier.path(), lues);
    }
    // Said in words, naming the file; the values are the caller's defaults.
    QCOMPARE(erreur, messageReglagesIllisibles(dossier.path(), cause));
    QCOMPARE(lues.liste(), Valeurs().liste());
    // Nothing written: neither replaced nor created beside it.
    QCOMPARE(etatFichier(chemin), avant);
    QCOMPARE(etatFichier(maitre), maitreAvant);
    QCOMPARE(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             entrees);
}

void TestParam::ecrireFichierEnLectureSeule()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("param.ini");
    QVERIFY(ecrire(chemin, k_defauts));
    // r--r--r-- while the folder stays writable, so a save could still replace the file by
    // renaming, and the test expects a refusal instead.
    QVERIFY(QFile::setPermissions(chemin, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    // Refused, the old content kept, and no temporary left in the folder.
    QCOMPARE(ecrireParam(dossier.path(), 10, 10, 0, 0), QStringLiteral("Accès au fichier refusé"));
    QCOMPARE(contenu(chemin), k_defauts);
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"param.ini"});
}

void TestParam::ecrireSansLeDroitDEcrire_data()
{
    // ordinaire runs the call under DroitsOrdinaires. sien keeps the file with this account
    // instead of k_autreCompte. mode sets its permission bits.
    QTest::addColumn<bool>("ordinaire");
    QTest::addColumn<bool>("sien");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("erreur");
    // A pupil's "valider" over the teacher's file, which the pupil may only read.
    QTest::newRow("compte ordinaire") << true << false << 0644 << QStringLiteral("Accès au fichier refusé");
    // The administrator may write it: saved, and the file stays the teacher's.
    QTest::newRow("administrateur") << false << false << 0644 << QString();
    // The teacher opened the file up to the pupils: saved, and it stays the
    // teacher's, who could not write it any more if it became the pupil's.
    QTest::newRow("compte ordinaire, fichier ouvert") << true << false << 0666 << QString();
    // The account's own file, that its group may write but not itself: a new
    // file would keep its owner, so only the check of the right itself refuses.
    QTest::newRow("son propre fichier, ferme a lui seul") << true << true << 0464
                                                          << QStringLiteral("Accès au fichier refusé");
}

void TestParam::ecrireSansLeDroitDEcrire()
{
    QFETCH(bool, ordinaire);
    QFETCH(bool, sien);
    QFETCH(int, mode);
    QFETCH(QString, erreur);
    if (::geteuid() != 0)
        QSKIP("needs root: only root can give the file and its folder to other accounts");

    // The folder is the administrator's, open to the test's group.
    QTemporaryDir dossier;
    QVERIFY(dossierDeLAdministrateur(dossier.path()));
    const QString chemin = dossier.filePath("param.ini");
    const QByteArray duMaitre("7\r\n9\r\n32768\r\n255\r\n16777215\r\n");
    QVERIFY(ecrire(chemin, duMaitre));
    // The owner expected afterwards: the row checks that a successful save leaves the owner as it
    // was.
    const uid_t proprietaire = sien ? ::geteuid() : k_autreCompte;
    if (sien)
        QVERIFY(::chmod(QFile::encodeName(chemin).constData(), mode_t(mode)) == 0);
    else
        QVERIFY(donnerAUnAutreCompte(chemin, mode_t(mode)));

    QString obtenue;
    {
        // Left empty for the administrator row, which then runs with the process's own rights.
        std::optional<DroitsOrdinaires> droits;
        if (ordinaire) {
            droits.emplace();
            QVERIFY(droits->actifs());
        }
        obtenue = ecrireParam(dossier.path(), 22, 34, 14145495, 255);
    }
    QCOMPARE(obtenue, erreur);
    // On success the numbers come back in decimal with the fixed fifth line; on refusal the
    // teacher's bytes stay.
    const QByteArray attendu =
        erreur.isEmpty() ? QByteArray("22\r\n34\r\n14145495\r\n255\r\n16777215\r\n") : duMaitre;
    // Content, owner and mode are all compared, so a save must not hand the file to the saving
    // account or change its mode.
    QCOMPARE(etatFichier(chemin), (EtatFichier{attendu, proprietaire, S_IFREG | mode_t(mode)}));
    QCOMPARE(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"param.ini"});
}

void TestParam::dossierDuProfesseur_data()
{
    QTest::addColumn<int>("mode");
    // Left by a pupil's first start in the teacher's folder open to all.
    QTest::newRow("fichier d'un eleve") << 0644;
    QTest::newRow("fichier d'un eleve, ferme a tous") << 0444;
}

void TestParam::dossierDuProfesseur()
{
    QFETCH(int, mode);
    if (::geteuid() != 0)
        QSKIP("needs root: only root can give a file to another account");

    // The teacher could remove the pupil's file from her own folder: her
    // save replaces it, and the new file is hers.
    QTemporaryDir dossier;
    // 0777 folder, in which any account can create, rename and remove entries.
    QVERIFY(::chmod(QFile::encodeName(dossier.path()).constData(), 0777) == 0);
    const QString chemin = dossier.filePath("param.ini");
    QVERIFY(ecrire(chemin, "300\r\n300\r\n255\r\n0\r\n16777215\r\n"));
    // The existing file belongs to another account with mode 0644 or 0444, so it cannot be written
    // in place.
    QVERIFY(donnerAUnAutreCompte(chemin, mode_t(mode)));
    QString erreur;
    // umask 022 makes the new file's mode 0644 whatever mask the environment set, and the old mask
    // is put back after the call.
    const mode_t masque = ::umask(022);
    {
        DroitsOrdinaires droits;
        QVERIFY(droits.actifs());
        erreur = ecrireParam(dossier.path(), 22, 34, 14145495, 255);
    }
    ::umask(masque);
    QCOMPARE(erreur, QString());
    // The other account's file has been replaced by one owned by geteuid(), with mode 0644 and the
    // new content, and nothing else is left.
    QCOMPARE(etatFichier(chemin), (EtatFichier{"22\r\n34\r\n14145495\r\n255\r\n16777215\r\n", ::geteuid(),
                                               S_IFREG | 0644}));
    QCOMPARE(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"param.ini"});
}

void TestParam::liensSelonLeurAuteur_data()
{
    // What sits at "param.ini" in the program folder (open to all): a link
    // made by this account, by the folder's owner or by someone else, to the
    // settings or (a pupil's) to any file of the teacher, or to nothing yet.
    QTest::addColumn<QString>("scene");
    // suivi says whether both calls follow the link or refuse it.
    QTest::addColumn<bool>("suivi");
    QTest::newRow("lien d'un autre compte vers un fichier") << "autre" << false;
    QTest::newRow("lien d'un autre compte vers rien") << "autre-pendant" << false;
    QTest::newRow("lien de ce compte vers le lien d'un autre") << "chaine" << false;
    QTest::newRow("lien de ce compte") << "sien" << true;
    QTest::newRow("lien de ce compte vers rien") << "sien-pendant" << true;
    QTest::newRow("lien du proprietaire du dossier") << "dossier" << true;
}

void TestParam::liensSelonLeurAuteur()
{
    QFETCH(QString, scene);
    QFETCH(bool, suivi);
    if (::geteuid() != 0)
        QSKIP("needs root: only root can give a link to another account");

    QTemporaryDir racine;
    // programme holds param.ini, and ailleurs holds the link targets.
    QVERIFY(QDir(racine.path()).mkdir("programme") && QDir(racine.path()).mkdir("ailleurs"));
    const QString programme = racine.filePath("programme");
    const QString chemin = programme + "/param.ini";
    // Both folders are 0777, so folder permissions alone protect nothing here; the outcome rests
    // on who made the link and who owns the folder.
    for (const QString &d : {programme, racine.filePath("ailleurs")})
        QVERIFY(::chmod(QFile::encodeName(d).constData(), 0777) == 0);
    // The teacher's own file, closed to everyone else.
    const QString notes = racine.filePath("ailleurs/notes.txt");
    QVERIFY(ecrire(notes, "secret\r\n"));
    QVERIFY(::chmod(QFile::encodeName(notes).constData(), 0600) == 0);
    const QString reglages = racine.filePath("ailleurs/reglages.ini");
    // lchown gives the link itself, not its target, to auteur.
    const auto lienDe = [](const QString &cible, const QString &lien, uid_t auteur) {
        return QFile::link(cible, lien) && ::lchown(QFile::encodeName(lien).constData(), auteur, auteur) == 0;
    };
    const bool pendant = scene.endsWith("-pendant");
    if (!pendant)
        QVERIFY(ecrire(reglages, "7\r\n9\r\n32768\r\n255\r\n16777215\r\n"));
    if (scene.startsWith("autre")) {
        // 'autre' links to notes; 'autre-pendant' links to reglages, which does not exist yet.
        QVERIFY(lienDe(pendant ? reglages : notes, chemin, k_autreCompte));
    } else if (scene == "chaine") {
        // This account's link leads to another account's link to notes, so the chain passes
        // through a foreign link and is not followed.
        QVERIFY(lienDe(notes, racine.filePath("ailleurs/lien"), k_autreCompte));
        QVERIFY(lienDe(racine.filePath("ailleurs/lien"), chemin, ::geteuid()));
    } else if (scene == "dossier") {
        // The folder and the link both belong to k_autreCompte, and such a link is followed.
        QVERIFY(::chown(QFile::encodeName(programme).constData(), k_autreCompte, k_autreCompte) == 0);
        QVERIFY(lienDe(reglages, chemin, k_autreCompte));
    } else {
        // A relative link of this account to reglages, which is missing in the -pendant row.
        QVERIFY(lienDe("../ailleurs/reglages.ini", chemin, ::geteuid()));
    }
    // Lists every entry of both folders with its state, so any change, creation or removal shows
    // in the comparison.
    const auto tout = [&] {
        QStringList noms;
        for (const QString &d : {programme, racine.filePath("ailleurs")})
            for (const QString &nom : QDir(d).entryList(QDir::AllEntries | QDir::System | QDir::Hidden
                                                        | QDir::NoDotAndDotDot)) {
                const std::unique_ptr<char[]> etat(toString(etatFichier(d + '/' + nom)));
                noms << nom + ' ' + QString::fromUtf8(etat.get());
            }
        return noms;
    };
    const QStringList avant = tout();

    Valeurs lues;
    QString lecture, ecriture;
    {
        DroitsOrdinaires droits;
        QVERIFY(droits.actifs());
        // Read, then write, both through the same param.ini under ordinary rights.
        lecture = lire(programme, lues);
        ecriture = ecrireParam(programme, 22, 34, 14145495, 255);
    }
    if (!suivi) {
        // Neither read nor written through: the defaults stay with the caller.
        QCOMPARE(lecture, messageReglagesNonLus(programme));
        QCOMPARE(lues.liste(), Valeurs().liste());
        QCOMPARE(ecriture, QStringLiteral("Lien posé par un autre compte, non suivi"));
        QCOMPARE(tout(), avant);
        QCOMPARE(contenu(notes), QByteArray("secret\r\n"));
        return;
    }
    // Followed, to a file made at the link's end when there was none yet.
    QCOMPARE(lecture, QString());
    // Through a dangling link, the read creates the defaults at the link's end; otherwise it
    // returns the target's 7 and 9.
    QCOMPARE(lues.liste(), pendant ? (QList<qint32>{0, 0, 32768, 255, 16777215}) : (QList<qint32>{7, 9, 32768, 255, 16777215}));
    QCOMPARE(ecriture, QString());
    // The link stays a link: the save went to reglages and did not replace param.ini.
    QVERIFY(QFileInfo(chemin).isSymLink());
    QCOMPARE(contenu(reglages), QByteArray("22\r\n34\r\n14145495\r\n255\r\n16777215\r\n"));
    QCOMPARE(contenu(notes), QByteArray("secret\r\n"));
}

void TestParam::ecrireInterrompuGardeLAncienFichier()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("param.ini");
    QVERIFY(ecrire(chemin, k_defauts));

    QString erreur;
    {
        // Room for the first bytes of the new content only.
        LimiteTailleFichiers limite(8);
        QVERIFY(limite.active());
        // The new content is longer than 8 bytes, so the write is cut short.
        erreur = ecrireParam(dossier.path(), -90, 250, 16744448, 255);
    }
    // The cut write gives 'Disque plein', the old file stays whole, and the partial temporary is
    // gone.
    QCOMPARE(erreur, QStringLiteral("Disque plein"));
    QCOMPARE(contenu(chemin), k_defauts);
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"param.ini"});
}

void TestParam::creationInterrompueNeLaissePasDeFichier()
{
    QTemporaryDir dossier;
    Valeurs lues;
    QString erreur;
    {
        // The default content is 3 + 3 + 7 + 5 + 10 = 28 bytes, more than 8, so creating the
        // missing file fails.
        LimiteTailleFichiers limite(8);
        QVERIFY(limite.active());
        erreur = lire(dossier.path(), lues);
    }
    QCOMPARE(erreur, QStringLiteral("Disque plein"));
    QCOMPARE(lues.liste(), Valeurs().liste());
    // No half-written settings file that a later start would read as bad.
    QVERIFY(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestParam::ecrireRefuseCeQueLaLectureRefuse_data()
{
    // What sits at "param.ini": a name in the program folder, pointing elsewhere or not.
    QTest::addColumn<QString>("quoi");
    QTest::newRow("tube") << "tube";
    QTest::newRow("lien vers un tube") << "lien-tube";
    QTest::newRow("lien vers un lien vers un tube") << "lien-lien-tube";
    QTest::newRow("lien vers un dossier") << "lien-dossier";
}

void TestParam::ecrireRefuseCeQueLaLectureRefuse()
{
    QFETCH(QString, quoi);
    QTemporaryDir dossier;
    QVERIFY(QDir(dossier.path()).mkdir("programme") && QDir(dossier.path()).mkdir("ailleurs"));
    const QString programme = dossier.filePath("programme");
    const QString chemin = programme + "/param.ini";
    const QByteArray tube = QFile::encodeName(dossier.filePath("ailleurs/tube"));
    // A named pipe, not a regular file.
    QVERIFY(::mkfifo(tube.constData(), 0600) == 0);
    if (quoi == "tube") {
        QVERIFY(QFile::rename(QFile::decodeName(tube), chemin));
    } else if (quoi == "lien-tube") {
        QVERIFY(QFile::link("../ailleurs/tube", chemin));
    } else if (quoi == "lien-lien-tube") {
        QVERIFY(QFile::link("tube", dossier.filePath("ailleurs/lien")));
        QVERIFY(QFile::link(dossier.filePath("ailleurs/lien"), chemin));
    } else {
        QVERIFY(QFile::link("../ailleurs", chemin));
    }
    // fin is the final object the path leads to: the pipe renamed into place, the ailleurs folder
    // for the folder link, or else the pipe in ailleurs.
    const QString fin = quoi == "tube" ? chemin : quoi == "lien-dossier" ? dossier.filePath("ailleurs")
                                                                          : QFile::decodeName(tube);
    struct stat avant {};
    QVERIFY(::lstat(QFile::encodeName(fin).constData(), &avant) == 0);

    Valeurs lues;
    QCOMPARE(lire(programme, lues), QStringLiteral("Accès au fichier refusé"));
    QCOMPARE(ecrireParam(programme, 10, 20, 32768, 255), QStringLiteral("Accès au fichier refusé"));
    // Nothing replaced, whatever the link leads to.
    struct stat apres {};
    QVERIFY(::lstat(QFile::encodeName(fin).constData(), &apres) == 0);
    // Same inode and same file type: the pipe or the folder was not replaced by a regular file.
    QCOMPARE(apres.st_ino, avant.st_ino);
    QCOMPARE(apres.st_mode & S_IFMT, avant.st_mode & S_IFMT);
    // The links in programme are left as they were.
    QCOMPARE(QFileInfo(chemin).isSymLink(), quoi != "tube");
    // No temporary named after tube was left in ailleurs.
    QCOMPARE(QDir(dossier.filePath("ailleurs")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                 .filter("tube.")
                 .size(),
             0);
}

void TestParam::ecrireATraversUnLien()
{
    // The teacher keeps the settings elsewhere and links them into the program folder.
    QTemporaryDir dossier;
    QVERIFY(QDir(dossier.path()).mkdir("programme") && QDir(dossier.path()).mkdir("reglages"));
    const QString cible = dossier.filePath("reglages/param.ini");
    QVERIFY(ecrire(cible, k_defauts));
    // A relative link, resolved from the programme folder.
    QVERIFY(QFile::link("../reglages/param.ini", dossier.filePath("programme/param.ini")));
    QCOMPARE(ecrireParam(dossier.filePath("programme"), -90, 250, 16744448, 255), QString());
    // The link is kept, and only its target gets the new content.
    QVERIFY(QFileInfo(dossier.filePath("programme/param.ini")).isSymLink());
    QCOMPARE(contenu(cible), QByteArray("-90\r\n250\r\n16744448\r\n255\r\n16777215\r\n"));
    // Only param.ini remains beside the target, so no temporary was left there.
    QCOMPARE(QDir(dossier.filePath("reglages")).entryList(QDir::Files | QDir::Hidden), QStringList{"param.ini"});
}

void TestParam::temporairesAbandonnesSupprimes()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("param.ini");
    QVERIFY(ecrire(chemin, k_defauts));
    // Left by saves killed between writing and renaming.
    QVERIFY(ecrire(chemin + ".~lecon-aB3dE9.tmp", "0\r\n0\r\n"));
    // Names of the form param.ini.~lecon-, six characters, then .tmp, count as abandoned, and an
    // empty one is removed too.
    QVERIFY(ecrire(chemin + ".~lecon-ZZZZZZ.tmp", ""));
    // Someone else's, or a save going on now: kept.
    const QStringList gardes{"param.ini.bak", "param.ini.abcdefg", "param.ini.aB3dE9", "autre.ini.~lecon-aB3dE9.tmp",
                             "param.ini.~lecon-vIvAnT.tmp"};
    for (const QString &nom : gardes)
        QVERIFY(ecrire(dossier.filePath(nom), "x"));
    // Held under an exclusive flock, this temporary belongs to a save still going on, so it is
    // kept although its name fits the pattern.
    const int enCours =
        ::open(QFile::encodeName(dossier.filePath("param.ini.~lecon-vIvAnT.tmp")).constData(), O_RDONLY);
    QVERIFY(enCours >= 0);
    const auto fermer = qScopeGuard([&] { ::close(enCours); });
    QVERIFY(::flock(enCours, LOCK_EX) == 0);
    // A symbolic link with a temporary's name is kept as well, and so is its target.
    QVERIFY(QFile::link(dossier.filePath("param.ini.bak"), chemin + ".~lecon-lIeN00.tmp"));

    QCOMPARE(ecrireParam(dossier.path(), 1, 2, 3, 4), QString());
    // Expected after the save: the kept names, param.ini and the link, while the two abandoned
    // temporaries are gone.
    QStringList attendus = gardes + QStringList{"param.ini", "param.ini.~lecon-lIeN00.tmp"};
    attendus.sort();
    QCOMPARE(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                            QDir::Name),
             attendus);
}

void TestParam::dossierFermeFichierOuvert()
{
    // The usual classroom install: the folder is the administrator's, the
    // settings file is opened up to every account.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("param.ini");
    // The old content is longer than the new, so what was written must not leave old bytes at the
    // end.
    QVERIFY(ecrire(chemin + ".tmp", "123456789\r\n123456789\r\n123456789\r\n123456789\r\n123456789\r\n\r\n"));
    QVERIFY(QFile::rename(chemin + ".tmp", chemin));
    QVERIFY(::chmod(QFile::encodeName(chemin).constData(), 0666) == 0);
    // r-x folder, in which no temporary can be created or renamed, so the save can only write into
    // the existing file.
    QVERIFY(::chmod(QFile::encodeName(dossier.path()).constData(), 0555) == 0);
    const auto rouvrir = qScopeGuard([&] { ::chmod(QFile::encodeName(dossier.path()).constData(), 0700); });
    QString erreur;
    {
        DroitsOrdinaires droits;
        QVERIFY(droits.actifs());
        erreur = ecrireParam(dossier.path(), -90, 250, 16744448, 255);
    }
    QCOMPARE(erreur, QString());
    QCOMPARE(contenu(chemin), QByteArray("-90\r\n250\r\n16744448\r\n255\r\n16777215\r\n"));
    // Writing in place keeps the file's 0666 mode, so every account can still write it.
    QCOMPARE(QFileInfo(chemin).permissions() & QFile::WriteOther, QFile::WriteOther);
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"param.ini"});
}

void TestParam::dossierFermeEcritureInterrompue()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("param.ini");
    // An old file of 9 bytes, with three lines only.
    QVERIFY(ecrire(chemin, "0\r\n0\r\n0\r\n"));
    QVERIFY(::chmod(QFile::encodeName(dossier.path()).constData(), 0555) == 0);
    const auto rouvrir = qScopeGuard([&] { ::chmod(QFile::encodeName(dossier.path()).constData(), 0700); });
    QString erreur;
    {
        DroitsOrdinaires droits;
        QVERIFY(droits.actifs());
        // Room for the old file and a few bytes more only.
        LimiteTailleFichiers limite(12);
        QVERIFY(limite.active());
        // The new content counts 5 + 5 + 10 + 5 + 10 = 35 bytes, more than 12, so the write into
        // the file fails part way.
        erreur = ecrireParam(dossier.path(), -90, 250, 16744448, 255);
    }
    QCOMPARE(erreur, QStringLiteral("Disque plein"));
    // The failed write leaves the old 9 bytes exactly as they were.
    QCOMPARE(contenu(chemin), QByteArray("0\r\n0\r\n0\r\n"));
}

QTEST_GUILESS_MAIN(TestParam)
#include "tst_param.moc"
