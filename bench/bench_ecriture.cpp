// Times the letter tracing of the capital D: the cost of one tick's drawing
// (one 11-pixel segment on the model), the cost of a whole tick of the page
// (dots shown and hidden, ink, repaint), and the 89 ticks of a tracing at
// "très rapide" (1 ms) through the page's own timer, against 89 ms.
// Prints figures only; run it by hand.
#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/writing/EncreLettre.h"
#include "core/writing/TracesLettres.h"
#include "core/writing/TraceurLettre.h"
#include "shell/Minuteur.h"
#include "shell/Services.h"
#include "writing/RessourcesEcriture.h"
#include "writing/TFEcritureLettre1.h"

namespace {

constexpr int Repetitions = 5;

double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Microseconds per segment, best of a few runs over the whole path.
double coutSegment(const QImage &modele)
{
    double meilleur = 1e300;
    for (int r = 0; r < Repetitions; ++r) {
        QImage image = modele.convertToFormat(QImage::Format_RGB32);
        TraceurLettre traceur(lettreDMajuscule());
        QElapsedTimer chrono;
        chrono.start();
        int segments = 0;
        for (PasTrace pas = traceur.pas(); !pas.fin; pas = traceur.pas(), ++segments)
            encrerSegment(image, pas.de, pas.vers);
        meilleur = std::min(meilleur, chrono.nsecsElapsed() / 1e3 / segments);
    }
    return meilleur;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    Services services;
    services.imagesListe = imagesLettres();
    TFEcritureLettre1 page(services);
    page.FormCreate();
    page.show();
    QApplication::processEvents();

    std::printf("one segment on the model: %.1f us\n", coutSegment(services.imageListe(0)));

    // A whole tick of the page, without the timer: fired by hand.
    std::vector<double> tics;
    for (int r = 0; r < Repetitions; ++r) {
        page.btnEcrireLettreClick();
        QElapsedTimer chrono;
        chrono.start();
        for (int i = 0; i < 89; ++i) {
            page.Timer2()->declencher();
            QApplication::processEvents();
        }
        tics.push_back(chrono.nsecsElapsed() / 1e3 / 89);
    }
    page.Timer2()->arreter();
    std::printf("one tick of the page, repaint included: %.1f us (median of %d tracings)\n", mediane(tics),
                Repetitions);

    // The real pace at 1 ms through the page's timer.
    page.comboVitesseChange(4);
    std::vector<double> durees;
    for (int r = 0; r < Repetitions; ++r) {
        page.btnEcrireLettreClick();
        QElapsedTimer chrono;
        chrono.start();
        while (page.Timer2()->estActif() && chrono.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        durees.push_back(chrono.nsecsElapsed() / 1e6);
    }
    const double d = mediane(durees);
    std::printf("tracing of 88 dots at 1 ms: %.1f ms for 89 ticks (%.2f x 89 ms; best %.1f ms)\n", d, d / 89.0,
                *std::min_element(durees.begin(), durees.end()));
    return 0;
}
