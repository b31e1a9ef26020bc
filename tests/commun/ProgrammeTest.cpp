/*
 * Sets up and tears down a whole program for a widget test, and drives its modal windows. The
 * constructor fills a temporary directory with data and points the program at it. It routes error
 * boxes into `erreurs` and sound into the shared journal, clears any leftover terminate request,
 * then arms a watchdog. The destructor undoes these steps, destroying windows only if demarrer
 * ran. Test steps reach a running modal window through a process-wide list of pending actions,
 * which the show observer takes one per show.
 */
#include "ProgrammeTest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include "app/Fenetres.h"
#include "core/Chemins.h"
#include "shell/Application.h"
#include "shell/BoiteErreur.h"
#include "shell/Curseurs.h"
#include "shell/Fenetre.h"
#include "shell/Services.h"
#include "shell/Son.h"

namespace {
struct Attente
{
    Fenetre *fenetre;
    std::function<void()> action;
};

// A function-local static: one list shared by every ProgrammeTest in the process, emptied by
// oublierAffichages.
QList<Attente> &attentes()
{
    static QList<Attente> a;
    return a;
}

void copierDossier(const QString &source, const QString &cible)
{
    QDir().mkpath(cible);
    const QDir dir(source);
    for (const QString &nom : dir.entryList(QDir::Files))
        QFile::copy(dir.filePath(nom), cible + u'/' + nom);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr int k_lenteur = 5;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int k_lenteur = 5; // the sanitised build runs several times slower
#else
constexpr int k_lenteur = 1;
#endif
#else
constexpr int k_lenteur = 1;
#endif

// Closes a modal window left open for too long: nothing shown and the same
// stack of modal windows at two ticks in a row. A test that goes on opening
// pages is never cut short by it, however slowly a busy machine runs it.
class ChienDeGarde : public QObject
{
public:
    explicit ChienDeGarde(QObject *parent) : QObject(parent)
    {
        // 20 seconds between ticks, or 100 when k_lenteur is 5. A stuck window is closed at the
        // second tick that finds it, so 20 to 40 seconds after it stalls in a normal build.
        m_tic.setInterval(20000 * k_lenteur);
        connect(&m_tic, &QTimer::timeout, this, &ChienDeGarde::regarder);
        qApp->installEventFilter(this);
    }
    // Clearing the remembered stack means the first tick after arming only records and never
    // closes; start() also restarts the interval.
    void armer()
    {
        m_pile.clear();
        m_tic.start();
    }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::Show && objet->isWidgetType() && static_cast<QWidget *>(objet)->isWindow())
            ++m_affichages;
        return false;
    }

private:
    void regarder()
    {
        QList<QPointer<Fenetre>> pile;
        for (Fenetre *f : Fenetre::pileModale())
            pile.append(f);
        // Closes only when a modal window is up, the stack matches the one seen a tick ago and no
        // window was shown in between, so any new page resets the wait.
        if (!pile.isEmpty() && pile == m_pile && m_affichages == m_affichagesVus) {
            qWarning("watchdog: closing a modal window left open");
            Fenetre::Terminer();
            pile.clear();
        }
        m_pile = pile;
        m_affichagesVus = m_affichages;
    }

    QTimer m_tic;
    QList<QPointer<Fenetre>> m_pile;
    quint64 m_affichages = 0;
    quint64 m_affichagesVus = 0;
};

void armerChien()
{
    // Created on the first call with qApp as parent: one watchdog serves every test and lives as
    // long as the application.
    static ChienDeGarde *chien = new ChienDeGarde(qApp);
    chien->armer();
}

// The terminate request ends the message loop with QCoreApplication::exit,
// which also marks every later loop as ended: each modal show would then
// return at once. A short run of the main loop clears that mark again.
void oublierFinDeBoucle()
{
    if (!Fenetre::terminaisonDemandee())
        return;
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}
} // namespace

void pendantAffichage(Fenetre *fenetre, std::function<void()> action)
{
    attentes().append({fenetre, std::move(action)});
    // Each call installs the same observer, which reads the shared list. On a show it takes the
    // first pending step for that window and removes it, so each step runs once, in the order
    // given.
    Fenetre::definirObservateurAffichage([](Fenetre *f) {
        for (int i = 0; i < attentes().size(); ++i) {
            if (attentes()[i].fenetre == f) {
                auto action = attentes().takeAt(i).action;
                // Posted with zero delay, so it runs from inside the modal loop. With f as the
                // context, the call is dropped if f is destroyed first.
                QTimer::singleShot(0, f, action);
                return;
            }
        }
    });
}

void oublierAffichages()
{
    attentes().clear();
    Fenetre::definirObservateurAffichage(nullptr);
}

void afficherPendant(Fenetre *fenetre, const std::function<void()> &etapes)
{
    bool vu = false;
    // Capturing by reference is sound here because ShowModal does not return until the modal show
    // ends, after the step has run or been skipped.
    pendantAffichage(fenetre, [&] {
        vu = true;
        etapes();
        if (fenetre->estModale())
            fenetre->Close();
    });
    fenetre->ShowModal();
    QVERIFY(vu);
    QVERIFY(!fenetre->estModale());
}

SonEnregistre::SonEnregistre(std::shared_ptr<JournalSon> journal) : m_journal(std::move(journal)) {}

void SonEnregistre::jouer(const QString &chemin)
{
    m_journal->joues.append(chemin);
}

void SonEnregistre::arreter()
{
    ++m_journal->arrets;
}

ProgrammeTest::ProgrammeTest(Donnees donnees) : m_services(std::make_unique<Services>())
{
    // The static initialiser calls preparerApplication once per process, however many
    // ProgrammeTest objects are built. The running application must be a QApplication.
    static const bool pret = [] {
        preparerApplication(*qobject_cast<QApplication *>(QCoreApplication::instance()));
        return true;
    }();
    Q_UNUSED(pret);
    const QString source = qEnvironmentVariable("LECON_SOURCE_DIR");
    QDir().mkpath(repertoire() + QStringLiteral("textes"));
    QDir().mkpath(repertoire() + QStringLiteral("sons"));
    if (donnees == Donnees::Lecon) {
        copierDossier(source + QStringLiteral("/textes"), repertoire() + QStringLiteral("textes"));
        copierDossier(source + QStringLiteral("/sons"), repertoire() + QStringLiteral("sons"));
    }
    definirRepertoireProgramme(repertoire());
    definirObservateurErreurs([this](const QString &texte) { erreurs.append(texte); });
    // The recorder shares the `son` journal, so the test can still read what was played after the
    // service takes ownership.
    m_services->definirSon(std::make_unique<SonEnregistre>(son));
    // A previous test may have ended with a terminate request; both steps clear it before any
    // window opens.
    oublierFinDeBoucle();
    Fenetre::reinitialiserTerminaison();
    armerChien();
}

ProgrammeTest::~ProgrammeTest()
{
    oublierAffichages();
    // Windows exist only if demarrer was called.
    if (m_demarre)
        DetruireFenetres();
    oublierCurseurs();
    definirObservateurErreurs(nullptr);
    definirRepertoireProgramme(QString());
    oublierFinDeBoucle();
    Fenetre::reinitialiserTerminaison();
}

QString ProgrammeTest::repertoire() const
{
    return m_dossier.path() + u'/';
}

void ProgrammeTest::ecrireTexte(const QString &nom, const QByteArray &octets)
{
    QFile f(repertoire() + QStringLiteral("textes/") + nom);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

void ProgrammeTest::supprimerTexte(const QString &nom)
{
    QFile::remove(repertoire() + QStringLiteral("textes/") + nom);
}

void ProgrammeTest::ecrireSon(const QString &nom)
{
    QFile f(repertoire() + QStringLiteral("sons/") + nom);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

void ProgrammeTest::ecrireParam(const QByteArray &contenu)
{
    QFile f(repertoire() + QStringLiteral("param.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenu);
}

void ProgrammeTest::demarrer()
{
    CreerFenetres(*m_services);
    m_demarre = true;
}
