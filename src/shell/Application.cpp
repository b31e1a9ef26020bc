#include "shell/Application.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include "core/Polices.h"
#include "core/TravailAvance.h"

#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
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

struct Connexion
{
    bool etablie = false;
    // What the server said when it turned the client away.
    QByteArray refus;
};

// libxcb writes a server's refusal straight to the error output: it is
// caught on the way, to go into the one line. Nothing else runs yet that
// could write there meanwhile.
Connexion essayerAffichage(const QByteArray &affichage)
{
    int tube[2] = {-1, -1};
    const int erreurs = ::dup(STDERR_FILENO);
    const bool detourne = erreurs >= 0 && ::pipe2(tube, O_CLOEXEC | O_NONBLOCK) == 0
                          && ::dup2(tube[1], STDERR_FILENO) >= 0;
    xcb_connection_t *connexion = xcb_connect(affichage.constData(), nullptr);
    Connexion resultat{xcb_connection_has_error(connexion) == 0, {}};
    xcb_disconnect(connexion);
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

} // namespace

QByteArray affichageInjoignable(int argc, char *argv[])
{
    const OptionsQt options = optionsQt(argc, argv);
    QByteArray plateforme = options.plateforme;
    if (plateforme.isEmpty())
        plateforme = x11Prefere() ? QByteArray("xcb") : qgetenv("QT_QPA_PLATFORM");
    if (plateforme.isEmpty()) {
        // Qt's default is X11, unless the session is a Wayland one.
        if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland")
            return {};
        plateforme = "xcb";
    }
    // X11 alone (with or without its own arguments): a list of platforms
    // lets Qt go on to the next one.
    if (plateforme != "xcb" && !plateforme.startsWith("xcb:"))
        return {};

    const QByteArray programme = argc > 0 ? QByteArray(argv[0]).split('/').last() : QByteArray("lecon");
    const QByteArray fin = " ; la leçon ne peut pas s'ouvrir.";
    const QByteArray affichage = options.affichage.isEmpty() ? qgetenv("DISPLAY") : options.affichage;
    if (affichage.isEmpty())
        return programme + " : aucun affichage n'est indiqué (la variable DISPLAY est vide)" + fin;
    const Connexion connexion = essayerAffichage(affichage);
    if (connexion.etablie)
        return {};
    if (!connexion.refus.isEmpty())
        return programme + " : l'affichage " + affichage + " refuse la connexion (" + connexion.refus + ")" + fin;
    return programme + " : l'affichage " + affichage + " ne répond pas (aucun serveur X n'y est joignable)" + fin;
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
