// Times start-up as a teacher sees it: from launching a program to the first
// pixel of its content on the screen, for the lesson, a bare Qt window (the
// least any Qt program can do) and KLettres (Debian's Qt letters program for
// children), alternating in one run; and each one's peak memory. A one-pixel
// probe is read about every 0.5 ms: grabbing more of a full-screen window
// would cost the probe tens of milliseconds. Also prints the lesson's own
// trace of its start-up steps. Run on a screen of 1920 x 1080 without a window
// manager (bench/mesurer.sh starts one).
//
//   bench_demarrage <lesson program folder> <bare window program> [runs]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double mediane(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Where each program's content is first seen, and its colour there.
struct Sonde
{
    int x;
    int y;
    unsigned long couleur; // 0xRRGGBB
};

// The lesson's syllable button (its pale yellow panel); the bare window's
// colour; KLettres's chalkboard.
constexpr Sonde k_lecon{60, 76, 0xFFFBEE};
constexpr Sonde k_nue{60, 76, 0x3366CC};
constexpr Sonde k_klettres{160, 200, 0x2D2D2D};

bool montre(Display *ecran, const Sonde &s)
{
    XImage *image = XGetImage(ecran, DefaultRootWindow(ecran), s.x, s.y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return false;
    const unsigned long p = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    constexpr int tolerance = 8;
    for (int decalage : {16, 8, 0})
        if (std::abs(int((p >> decalage) & 255) - int((s.couleur >> decalage) & 255)) > tolerance)
            return false;
    return true;
}

// Peak resident memory of a process, in MiB.
double memoireMax(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QString texte = QString::fromLatin1(f.readAll());
    const auto m = QRegularExpression(QStringLiteral("VmHWM:\\s*(\\d+) kB")).match(texte);
    return m.hasMatch() ? m.captured(1).toDouble() / 1024.0 : 0;
}

struct Mesure
{
    double contenu = -1; // ms from launch to the first pixel of content
    double memoire = 0;  // MiB, peak resident size 500 ms after that
    QString trace;
};

Mesure lancer(Display *ecran, const Sonde &sonde, const QString &programme, const QString &dossier,
              const QProcessEnvironment &environnement, bool garderTrace)
{
    Mesure m;
    QProcess p;
    p.setProgram(programme);
    p.setWorkingDirectory(dossier);
    p.setProcessEnvironment(environnement);
    p.setStandardOutputFile(QProcess::nullDevice());
    if (!garderTrace)
        p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer chrono;
    chrono.start();
    p.start();
    if (!p.waitForStarted(5000))
        return m;
    while (chrono.elapsed() < 20000) {
        if (montre(ecran, sonde)) {
            m.contenu = chrono.nsecsElapsed() / 1e6;
            break;
        }
        QThread::usleep(500);
    }
    QThread::msleep(500);
    m.memoire = memoireMax(p.processId());
    ::kill(pid_t(p.processId()), SIGKILL);
    p.waitForFinished(5000);
    if (garderTrace)
        m.trace = QString::fromLocal8Bit(p.readAllStandardError());
    // The screen must be bare again before the next run.
    QElapsedTimer attente;
    attente.start();
    while (montre(ecran, sonde) && attente.elapsed() < 3000)
        QThread::msleep(5);
    QThread::msleep(200);
    return m;
}

QString copieSansParametres(const QString &source, QTemporaryDir &dossier)
{
    QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), source + QStringLiteral("/."), dossier.path()});
    QFile::remove(dossier.path() + QStringLiteral("/param.ini"));
    return dossier.path();
}

struct Serie
{
    std::vector<double> contenu;
    std::vector<double> memoire;

    void ajouter(const Mesure &m)
    {
        if (m.contenu < 0)
            return;
        contenu.push_back(m.contenu);
        memoire.push_back(m.memoire);
    }
    void imprimer(const char *nom) const
    {
        if (contenu.empty())
            std::printf("%-28s %14s\n", nom, "no content seen");
        else
            std::printf("%-28s %11.1f ms %10.1f MiB\n", nom, mediane(contenu), mediane(memoire));
    }
};

void rapport(const char *nom, const Serie &a, const Serie &b)
{
    if (!a.contenu.empty() && !b.contenu.empty())
        std::printf("%-28s %11.2f x\n", nom, mediane(a.contenu) / mediane(b.contenu));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_demarrage <lesson program folder> <bare window program> [runs]\n");
        return 0;
    }
    Display *ecran = XOpenDisplay(nullptr);
    if (!ecran) {
        std::fprintf(stderr, "bench_demarrage: no X display\n");
        return 0;
    }
    const int tours = argc > 3 ? std::max(1, atoi(argv[3])) : 5;
    QTemporaryDir dossier;
    const QString programme = copieSansParametres(QString::fromLocal8Bit(argv[1]), dossier);
    const QString nue = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    const QString klettres = QStandardPaths::findExecutable(QStringLiteral("klettres"),
                                                            {QStringLiteral("/usr/games"), QStringLiteral("/usr/bin")});

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcessEnvironment envLecon = env;
    envLecon.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("lecon.demarrage.debug=true"));
    QTemporaryDir maison;
    QProcessEnvironment envK = env;
    envK.insert(QStringLiteral("HOME"), maison.path());

    Serie lecon, fenetreNue, k;
    QMap<QString, std::vector<double>> etapes;
    QStringList ordre;
    const QRegularExpression ligne(QStringLiteral("([0-9.]+) ms (.+)$"));
    // Alternating, so a busy moment of the machine weighs on all three alike.
    for (int i = 0; i < tours; ++i) {
        QFile::remove(programme + QStringLiteral("/param.ini"));
        const Mesure m = lancer(ecran, k_lecon, programme + QStringLiteral("/lecon"), programme, envLecon, true);
        lecon.ajouter(m);
        for (const QString &l : m.trace.split(u'\n')) {
            const auto r = ligne.match(l);
            if (!r.hasMatch())
                continue;
            if (!etapes.contains(r.captured(2)))
                ordre << r.captured(2);
            etapes[r.captured(2)].push_back(r.captured(1).toDouble());
        }
        fenetreNue.ajouter(lancer(ecran, k_nue, nue, programme, env, false));
        if (!klettres.isEmpty())
            k.ajouter(lancer(ecran, k_klettres, klettres, maison.path(), envK, false));
    }

    std::printf("start-up to first content, screen %d x %d, medians of %d runs\n",
                DisplayWidth(ecran, DefaultScreen(ecran)), DisplayHeight(ecran, DefaultScreen(ecran)), tours);
    std::printf("%-28s %14s %14s\n", "program", "first content", "peak memory");
    lecon.imprimer("lesson");
    fenetreNue.imprimer("bare Qt window");
    if (klettres.isEmpty())
        std::printf("%-28s %14s\n", "KLettres", "not installed");
    else
        k.imprimer("KLettres");
    rapport("lesson / bare Qt window", lecon, fenetreNue);
    rapport("lesson / KLettres", lecon, k);

    std::printf("\nlesson's own trace (ms since main, medians)\n");
    double precedent = 0;
    for (const QString &e : ordre) {
        const double t = mediane(etapes[e]);
        std::printf("%9.2f  %+7.2f  %s\n", t, t - precedent, qPrintable(e));
        precedent = t;
    }
    XCloseDisplay(ecran);
    return 0;
}
