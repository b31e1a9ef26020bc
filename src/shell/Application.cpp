#include "shell/Application.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include "core/Polices.h"
#include "core/TravailAvance.h"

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

void preparerEnAvance()
{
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
