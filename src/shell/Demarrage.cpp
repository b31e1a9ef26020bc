#include "Demarrage.h"

#include <QApplication>
#include <QFont>

#include "Fenetre.h"
#include "Fenetres.h"
#include "TFPagePrincipale.h"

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

void ramenerAuPremierPlan()
{
    QWidget *devant = FPagePrincipale;
    const auto pile = Fenetre::pileModale();
    if (!pile.isEmpty())
        devant = pile.last();
    if (!devant)
        return;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<Fenetre *>(w) && (w->windowState() & Qt::WindowMinimized))
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    devant->raise();
    devant->activateWindow();
}
