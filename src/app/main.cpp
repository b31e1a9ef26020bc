#include <QApplication>

#include "app/Demarrage.h"
#include "app/Fenetres.h"
#include "app/TFPagePrincipale.h"
#include "shell/Application.h"
#include "shell/InstanceUnique.h"
#include "shell/PremierAffichage.h"
#include "shell/Services.h"
#include "shell/TraceDemarrage.h"

#include <csignal>
#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char *argv[])
{
    // Past a file-size limit a write fails with its error ("Disque plein")
    // instead of ending the lesson.
    std::signal(SIGXFSZ, SIG_IGN);
#ifdef __GLIBC__
    // One heap for every thread: the workers that read ahead at start
    // allocate little, and what they free goes back to the pages rather than
    // to heaps of their own (less memory, and no new heap to map).
    mallopt(M_ARENA_MAX, 1);
#endif
    TraceDemarrage::debut();
    // Without a display to show it on, the lesson says so and ends, before
    // Qt aborts there.
    if (const QByteArray raison = affichageInjoignable(argc, argv); !raison.isEmpty()) {
        std::fprintf(stderr, "%s\n", raison.constData());
        return 1;
    }
    preparerPlateforme();
    QApplication application(argc, argv);
    preparerApplication(application);
    TraceDemarrage::etape(QStringLiteral("application ready"));

    // A second start of the same program file hands over and ends before
    // anything is shown or its settings read.
    InstanceUnique garde(QCoreApplication::applicationFilePath());
    if (garde.confierAInstanceExistante(QCoreApplication::arguments().mid(1)))
        return 0;
    QObject::connect(&garde, &InstanceUnique::argumentsRecus, [] { ramenerAuPremierPlan(); });
    TraceDemarrage::etape(QStringLiteral("single-instance guard"));
    // From here other cores work ahead (and the windows' creation plans
    // more); not earlier, as Qt's plugins and paths are set up by the
    // application object.
    preparerEnAvance();

    Services services;
    CreerFenetres(services);
    PremierAffichage::attendre(FPagePrincipale);
    TraceDemarrage::etape(QStringLiteral("work ahead joined"));
    TraceDemarrage::surPremierAffichage(FPagePrincipale);
    FPagePrincipale->show();
    TraceDemarrage::etape(QStringLiteral("main page shown"));
    const int code = application.exec();
    DetruireFenetres();
    return code;
}
