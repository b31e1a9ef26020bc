#include "core/ErreurExecution.h"
#include "core/Fichiers.h"
#include "core/settings/Param.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>
#include <utility>

#include <acl/libacl.h>
#include <climits>
#include <cstdarg>
#include <fcntl.h>
#include <poll.h>
#include <sys/acl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "AttenteEnfant.h"
#include "DroitsOrdinaires.h"
#include "FichiersEssai.h"

namespace {

// A disk that fills up, for the writes of the code under test: while `place`
// is not negative, files may grow by that many bytes in all; a write that
// needs more is cut short at the last byte that fits, and the next one is
// refused with ENOSPC, as a real full disk answers. Overwriting bytes that a
// file already has takes no room.
struct DisqueEssai
{
    qint64 place = -1;
    int coupees = 0;  // writes cut short
    int refusees = 0; // writes refused
    // The process ends (exit code 0) instead of making this call among its
    // positioned writes, cuts and flushes, counted from 1: a save killed there.
    int arretAuAppel = 0;
    int appels = 0;
    QStringList *nomsEcrits = nullptr; // the name of each file written to
    bool fsyncEchoue = false;          // the flush fails, as a disk that fails does
    // Run once, just before the code under test opens this file by its
    // name: what another account does between a check and an opening.
    QByteArray ouvertureGuettee;
    std::function<void()> avantOuverture;
    int verrouRefuse = -1;             // written a byte once a lock is refused, then forgotten
};
DisqueEssai s_disque;

void appelDisque()
{
    if (s_disque.arretAuAppel > 0 && ++s_disque.appels == s_disque.arretAuAppel)
        ::_exit(0);
}

// Puts the disk back as a real one however the test ends.
struct DisqueRendu
{
    ~DisqueRendu() { s_disque = DisqueEssai(); }
};

QString erreurEcriture(const QString &chemin, const QByteArray &octets)
{
    try {
        ::ecrireFichierAtomique(chemin, octets);
    } catch (const ErreurExecution &erreur) {
        return erreur.message();
    }
    return {};
}

QStringList tout(const QString &dossier)
{
    return QDir(dossier).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

const QByteArray k_ancien("0\r\n0\r\n0\r\n");
const QByteArray k_nouveau("-90\r\n250\r\n16744448\r\n255\r\n16777215\r\n");

// The name of a save's temporary file: the target's, a mark, six letters or digits, ".tmp".
const QRegularExpression k_formeTemporaire(QStringLiteral("^param\\.ini\\.~lecon-[A-Za-z0-9]{6}\\.tmp$"));

// The five values that the file reads as, or the message of what fails.
// The access list of a file in short text with numeric ids ("u::rw-,u:4242:rw-,…").
QString listeDAcces(const QString &chemin)
{
    const acl_t acl = ::acl_get_file(QFile::encodeName(chemin).constData(), ACL_TYPE_ACCESS);
    if (!acl)
        return QStringLiteral("<no access list: %1>").arg(errno);
    char *texte = ::acl_to_any_text(acl, nullptr, ',', TEXT_ABBREVIATE | TEXT_NUMERIC_IDS);
    const QString resultat = QString::fromLatin1(texte);
    ::acl_free(texte);
    ::acl_free(acl);
    return resultat;
}

bool poserListe(const QString &chemin, const char *texte, acl_type_t sorte = ACL_TYPE_ACCESS)
{
    const acl_t acl = ::acl_from_text(texte);
    const bool pose = acl && ::acl_set_file(QFile::encodeName(chemin).constData(), sorte, acl) == 0;
    ::acl_free(acl);
    return pose;
}

// What a save keeps of the file besides its content.
struct Attributs
{
    uid_t proprietaire = 0;
    gid_t groupe = 0;
    mode_t mode = 0;
    QString liste;
    bool operator==(const Attributs &) const = default;
};

Attributs attributs(const QString &chemin)
{
    struct stat e {};
    if (::stat(QFile::encodeName(chemin).constData(), &e) != 0)
        return {0, 0, 0, QStringLiteral("<absent>")};
    return {e.st_uid, e.st_gid, mode_t(e.st_mode & 07777), listeDAcces(chemin)};
}

char *toString(const Attributs &a)
{
    return QTest::toString(QStringLiteral("owner %1, group %2, mode %3, %4")
                               .arg(a.proprietaire)
                               .arg(a.groupe)
                               .arg(QString::number(a.mode, 8), a.liste));
}

// A folder that takes no new file, around a file open to writing: a save
// rewrites the file where it is. Opened again at the end, to be removed.
struct DossierFerme
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("param.ini");
    bool pret = false;

    explicit DossierFerme(const QByteArray &contenu)
    {
        pret = ecrire(chemin, contenu) && ::chmod(QFile::encodeName(dossier.path()).constData(), 0555) == 0;
    }
    ~DossierFerme() { ::chmod(QFile::encodeName(dossier.path()).constData(), 0700); }
    DossierFerme(const DossierFerme &) = delete;
    DossierFerme &operator=(const DossierFerme &) = delete;
};

QString valeursLues(const QString &chemin)
{
    qint32 v[5] = {};
    try {
        convertirParam(lireFichierBorne(chemin, OctetsParamMax), v[0], v[1], v[2], v[3], v[4]);
    } catch (const ErreurExecution &erreur) {
        return erreur.message();
    }
    return QStringLiteral("%1 %2 %3 %4 %5").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]).arg(v[4]);
}

} // namespace

// Every positioned write of the program goes through the pretend disk; the
// real write is the 64-bit one, which this does not replace.
extern "C" ssize_t pwrite(int fd, const void *octets, size_t taille, off_t position)
{
    appelDisque();
    if (s_disque.nomsEcrits) {
        char lien[PATH_MAX] = {};
        const QByteArray descripteur = "/proc/self/fd/" + QByteArray::number(fd);
        if (::readlink(descripteur.constData(), lien, sizeof lien - 1) > 0)
            s_disque.nomsEcrits->append(QFileInfo(QFile::decodeName(lien)).fileName());
    }
    if (s_disque.place >= 0) {
        struct stat etat {};
        if (::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode)) {
            const off_t limite = etat.st_size + off_t(s_disque.place);
            if (off_t(position + off_t(taille)) > limite) {
                if (position >= limite) {
                    ++s_disque.refusees;
                    errno = ENOSPC;
                    return -1;
                }
                taille = size_t(limite - position);
                ++s_disque.coupees;
            }
            const ssize_t n = ::pwrite64(fd, octets, taille, position);
            if (n > 0 && position + n > etat.st_size)
                s_disque.place -= position + n - qMax<off_t>(position, etat.st_size);
            return n;
        }
    }
    return ::pwrite64(fd, octets, taille, position);
}

extern "C" int ftruncate(int fd, off_t taille)
{
    appelDisque();
    return int(::syscall(SYS_ftruncate, fd, taille));
}

extern "C" int fsync(int fd)
{
    appelDisque();
    if (s_disque.fsyncEchoue) {
        errno = EIO;
        return -1;
    }
    return int(::syscall(SYS_fsync, fd));
}

extern "C" int open(const char *chemin, int drapeaux, ...)
{
    mode_t mode = 0;
    if (drapeaux & (O_CREAT | O_TMPFILE)) {
        va_list arguments;
        va_start(arguments, drapeaux);
        mode = mode_t(va_arg(arguments, int));
        va_end(arguments);
    }
    if (s_disque.avantOuverture && s_disque.ouvertureGuettee == chemin)
        std::exchange(s_disque.avantOuverture, {})();
    return int(::syscall(SYS_openat, AT_FDCWD, chemin, drapeaux, mode));
}

// Tells the test that the code under test found a lock taken (and so waits).
extern "C" int flock(int fd, int operation)
{
    const int resultat = int(::syscall(SYS_flock, fd, operation));
    if (resultat != 0 && errno == EWOULDBLOCK && s_disque.verrouRefuse >= 0) {
        const int numero = errno;
        if (::write(s_disque.verrouRefuse, "v", 1) != 1)
            ::_exit(5);
        s_disque.verrouRefuse = -1;
        errno = numero;
    }
    return resultat;
}

class TestFichiers : public QObject
{
    Q_OBJECT

private slots:
    void decoderWindows1252_data();
    void decoderWindows1252();
    void decouperLignes_data();
    void decouperLignes();
    void cheminDans_data();
    void cheminDans();
    void lireFichierEchoue_data();
    void lireFichierEchoue();
    void ecrireFichierAtomique();
    void ecrireEchoue_data();
    void ecrireEchoue();
    void nettoyageNeRetireQueNosTemporaires_data();
    void nettoyageNeRetireQueNosTemporaires();
    void sauvegardeTueeRetireeParLaSuivante();
    void nomsDesTemporaires();
    void dossierFermeDisquePlein_data();
    void dossierFermeDisquePlein();
    void reecritureEnPlaceArreteeAChaqueAppel_data();
    void reecritureEnPlaceArreteeAChaqueAppel();
    void enfantBloqueArreteAvecUnMessage();
    void attributsGardes_data();
    void attributsGardes();
    void reecritureEnPlaceSousVerrou_data();
    void reecritureEnPlaceSousVerrou();
    void reecritureEnPlaceSynchronisationEchouee();
    void messageTroncatureFinitParUnPoint();
    void lienGlisseApresLaVerification();
};

void TestFichiers::decoderWindows1252_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QString>("texte");

    QTest::newRow("ascii") << QByteArray("le chat $") << "le chat $";
    QTest::newRow("e aigu E9") << QByteArray("\xE9t\xE9") << QStringLiteral("été");
    QTest::newRow("euro 80") << QByteArray("\x80") << QStringLiteral("€");
    QTest::newRow("points de suspension 85") << QByteArray("\x85") << QStringLiteral("…");
    QTest::newRow("oe 9C") << QByteArray("\x9C") << QStringLiteral("œ");
    QTest::newRow("Y trema 9F") << QByteArray("\x9F") << QStringLiteral("Ÿ");
    QTest::newRow("apostrophe 92") << QByteArray("l\x92") << QStringLiteral("l’");
    QTest::newRow("apostrophe ouvrante 91") << QByteArray("\x91l\x92") << QStringLiteral("‘l’");
    // The whole range 80 to 9F, where Windows-1252 differs from Latin-1; 81,
    // 8D, 8F, 90 and 9D are unassigned and keep their code.
    QByteArray plage;
    for (int octet = 0x80; octet <= 0x9F; ++octet)
        plage.append(char(octet));
    QTest::newRow("80 à 9F") << plage
                             << QStringLiteral("€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ");
    QTest::newRow("non attribue 81") << QByteArray("\x81") << QString(QChar(0x81));
    QTest::newRow("espace insecable A0") << QByteArray("\xA0") << QString(QChar(0xA0));
    QTest::newRow("y trema FF") << QByteArray("\xFF") << QStringLiteral("ÿ");
    QTest::newRow("octet nul") << QByteArray("a\0b", 3) << QString::fromUtf16(u"a\0b", 3);
}

void TestFichiers::decoderWindows1252()
{
    QFETCH(QByteArray, octets);
    QFETCH(QString, texte);
    QCOMPARE(::decoderWindows1252(octets), texte);
}

void TestFichiers::decouperLignes_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("lignes");

    QTest::newRow("vide") << "" << QStringList{""};
    QTest::newRow("sans fin de ligne") << "a" << QStringList{"a"};
    QTest::newRow("CR LF final") << "a\r\n" << QStringList{"a"};
    QTest::newRow("CR LF") << "a\r\nb" << QStringList{"a", "b"};
    QTest::newRow("LF") << "a\nb\n" << QStringList{"a", "b"};
    QTest::newRow("CR seul") << "a\rb\r" << QStringList{"a", "b"};
    QTest::newRow("ligne vide au milieu") << "a\r\n\r\nb\r\n" << QStringList{"a", "", "b"};
    QTest::newRow("ligne vide a la fin") << "a\r\n\r\n" << QStringList{"a", ""};
    QTest::newRow("une fin de ligne seule") << "\r\n" << QStringList{""};
    QTest::newRow("LF puis CR") << "a\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("CR CR LF") << "a\r\r\nb" << QStringList{"a", "", "b"};
    QTest::newRow("blancs gardes") << " a \t\r\n" << QStringList{" a \t"};
}

void TestFichiers::decouperLignes()
{
    QFETCH(QString, texte);
    QFETCH(QStringList, lignes);
    QCOMPARE(::decouperLignes(texte), lignes);
}

void TestFichiers::cheminDans_data()
{
    QTest::addColumn<QString>("repertoire");
    QTest::addColumn<QString>("chemin");

    QTest::newRow("avec separateur") << "/lecon/" << "/lecon/param.ini";
    QTest::newRow("sans separateur") << "/lecon" << "/lecon/param.ini";
    QTest::newRow("separateur Windows") << "C:\\lecon\\" << "C:\\lecon\\param.ini";
    QTest::newRow("vide") << "" << "param.ini";
}

void TestFichiers::cheminDans()
{
    QFETCH(QString, repertoire);
    QFETCH(QString, chemin);
    QCOMPARE(::cheminDans(repertoire, "param.ini"), chemin);
}

void TestFichiers::lireFichierEchoue_data()
{
    QTest::addColumn<QString>("relatif");
    QTest::addColumn<QString>("message");

    QTest::newRow("absent") << "absent.txt" << "Fichier introuvable";
    QTest::newRow("dossier absent") << "absent/a.txt" << "Fichier introuvable";
    QTest::newRow("un dossier") << "dossier" << "Accès au fichier refusé";
}

void TestFichiers::lireFichierEchoue()
{
    QFETCH(QString, relatif);
    QFETCH(QString, message);

    QTemporaryDir dossier;
    QVERIFY(QDir(dossier.path()).mkdir("dossier"));
    try {
        lireFichierBorne(dossier.filePath(relatif), Bornes::octets);
        QFAIL("no error raised");
    } catch (const ErreurExecution &erreur) {
        QCOMPARE(erreur.message(), message);
        QCOMPARE(erreur.nature(), ErreurExecution::Nature::EntreeSortie);
    }
}

void TestFichiers::ecrireFichierAtomique()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("f.txt");
    const QByteArray long_("une longue ligne\r\nune autre\r\n");
    ::ecrireFichierAtomique(chemin, long_);
    QCOMPARE(lireFichierBorne(chemin, Bornes::octets).octets, long_);

    // A shorter content replaces the whole file, nothing of the old one stays.
    ::ecrireFichierAtomique(chemin, "1\r\n");
    QCOMPARE(lireFichierBorne(chemin, Bornes::octets).octets, QByteArray("1\r\n"));
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files), QStringList{"f.txt"});
}

void TestFichiers::ecrireEchoue_data()
{
    QTest::addColumn<QString>("relatif");
    QTest::addColumn<QString>("message");

    QTest::newRow("dossier absent") << "absent/f.txt" << "Fichier introuvable";
    QTest::newRow("un dossier a sa place") << "dossier" << "Accès au fichier refusé";
}

void TestFichiers::ecrireEchoue()
{
    QFETCH(QString, relatif);
    QFETCH(QString, message);

    QTemporaryDir dossier;
    QVERIFY(QDir(dossier.path()).mkdir("dossier"));
    try {
        ::ecrireFichierAtomique(dossier.filePath(relatif), "x");
        QFAIL("no error raised");
    } catch (const ErreurExecution &erreur) {
        QCOMPARE(erreur.message(), message);
    }
    QCOMPARE(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"dossier"});
}

void TestFichiers::nettoyageNeRetireQueNosTemporaires_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("garde");

    // The teacher's own copies, whatever their shape: the clean-up cannot
    // tell "param.ini.sauve1" from a temporary file of older versions
    // ("param.ini." and six letters or digits), so it takes neither.
    for (const char *nom : {"param.ini.backup", "param.ini.ancien", "param.ini.sauve1", "param.ini.123456",
                            "param.ini.aB3dE9", "param.ini.bak", "param.ini.tmp", "param.ini~", "param.ini.old.tmp"})
        QTest::newRow(nom) << QString::fromLatin1(nom) << true;
    // Close to ours, but not ours.
    for (const char *nom : {"param.ini.~lecon-aB3dE9", "param.ini.~lecon-aB3dE.tmp", "param.ini.~lecon-aB3dE9x.tmp",
                            "param.ini.~lecon-aB-dE9.tmp", "param.ini.~LECON-aB3dE9.tmp", "param.ini.lecon-aB3dE9.tmp",
                            "autre.ini.~lecon-aB3dE9.tmp", "xparam.ini.~lecon-aB3dE9.tmp", "param.ini.~lecon-aB3dE9.tmp~"})
        QTest::newRow(nom) << QString::fromLatin1(nom) << true;
    QTest::newRow("accent") << QStringLiteral("param.ini.~lecon-éB3dE9.tmp") << true;
    // A save's temporary file that nobody holds: left by a killed save.
    QTest::newRow("notre temporaire") << QStringLiteral("param.ini.~lecon-aB3dE9.tmp") << false;
}

void TestFichiers::nettoyageNeRetireQueNosTemporaires()
{
    QFETCH(QString, nom);
    QFETCH(bool, garde);

    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("param.ini");
    QVERIFY(ecrire(chemin, k_ancien));
    QVERIFY(ecrire(dossier.filePath(nom), "les réglages de la classe\r\n"));

    QCOMPARE(erreurEcriture(chemin, k_nouveau), QString());
    QCOMPARE(contenu(chemin), k_nouveau);
    QStringList attendus{"param.ini"};
    if (garde)
        attendus << nom;
    attendus.sort();
    QCOMPARE(tout(dossier.path()), attendus);
    if (garde)
        QCOMPARE(contenu(dossier.filePath(nom)), QByteArray("les réglages de la classe\r\n"));
}

void TestFichiers::sauvegardeTueeRetireeParLaSuivante()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("param.ini");
    QVERIFY(ecrire(chemin, k_ancien));
    QVERIFY(ecrire(chemin + ".sauve1", k_ancien));
    QVERIFY(ecrire(chemin + ".~lecon-aB3dE9", k_ancien));

    // A save that ends while it writes its temporary file.
    const pid_t enfant = ::fork();
    QVERIFY(enfant >= 0);
    if (enfant == 0) {
        s_disque.arretAuAppel = 1;
        try {
            ::ecrireFichierAtomique(chemin, k_nouveau);
        } catch (...) {
        }
        ::_exit(1); // the write was never reached
    }
    const FinEnfant fin = attendreEnfant(enfant);
    QVERIFY2(fin.termine, qPrintable(fin.message));
    QCOMPARE(codeDeSortie(fin), 0);
    QStringList laisses = tout(dossier.path());
    for (const char *nom : {"param.ini", "param.ini.sauve1", "param.ini.~lecon-aB3dE9"})
        QVERIFY2(laisses.removeOne(nom), nom);
    QCOMPARE(laisses.size(), 1);
    QVERIFY2(k_formeTemporaire.match(laisses.first()).hasMatch(), qPrintable(laisses.first()));
    const QString reste = dossier.filePath(laisses.first());
    QCOMPARE(contenu(chemin), k_ancien);

    // While another save holds it, it is that save's: kept.
    const int fd = ::open(QFile::encodeName(reste).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    {
        const auto fermer = qScopeGuard([&] { ::close(fd); });
        QVERIFY(::flock(fd, LOCK_EX) == 0);
        QCOMPARE(erreurEcriture(chemin, "1\r\n"), QString());
        QCOMPARE(contenu(chemin), QByteArray("1\r\n"));
        QVERIFY(QFile::exists(reste));
    }

    // Nobody holds it any more: the next save removes it, and only it.
    QCOMPARE(erreurEcriture(chemin, k_nouveau), QString());
    QCOMPARE(contenu(chemin), k_nouveau);
    QCOMPARE(tout(dossier.path()), (QStringList{"param.ini", "param.ini.sauve1", "param.ini.~lecon-aB3dE9"}));
    QCOMPARE(contenu(chemin + ".sauve1"), k_ancien);
}

void TestFichiers::nomsDesTemporaires()
{
    // Many saves, as a name maker that goes wrong does so in a few names in a
    // hundred: a name the clean-up would not know is a file left for good.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("param.ini");
    QStringList noms;
    {
        const DisqueRendu rendu;
        s_disque.nomsEcrits = &noms;
        for (int i = 0; i < 200; ++i)
            QCOMPARE(erreurEcriture(chemin, i % 2 ? k_ancien : k_nouveau), QString());
    }
    QCOMPARE(noms.size(), 200);
    for (const QString &nom : std::as_const(noms))
        QVERIFY2(k_formeTemporaire.match(nom).hasMatch(), qPrintable(nom));
    QCOMPARE(tout(dossier.path()), QStringList{"param.ini"});
}

void TestFichiers::dossierFermeDisquePlein_data()
{
    // Bytes the disk still takes: the new content needs 26 more than the old.
    QTest::addColumn<qint64>("place");
    QTest::newRow("aucune") << qint64(0);
    QTest::newRow("quatre octets") << qint64(4);
    QTest::newRow("un octet de moins qu'il ne faut") << qint64(25);
}

void TestFichiers::dossierFermeDisquePlein()
{
    QFETCH(qint64, place);
    QCOMPARE(k_nouveau.size() - k_ancien.size(), 26);

    // A folder that takes no new file around a file open to writing: the
    // file is rewritten where it is.
    const DossierFerme ferme(k_ancien);
    QVERIFY(ferme.pret);
    const QString &chemin = ferme.chemin;
    QString erreur;
    {
        DroitsOrdinaires droits;
        QVERIFY(droits.actifs());
        const DisqueRendu rendu;
        s_disque.place = place;
        erreur = erreurEcriture(chemin, k_nouveau);
        // The write was reached and the disk filled up on the way.
        QCOMPARE(s_disque.refusees, 1);
        QCOMPARE(s_disque.coupees, place > 0 ? 1 : 0);
    }
    QCOMPARE(erreur, QStringLiteral("Disque plein"));
    // Back to what it was: neither grown nor half written.
    QCOMPARE(contenu(chemin), k_ancien);
    QCOMPARE(tout(ferme.dossier.path()), QStringList{"param.ini"});
}

void TestFichiers::reecritureEnPlaceArreteeAChaqueAppel_data()
{
    using Valeurs = QList<qint32>;
    QTest::addColumn<QByteArray>("ancien");
    QTest::addColumn<Valeurs>("anciennes");
    QTest::addColumn<QByteArray>("nouveau");
    QTest::addColumn<Valeurs>("nouvelles");

    const QByteArray nouveau("100\r\n20\r\n32768\r\n255\r\n16777215\r\n"); // 31 bytes
    const Valeurs nouvelles{100, 20, 32768, 255, 16777215};
    // Edited by hand, without a break after its last line, 26 bytes: the new
    // content's last 5 bytes ("215\r\n") must never be read after "16777215".
    QTest::newRow("plus court, sans fin de ligne finale")
        << QByteArray("0\r\n0\r\n32768\r\n255\r\n16777215") << Valeurs{0, 0, 32768, 255, 16777215} << nouveau
        << nouvelles;
    QTest::newRow("plus court, avec fin de ligne finale")
        << QByteArray("7\r\n9\r\n32768\r\n255\r\n16777215\r\n") << Valeurs{7, 9, 32768, 255, 16777215} << nouveau
        << nouvelles;
    QTest::newRow("plus court, fins LF sans la derniere")
        << QByteArray("1\n2\n3\n4\n5") << Valeurs{1, 2, 3, 4, 5} << nouveau << nouvelles;
    QTest::newRow("meme longueur")
        << QByteArray("200\r\n20\r\n32768\r\n255\r\n16777215\r\n") << Valeurs{200, 20, 32768, 255, 16777215}
        << nouveau << nouvelles;
    QTest::newRow("plus long, sans fin de ligne finale")
        << QByteArray("  470\r\n190\r\n14145495\r\n16711680\r\n16777215")
        << Valeurs{470, 190, 14145495, 16711680, 16777215} << nouveau << nouvelles;
    QTest::newRow("plus long, avec fin de ligne finale et une ligne de plus")
        << QByteArray("40\r\n30\r\n14145495\r\n16711680\r\n16777215\r\nsix\r\n")
        << Valeurs{40, 30, 14145495, 16711680, 16777215} << nouveau << nouvelles;
    QTest::newRow("plus court, fins CR seules") << QByteArray("-90\r250\r16744448\r0\r16777215\r")
                                                << Valeurs{-90, 250, 16744448, 0, 16777215} << nouveau << nouvelles;
}

void TestFichiers::reecritureEnPlaceArreteeAChaqueAppel()
{
    QFETCH(QByteArray, ancien);
    QFETCH(QList<qint32>, anciennes);
    QFETCH(QByteArray, nouveau);
    QFETCH(QList<qint32>, nouvelles);
    const auto enTexte = [](const QList<qint32> &v) {
        return QStringLiteral("%1 %2 %3 %4 %5").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]).arg(v[4]);
    };

    // A folder that takes no new file around a file open to writing: the
    // file is rewritten where it is, and killed at any of its calls it must
    // read as the old settings or the new ones.
    const DossierFerme ferme(ancien);
    QVERIFY(ferme.pret);
    const QString &chemin = ferme.chemin;
    QCOMPARE(valeursLues(chemin), enTexte(anciennes));
    int arrets = 0;
    for (int appel = 1;; ++appel) {
        QVERIFY2(appel <= 10, "the rewrite never ends");
        QVERIFY(ecrire(chemin, ancien));
        const pid_t enfant = ::fork();
        QVERIFY(enfant >= 0);
        if (enfant == 0) {
            DroitsOrdinaires droits;
            if (!droits.actifs())
                ::_exit(4);
            s_disque.arretAuAppel = appel;
            try {
                ::ecrireFichierAtomique(chemin, nouveau);
            } catch (...) {
                ::_exit(3);
            }
            ::_exit(2); // went to its end
        }
        const FinEnfant fin = attendreEnfant(enfant);
        QVERIFY2(fin.termine, qPrintable(fin.message));
        const int code = codeDeSortie(fin);
        QVERIFY2(code == 0 || code == 2, qPrintable(QStringLiteral("the rewrite failed, exit code %1").arg(code)));
        const QString lues = valeursLues(chemin);
        if (code == 2) {
            QCOMPARE(contenu(chemin), nouveau);
            break;
        }
        ++arrets;
        QVERIFY2(lues == enTexte(anciennes) || lues == enTexte(nouvelles),
                 qPrintable(QStringLiteral("stopped before call %1, the file reads: %2").arg(appel).arg(lues)));
    }
    // Stopped at its writes, its cut and its flush, not just once.
    QVERIFY2(arrets >= 2, qPrintable(QString::number(arrets)));
    QCOMPARE(tout(ferme.dossier.path()), QStringList{"param.ini"});
}

void TestFichiers::enfantBloqueArreteAvecUnMessage()
{
    // A child that never ends fails its test once the deadline has passed.
    const pid_t enfant = ::fork();
    QVERIFY(enfant >= 0);
    if (enfant == 0) {
        for (;;)
            ::pause();
    }
    const FinEnfant fin = attendreEnfant(enfant, 200);
    QVERIFY(!fin.termine);
    QVERIFY2(fin.message.contains(QStringLiteral("killed")), qPrintable(fin.message));
    // Killed and reaped: nothing is left running.
    QCOMPARE(::waitpid(enfant, nullptr, WNOHANG), -1);
    QCOMPARE(errno, ECHILD);
}

void TestFichiers::attributsGardes_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<bool>("ordinaire");
    // Opened up to every account: the umask of the save takes nothing from it.
    QTest::newRow("mode 0666 sous umask 022") << "ouvert" << true;
    // A group that the saver is not in: given back by the administrator,
    // kept by writing in place by anyone else.
    QTest::newRow("groupe d'un autre, administrateur") << "groupe" << false;
    QTest::newRow("groupe d'un autre, compte ordinaire") << "groupe" << true;
    // A new file in a setgid folder takes the folder's group.
    QTest::newRow("dossier setgid") << "setgid" << true;
    // The pupil allowed to write keeps the right; the one denied reading stays denied.
    QTest::newRow("liste d'acces") << "liste" << true;
    QTest::newRow("liste d'acces, administrateur") << "liste" << false;
    // A new file in such a folder would take its default list.
    QTest::newRow("dossier a liste par defaut") << "defaut" << true;
}

void TestFichiers::attributsGardes()
{
    QFETCH(QString, scene);
    QFETCH(bool, ordinaire);
    if (::geteuid() != 0)
        QSKIP("needs root: only root can give a file or a folder to another group");

    QTemporaryDir dossier;
    const QByteArray nomDossier = QFile::encodeName(dossier.path());
    const QString chemin = dossier.filePath("param.ini");
    QVERIFY(ecrire(chemin, k_ancien));
    const QByteArray nom = QFile::encodeName(chemin);
    if (scene == "ouvert") {
        QVERIFY(::chmod(nom.constData(), 0666) == 0);
    } else if (scene == "groupe") {
        QVERIFY(::chown(nom.constData(), ::geteuid(), k_compteAdministrateur) == 0);
        QVERIFY(::chmod(nom.constData(), 0664) == 0);
    } else if (scene == "setgid") {
        QVERIFY(::chown(nomDossier.constData(), ::geteuid(), k_compteAdministrateur) == 0);
        QVERIFY(::chmod(nomDossier.constData(), 02775) == 0);
        QVERIFY(::chown(nom.constData(), ::geteuid(), 0) == 0);
        QVERIFY(::chmod(nom.constData(), 0644) == 0);
    } else if (scene == "liste") {
        QVERIFY(poserListe(chemin, "u::rw-,u:4242:rw-,u:4243:---,g::r--,m::rw-,o::r--"));
    } else {
        QVERIFY(poserListe(dossier.path(), "u::rwx,u:4243:rwx,g::r-x,m::rwx,o::r-x", ACL_TYPE_DEFAULT));
        QVERIFY(::chmod(nom.constData(), 0644) == 0);
    }
    const Attributs avant = attributs(chemin);
    const mode_t masque = ::umask(022);
    QString erreur;
    {
        std::optional<DroitsOrdinaires> droits;
        if (ordinaire) {
            droits.emplace();
            QVERIFY(droits->actifs());
        }
        erreur = erreurEcriture(chemin, k_nouveau);
    }
    ::umask(masque);
    QCOMPARE(erreur, QString());
    QCOMPARE(contenu(chemin), k_nouveau);
    QCOMPARE(attributs(chemin), avant);
    QCOMPARE(tout(dossier.path()), QStringList{"param.ini"});
}

void TestFichiers::reecritureEnPlaceSousVerrou_data()
{
    QTest::addColumn<bool>("rendu");
    // Another save holds the file, then lets it go: this one waits, then writes.
    QTest::newRow("verrou rendu") << true;
    // One that never lets it go: the save gives up in time, the file untouched.
    QTest::newRow("verrou garde") << false;
}

void TestFichiers::reecritureEnPlaceSousVerrou()
{
    QFETCH(bool, rendu);

    // A folder that takes no new file: the file is rewritten where it is.
    const DossierFerme ferme(k_ancien);
    QVERIFY(ferme.pret);
    const QString &chemin = ferme.chemin;
    int verrou = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(verrou >= 0);
    const auto lacher = qScopeGuard([&] {
        if (verrou >= 0)
            ::close(verrou);
    });
    QVERIFY(::flock(verrou, LOCK_EX) == 0);
    int tube[2];
    QVERIFY(::pipe2(tube, O_CLOEXEC) == 0);
    const pid_t enfant = ::fork();
    QVERIFY(enfant >= 0);
    if (enfant == 0) {
        // The lock belongs to the parent's descriptor, which the child shares.
        ::close(verrou);
        ::close(tube[0]);
        DroitsOrdinaires droits;
        if (!droits.actifs())
            ::_exit(4);
        s_disque.verrouRefuse = tube[1];
        try {
            ::ecrireFichierAtomique(chemin, k_nouveau);
        } catch (const ErreurExecution &erreur) {
            ::_exit(erreur.message() == QStringLiteral("Fichier momentanément indisponible") ? 3 : 6);
        }
        ::_exit(2);
    }
    ::close(tube[1]);
    // The save found the lock taken: until it is let go, nothing is written.
    pollfd attente{tube[0], POLLIN, 0};
    const bool refuse = ::poll(&attente, 1, 30000) == 1 && (attente.revents & POLLIN);
    char signe = 0;
    const bool lu = refuse && ::read(tube[0], &signe, 1) == 1;
    ::close(tube[0]);
    const QByteArray pendant = contenu(chemin);
    if (rendu) {
        ::close(verrou);
        verrou = -1;
    }
    const FinEnfant fin = attendreEnfant(enfant);
    QVERIFY2(fin.termine, qPrintable(fin.message));
    QVERIFY2(lu, "the save never met the lock");
    QCOMPARE(pendant, k_ancien);
    QCOMPARE(codeDeSortie(fin), rendu ? 2 : 3);
    QCOMPARE(contenu(chemin), rendu ? k_nouveau : k_ancien);
}

void TestFichiers::reecritureEnPlaceSynchronisationEchouee()
{
    const DossierFerme ferme(k_ancien);
    QVERIFY(ferme.pret);
    const QString &chemin = ferme.chemin;
    QString erreur;
    {
        DroitsOrdinaires droits;
        QVERIFY(droits.actifs());
        const DisqueRendu rendu;
        s_disque.fsyncEchoue = true;
        erreur = erreurEcriture(chemin, k_nouveau);
    }
    // The disk did not say the content is kept: the teacher is told.
    QCOMPARE(erreur, QStringLiteral("Erreur matérielle de lecture ou d'écriture"));
}

void TestFichiers::messageTroncatureFinitParUnPoint()
{
    QCOMPARE(messageBoiteErreur(messageTroncature("/lecon/textes/16 mots N1.txt")),
             QStringLiteral("Le fichier « textes/16 mots N1.txt » est trop long pour la leçon : seul son début est "
                            "lu (999 lignes de 500 caractères au plus)."));
}

void TestFichiers::lienGlisseApresLaVerification()
{
    if (::geteuid() != 0)
        QSKIP("needs root: only root can give a link to another account");
    // The teacher's folder, open to all: once the settings have been found to
    // be a file of hers, a pupil puts his link to another of her files there.
    QTemporaryDir dossier;
    QVERIFY(::chmod(QFile::encodeName(dossier.path()).constData(), 0777) == 0);
    const QString chemin = dossier.filePath("param.ini");
    const QString notes = dossier.filePath("notes.txt");
    QVERIFY(ecrire(notes, "secret\r\n"));
    QVERIFY(::chmod(QFile::encodeName(notes).constData(), 0600) == 0);
    for (const bool lecture : {true, false}) {
        QVERIFY(ecrire(chemin, k_ancien));
        const QByteArray lien = QFile::encodeName(dossier.filePath("lien"));
        QVERIFY(QFile::link("notes.txt", QFile::decodeName(lien)));
        QVERIFY(::lchown(lien.constData(), k_autreCompte, k_autreCompte) == 0);
        const DisqueRendu rendu;
        bool glisse = false;
        s_disque.ouvertureGuettee = QFile::encodeName(chemin);
        s_disque.avantOuverture = [&] {
            glisse = ::rename(lien.constData(), s_disque.ouvertureGuettee.constData()) == 0;
        };
        QString erreur;
        {
            DroitsOrdinaires droits;
            QVERIFY(droits.actifs());
            try {
                if (lecture)
                    erreur = QString::fromLatin1(lireFichierBorne(chemin, Bornes::octets, Liens::DeCeCompteOuDuDossier)
                                                     .octets.toPercentEncoding());
                else
                    ::ecrireFichierAtomique(chemin, k_nouveau);
            } catch (const ErreurExecution &e) {
                erreur = e.message();
            }
        }
        QVERIFY2(glisse, lecture ? "read: the link was never put in place" : "save: the link was never put in place");
        QCOMPARE(erreur, QStringLiteral("Lien posé par un autre compte, non suivi"));
        QCOMPARE(contenu(notes), QByteArray("secret\r\n"));
        QVERIFY(QFileInfo(chemin).isSymLink());
        QVERIFY(QFile::remove(chemin));
    }
}

QTEST_GUILESS_MAIN(TestFichiers)
#include "tst_fichiers.moc"
