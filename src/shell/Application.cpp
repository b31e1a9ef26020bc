#include "shell/Application.h"

#include <QApplication>
#include <QFont>

#include "core/Polices.h"

void preparerPlateforme()
{
    // Under Wayland a program can neither raise itself for a second start nor
    // see that it is minimised: prefer X11 when a display is there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

void preparerApplication(QApplication &)
{
    // Text a pupil may read is drawn letter by letter, also in a control
    // whose layout gives no font of its own.
    QApplication::setFont(sansLigatures(QApplication::font()));
    // Free fonts with close metrics stand in for the Windows ones.
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}
