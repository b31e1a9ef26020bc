#include "shell/Application.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include "core/Polices.h"
#include "core/TravailAvance.h"

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The system's font configuration and font caches are read once per process,
// some 7 ms that the first text measured would otherwise wait for. Reading
// them needs nothing of Qt, so it starts before the application object, whose
// making it overlaps, and ends before the windows are built: a font lookup
// while it runs would read the whole configuration a second time.
std::jthread &lectureDesPolices()
{
    static std::jthread lecture;
    return lecture;
}

// Under Wayland a program can neither raise itself for a second start nor
// see that it is minimised: X11 is preferred when a display is named.
bool x11Prefere()
{
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY");
}

// Qt's own options that choose the platform and the X11 display; both are
// also taken with two dashes, as Qt does.
struct OptionsQt
{
    QByteArray plateforme;
    QByteArray affichage;
};

OptionsQt optionsQt(int argc, char *argv[])
{
    OptionsQt options;
    for (int i = 1; i + 1 < argc; ++i) {
        QByteArray option(argv[i]);
        if (option.startsWith("--"))
            option.remove(0, 1);
        if (option == "-platform")
            options.plateforme = argv[++i];
        else if (option == "-display")
            options.affichage = argv[++i];
    }
    return options;
}

using Horloge = std::chrono::steady_clock;
// New connections are tried for about a second; one under way is given a
// few seconds for the server's answer, which a loaded machine may delay
// well past that second.
constexpr auto k_patienceAffichage = std::chrono::seconds(1);
constexpr auto k_attenteReponse = std::chrono::seconds(4);
constexpr auto k_entreDeuxEssais = std::chrono::milliseconds(50);

struct Connexion
{
    bool etablie = false;
    // What the server said when it turned the client away.
    QByteArray refus;
};

// One connection to the display, given up at `limite`: a server may take a
// connection and never answer, and libxcb would wait for ever. The attempt
// then goes on alone, its connection closed when it ends. It runs on a
// thread of its own that ignores SIGPIPE: libxcb writes to a server that may
// already have dropped the connection, which would end the program.
Connexion connecterAvant(const QByteArray &affichage, std::optional<Horloge::time_point> limite)
{
    struct Essai
    {
        std::mutex verrou;
        std::condition_variable fin;
        std::optional<bool> etablie;
    };
    auto essai = std::make_shared<Essai>();
    std::thread([essai, affichage] {
        sigset_t tube;
        sigemptyset(&tube);
        sigaddset(&tube, SIGPIPE);
        // Kept pending on this thread, and lost with it.
        pthread_sigmask(SIG_BLOCK, &tube, nullptr);
        xcb_connection_t *connexion = xcb_connect(affichage.constData(), nullptr);
        const bool etablie = xcb_connection_has_error(connexion) == 0;
        xcb_disconnect(connexion);
        const std::lock_guard verrou(essai->verrou);
        essai->etablie = etablie;
        essai->fin.notify_one();
    }).detach();
    std::unique_lock verrou(essai->verrou);
    const auto finie = [&] { return essai->etablie.has_value(); };
    if (limite)
        essai->fin.wait_until(verrou, *limite, finie);
    else
        essai->fin.wait(verrou, finie);
    return {essai->etablie.value_or(false), {}};
}

// libxcb writes a server's refusal straight to the error output: it is
// caught on the way, to go into the one line. Nothing else runs yet that
// could write there meanwhile.
Connexion essayerAffichage(const QByteArray &affichage, std::optional<Horloge::time_point> limite)
{
    int tube[2] = {-1, -1};
    const int erreurs = ::dup(STDERR_FILENO);
    const bool detourne = erreurs >= 0 && ::pipe2(tube, O_CLOEXEC | O_NONBLOCK) == 0
                          && ::dup2(tube[1], STDERR_FILENO) >= 0;
    Connexion resultat = connecterAvant(affichage, limite);
    if (detourne) {
        ::dup2(erreurs, STDERR_FILENO);
        ::close(tube[1]);
        tube[1] = -1;
        char lu[256];
        for (ssize_t n; (n = ::read(tube[0], lu, sizeof lu)) > 0;)
            resultat.refus.append(lu, n);
        // Said although the server let the client in: not ours to keep.
        if (resultat.etablie)
            std::fwrite(resultat.refus.constData(), 1, size_t(resultat.refus.size()), stderr);
    }
    for (int bout : tube)
        if (bout >= 0)
            ::close(bout);
    if (erreurs >= 0)
        ::close(erreurs);
    resultat.refus = resultat.refus.simplified();
    return resultat;
}

// A server that is up may still drop a connection unheard, or be slow to
// answer it, as under a burst of starts: where a local display's socket is
// there, tries go on for about a second. Elsewhere one try, waited for as Qt
// would wait.
Connexion joindreAffichage(const QByteArray &affichage)
{
    char *hote = nullptr;
    int numero = 0;
    bool socketLa = false;
    if (xcb_parse_display(affichage.constData(), &hote, &numero, nullptr)) {
        const QByteArray nomHote(hote);
        socketLa = (nomHote.isEmpty() || nomHote == "unix")
                   && ::access(("/tmp/.X11-unix/X" + QByteArray::number(numero)).constData(), F_OK) == 0;
        std::free(hote);
    }
    if (!socketLa)
        return essayerAffichage(affichage, std::nullopt);
    const auto finEssais = Horloge::now() + k_patienceAffichage;
    for (;;) {
        const Connexion connexion = essayerAffichage(affichage, Horloge::now() + k_attenteReponse);
        if (connexion.etablie || !connexion.refus.isEmpty() || Horloge::now() + k_entreDeuxEssais >= finEssais)
            return connexion;
        std::this_thread::sleep_for(k_entreDeuxEssais);
    }
}

// Qt reaches Wayland only through its Wayland module, which a system may
// lack (Debian ships it apart): it is looked for where Qt looks for its
// platforms. Qt knows a module by what it declares, not by its file name;
// those of Qt's Wayland modules all say "wayland".
bool moduleWayland()
{
    QStringList dossiers;
    if (const QString dossier = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !dossier.isEmpty())
        dossiers.append(dossier);
    for (const QString &dossier : qEnvironmentVariable("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts))
        dossiers.append(dossier + QStringLiteral("/platforms"));
    dossiers.append(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    for (const QString &dossier : std::as_const(dossiers))
        if (!QDir(dossier).entryList({QStringLiteral("*wayland*")}, QDir::Files).isEmpty())
            return true;
    return false;
}

// The compositor a Wayland client connects to, found as libwayland finds it:
// WAYLAND_DISPLAY (wayland-0 when unset), in XDG_RUNTIME_DIR unless it is a
// path. Nothing to look at when the client is handed its connection.
bool compositeurJoignable(const QByteArray &nom)
{
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return true;
    const QByteArray chemin = nom.startsWith('/') ? nom : qgetenv("XDG_RUNTIME_DIR") + '/' + nom;
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    if (nom.isEmpty() || size_t(chemin.size()) >= sizeof adresse.sun_path)
        return false;
    std::memcpy(adresse.sun_path, chemin.constData(), size_t(chemin.size()));
    const int prise = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool jointe = prise >= 0 && ::connect(prise, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse) == 0;
    if (prise >= 0)
        ::close(prise);
    return jointe;
}

// The platforms Qt will try, in its order, by name only, in lower case as Qt
// compares them.
QByteArrayList plateformesEssayees(const OptionsQt &options)
{
    QByteArray liste = options.plateforme;
    if (liste.isEmpty())
        liste = x11Prefere() ? QByteArray("xcb") : qgetenv("QT_QPA_PLATFORM");
    if (liste.isEmpty()) {
        // Qt's default is X11, after Wayland in a Wayland session.
        liste = "xcb";
        if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland")
            liste.prepend("wayland;");
    }
    QByteArrayList plateformes;
    for (const QByteArray &plateforme : liste.split(';'))
        if (const QByteArray nom = plateforme.split(':').constFirst().toLower(); !plateformes.contains(nom))
            plateformes.append(nom);
    return plateformes;
}

} // namespace

QByteArray affichageInjoignable(int argc, char *argv[])
{
    const OptionsQt options = optionsQt(argc, argv);
    // What is missing, platform by platform, and the reason an X server gave.
    QByteArrayList constats;
    QByteArray raison;
    for (const QByteArray &plateforme : plateformesEssayees(options)) {
        QByteArray constat;
        if (plateforme == "xcb") {
            const QByteArray affichage = options.affichage.isEmpty() ? qgetenv("DISPLAY") : options.affichage;
            if (affichage.isEmpty()) {
                constat = "aucun affichage n'est indiqué (la variable DISPLAY est vide)";
            } else {
                const Connexion connexion = joindreAffichage(affichage);
                if (connexion.etablie)
                    return {};
                raison = connexion.refus;
                constat = "l'affichage " + affichage
                          + (raison.isEmpty() ? " ne répond pas" : " refuse la connexion");
            }
        } else if (plateforme.startsWith("wayland")) {
            const QByteArray compositeur = qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ? qgetenv("WAYLAND_DISPLAY")
                                                                                         : QByteArray("wayland-0");
            if (!moduleWayland())
                constat = "le module Wayland de Qt n'est pas installé";
            else if (compositeurJoignable(compositeur))
                return {};
            else
                constat = "le compositeur Wayland " + compositeur + " ne répond pas";
        } else {
            // Any other platform is Qt's business.
            return {};
        }
        if (!constats.contains(constat))
            constats.append(constat);
    }

    const QByteArray programme = argc > 0 ? QByteArray(argv[0]).split('/').last() : QByteArray("lecon");
    QByteArray ligne = programme + " : ";
    for (qsizetype i = 0; i < constats.size(); ++i)
        ligne += (i == 0 ? "" : i + 1 < constats.size() ? ", " : " et ") + constats.at(i);
    ligne += " ; la leçon ne peut pas s'ouvrir.";
    // The server's own words, in its language, after a sentence of ours.
    if (!raison.isEmpty())
        ligne += " Raison donnée par le serveur : « " + raison + " ».";
    return ligne;
}

void preparerPlateforme()
{
    if (x11Prefere())
        qputenv("QT_QPA_PLATFORM", "xcb");
    // The dimmed display takes each page from the picture its last paint
    // left in memory. A moved or scrolled control is otherwise copied on the
    // X server alone, leaving that picture as it was before: a work area
    // scrolled down and put back would be dimmed where it had been.
    qputenv("QT_NO_FAST_MOVE", "1");
    qputenv("QT_NO_FAST_SCROLL", "1");
    // Only now: the font configuration reads the environment all along, and
    // a change to it may free what another thread is reading.
    lectureDesPolices() = std::jthread([] { FcInit(); });
}

void preparerApplication(QApplication &application)
{
    // The stock dialogs (the colour dialog of the settings) in French, as the
    // lesson: Qt's own catalogue for its widgets, that one file only.
    auto *traduction = new QTranslator(&application);
    if (traduction->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traduction);
    else
        delete traduction;
    // Text a pupil may read is drawn letter by letter, also in a control
    // whose layout gives no font of its own.
    QApplication::setFont(sansLigatures(QApplication::font()));
    // Free fonts with close metrics stand in for the Windows ones.
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

namespace {

// Heap memory the windows' creation will use, first written on a worker. On
// a virtual machine the first write to each page of a process is slow, and
// building the windows writes to several megabytes of new heap one page at a
// time. The blocks go back to the heap, written, and the main thread's
// allocations are carved from them. Only what start-up uses anyway is
// reserved, so the peak of memory does not grow.
void reserverTas()
{
#ifdef __GLIBC__
    constexpr size_t k_reserve = size_t(4) << 20;
    // Below the size at which an allocation gets pages of its own, so the
    // blocks come from the heap, and kept there once freed instead of being
    // handed back to the system.
    constexpr size_t k_bloc = 64 * 1024;
    mallopt(M_TRIM_THRESHOLD, int(2 * k_reserve));
    TravailAvance::planifier(QStringLiteral("réserve du tas"), []() -> TravailAvance::Resultat {
        const long page = sysconf(_SC_PAGESIZE);
        std::vector<char *> blocs;
        blocs.reserve(k_reserve / k_bloc);
        for (size_t fait = 0; fait < k_reserve && page > 0; fait += k_bloc) {
            auto *bloc = static_cast<char *>(std::malloc(k_bloc));
            if (!bloc)
                break;
            // Written through volatile: stores to memory freed unread would
            // otherwise be left out by the compiler.
            for (size_t octet = 0; octet < k_bloc; octet += size_t(page))
                static_cast<volatile char *>(bloc)[octet] = 0;
            blocs.push_back(bloc);
        }
        // The last first: each joins the free space at the top of the heap.
        for (auto it = blocs.rbegin(); it != blocs.rend(); ++it)
            std::free(*it);
        return {};
    }, TravailAvance::Rang::EnTete);
#endif
}

} // namespace

void preparerEnAvance()
{
    if (lectureDesPolices().joinable())
        lectureDesPolices().join();
    reserverTas();
    // The first control that changes tells the accessibility bridge, which
    // first waits for a connection to the session bus (or for the attempt to
    // start one to fail): made here, the connection is shared and ready.
    // The font list is not read ahead: the font database holds one lock
    // while it loads a font, and the pages waited on it.
    TravailAvance::planifier(QStringLiteral("bus de session"), []() -> TravailAvance::Resultat {
        QDBusConnection::sessionBus();
        return {};
    });
}
