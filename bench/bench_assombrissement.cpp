// Times the dimmed display: the quit question drawn over one and three
// dimmed pages (from the key or click to the last paint), each cover made
// (snapshot, darkening, shown and drawn) and the covers removed. Prints
// medians of several runs; run it on a real screen (bench/mesurer.sh starts
// Xvfb at 1920 x 1080).
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "ProgrammeTest.h"
#include "app/TFPagePrincipale.h"
#include "app/TFparam.h"
#include "core/DisablePixel.h"
#include "reading/TFLectureOrdreTNI.h"
#include "reading/TFPageMots1.h"
#include "shell/DisableForm.h"
#include "shell/Services.h"
#include "shell/TFFinProgramme.h"

namespace {

// Runs behind every median. With 15 values, mediane returns the 8th smallest (index 7).
constexpr int Tours = 15;

// Started once in main. Every ms() value counts from that moment, so durations are differences
// between two ms() readings.
QElapsedTimer chrono;

double ms() { return chrono.nsecsElapsed() / 1e6; }

// Sorts a copy and returns the middle element; for an even count, the upper of the two middle
// ones. For example, {3, 1, 2, 5} sorts to {1, 2, 3, 5} and index 2 gives 3. An empty list gives
// 0.
double mediane(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Lets every paint through and notes when the last one ended.
class Peintures : public QObject
{
public:
    // -1 means no paint since the last reset. A figure taken with no paint in between therefore
    // comes out negative.
    double derniere = -1;
    // Time of the first paint whose top-level window is `dialogue`, or -1.
    double premiereDuDialogue = -1;
    Fenetre *dialogue = nullptr;

protected:
    // The filter delivers the paint itself and returns true so Qt does not deliver it again. This
    // way the time is read after the paint has finished, not before it starts.
    bool eventFilter(QObject *cible, QEvent *e) override
    {
        if (e->type() != QEvent::Paint || !cible->isWidgetType())
            return false;
        cible->event(e);
        derniere = ms();
        if (premiereDuDialogue < 0 && static_cast<QWidget *>(cible)->window() == dialogue)
            premiereDuDialogue = derniere;
        return true;
    }
};

// Quiet moment: the pending paints are done.
void laisserPeindre(int millisecondes = 60)
{
    QElapsedTimer t;
    t.start();
    // Events are handled in slices of at most 5 ms until the time is up, so queued paints and
    // timers get to run.
    while (t.elapsed() < millisecondes)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct Question
{
    // One value per run of each: request to the dialog's first paint, request to the last paint
    // while it is open, and closing to the last paint after it.
    std::vector<double> dialogue, toutPeint, retrait;
};

// Opens the dimmed `dialogue` `Tours` times by `demander`, closes it, and
// notes when it and every cover were drawn and when the covers were gone.
Question mesurerQuestion(Peintures &peintures, const std::function<void()> &demander, Fenetre *dialogue = FFinProgramme)
{
    Question q;
    // Set before any run, so the filter can tell the dialog's paints from the pages' paints.
    peintures.dialogue = dialogue;
    for (int i = 0; i < Tours; ++i) {
        laisserPeindre();
        double t0 = 0, fermeture = 0;
        // The callback is set up before the request. It captures t0 by reference, so it sees the
        // value stored just before demander() runs.
        pendantAffichage(dialogue, [&] {
            laisserPeindre(150);
            q.dialogue.push_back(peintures.premiereDuDialogue - t0);
            q.toutPeint.push_back(peintures.derniere - t0);
            fermeture = ms();
            // Reset before Close, so the uncovering figure counts only the paints after the dialog
            // closes.
            peintures.derniere = -1;
            dialogue->Close();
        });
        // Both marks are cleared right before the request, so no paint from the pause above enters
        // this run.
        peintures.premiereDuDialogue = -1;
        peintures.derniere = -1;
        t0 = ms();
        demander();
        laisserPeindre(150);
        // fermeture was stored inside the callback, just before the dialog was closed.
        q.retrait.push_back(peintures.derniere - fermeture);
    }
    return q;
}

void imprimerQuestion(const char *quoi, const Question &q)
{
    // The columns line up with the header printed in main.
    std::printf("%-44s %9.1f %11.1f %11.1f\n", quoi, mediane(q.dialogue), mediane(q.toutPeint), mediane(q.retrait));
}

// Each open page covered on its own: the cover made, then drawn.
void mesurerCouvertures(Peintures &peintures, const QList<QWidget *> &pages)
{
    std::vector<double> faite, peinte, assombrie;
    for (int i = 0; i < Tours; ++i) {
        for (QWidget *page : pages) {
            // Each page is covered alone and uncovered again before the next one, so no cover is
            // ever drawn over another.
            laisserPeindre(30);
            peintures.derniere = -1;
            const double t0 = ms();
            DisableForm(page, 50);
            // Time until DisableForm returns; the paint of the cover is measured separately below.
            faite.push_back(ms() - t0);
            laisserPeindre(40);
            peinte.push_back(peintures.derniere - t0);
            EnableForm(page);
        }
    }
    // One snapshot of the bottom page, converted to RGB32. Darkening it is timed alone, away from
    // the widgets.
    const QImage image = pages.front()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::vector<double> neuve;
    QImage cible;
    for (int i = 0; i < Tours; ++i) {
        double t0 = ms();
        const QImage sombre = assombrir(image, 50);
        neuve.push_back(ms() - t0);
        t0 = ms();
        // The two overloads differ in their output. The first returns a new image each run; the
        // second writes into cible, which is kept across the loop.
        assombrir(image, cible, 50);
        assombrie.push_back(ms() - t0);
    }
    std::printf("%-44s %9.2f\n", "darkening one page into a new picture (ms)", mediane(neuve));
    std::printf("%-44s %9.2f\n", "darkening one page into a kept picture (ms)", mediane(assombrie));
    std::printf("%-44s %9.2f\n", "one cover made (snapshot + darkening, ms)", mediane(faite));
    std::printf("%-44s %9.2f\n", "one cover made and drawn (ms)", mediane(peinte));
}

} // namespace

int main(int argc, char *argv[])
{
    // The build's source folder is used only when the environment does not already name one.
    if (qEnvironmentVariableIsEmpty("LECON_SOURCE_DIR"))
        qputenv("LECON_SOURCE_DIR", LECON_SOURCE_DIR);
    QApplication application(argc, argv);
    chrono.start();
    ProgrammeTest programme;
    programme.demarrer();
    Peintures peintures;
    // Installed on the application, the filter sees the paint of every widget in every window.
    application.installEventFilter(&peintures);
    FPagePrincipale->show();

    const QSize ecran = QGuiApplication::primaryScreen()->size();
    std::printf("dimmed display, %s screen %d x %d, medians of %d runs\n",
                qPrintable(QGuiApplication::platformName()), ecran.width(), ecran.height(), Tours);
    std::printf("%-44s %9s %11s %11s\n", "dimmed dialog (ms from the key or click)", "dialog", "all drawn",
                "uncovered");

    // Waits until the main page's start-up paints are done, so they do not enter the first run.
    laisserPeindre(300);
    imprimerQuestion("quit question over the main page (Esc)", mesurerQuestion(peintures, [] {
                         QTest::keyClick(FPagePrincipale, Qt::Key_Escape);
                     }));
    // The settings row is printed only when the button is found and Fparam exists.
    if (auto *param = FPagePrincipale->findChild<QAbstractButton *>(QStringLiteral("btnParam")); param && Fparam)
        imprimerQuestion("settings over the main page (btnParam)",
                         mesurerQuestion(peintures, [param] { QTest::mouseClick(param, Qt::LeftButton); }, Fparam));

    // The pages are opened inside each other: FPageMots1 shown at the end, FLectureOrdreTNI inside
    // it. With the main page, three pages are open for the measures. They then close innermost
    // first, letting each modal call return.
    pendantAffichage(FPageMots1, [&] {
        FLectureOrdreTNI->Confier(QStringLiteral("16 mots N1.txt"), QStringLiteral(" essai "), false);
        pendantAffichage(FLectureOrdreTNI, [&] {
            laisserPeindre(300);
            auto *sortie = FLectureOrdreTNI->findChild<QAbstractButton *>(QStringLiteral("btnSortie"));
            imprimerQuestion("quit question over three pages (quit button)",
                             mesurerQuestion(peintures, [&] { QTest::mouseClick(sortie, Qt::LeftButton); }));
            // The list runs from bottom to top; its front, the main page, gives the snapshot for
            // the darkening figures.
            mesurerCouvertures(peintures, {FPagePrincipale, FPageMots1, FLectureOrdreTNI});
            FLectureOrdreTNI->Close();
        });
        FLectureOrdreTNI->ShowModal();
        FPageMots1->Close();
    });
    FPageMots1->ShowModal();
    return 0;
}
