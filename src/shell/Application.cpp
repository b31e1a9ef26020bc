#include "shell/Application.h"

#include <QApplication>
#include <QFont>

static void initialiserRessources()
{
    Q_INIT_RESOURCE(layouts);
    Q_INIT_RESOURCE(images);
}

void preparerPlateforme()
{
    // Under Wayland a program can neither raise itself for a second start nor
    // see that it is minimised: prefer X11 when a display is there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

void preparerApplication(QApplication &application)
{
    Q_UNUSED(application);
    initialiserRessources();
    // Free fonts with close metrics stand in for the Windows ones.
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}
