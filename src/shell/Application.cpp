#include "shell/Application.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include "core/Polices.h"
#include "core/TravailAvance.h"

#include <cstdlib>
#include <thread>
#include <vector>

#include <fontconfig/fontconfig.h>

#ifdef __GLIBC__
#include <malloc.h>
#include <unistd.h>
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

} // namespace

void preparerPlateforme()
{
    // Under Wayland a program can neither raise itself for a second start nor
    // see that it is minimised: prefer X11 when a display is there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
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
