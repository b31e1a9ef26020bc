// Times start-up as a teacher sees it: from launching the program to its
// first window painted on the screen, and its peak memory then, for the
// lesson and, when it is installed, for KLettres (Debian's Qt letters program
// for children) measured the same way in the same run. Also prints the
// lesson's own trace of its start-up steps. Run it on a screen without a
// window manager (bench/mesurer.sh starts Xvfb at 1920 x 1080).
//
//   bench_demarrage <lesson program folder> [runs]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <vector>

namespace {

double mediane(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A small patch near the top-left corner, where both programs' windows appear
// on a screen without a window manager.
QImage patch()
{
    return QGuiApplication::primaryScreen()->grabWindow(0, 40, 40, 24, 24).toImage();
}

// Peak resident memory of a process, in MB.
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
    double peinture = -1; // ms from launch to the first change on the screen
    double memoire = 0;   // MB, peak resident size 500 ms after that
    QString trace;
};

Mesure lancer(const QString &programme, const QStringList &arguments, const QString &dossier,
              const QProcessEnvironment &environnement)
{
    Mesure m;
    const QImage avant = patch();
    QProcess p;
    p.setProgram(programme);
    p.setArguments(arguments);
    p.setWorkingDirectory(dossier);
    p.setProcessEnvironment(environnement);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer chrono;
    chrono.start();
    p.start();
    if (!p.waitForStarted(5000))
        return m;
    while (chrono.elapsed() < 15000) {
        if (patch() != avant) {
            m.peinture = chrono.nsecsElapsed() / 1e6;
            break;
        }
        QThread::usleep(500);
    }
    QThread::msleep(500);
    m.memoire = memoireMax(p.processId());
    ::kill(pid_t(p.processId()), SIGKILL);
    p.waitForFinished(5000);
    m.trace = QString::fromLocal8Bit(p.readAllStandardError());
    // The screen must be back as it was before the next run.
    QElapsedTimer attente;
    attente.start();
    while (patch() != avant && attente.elapsed() < 3000)
        QThread::msleep(5);
    return m;
}

QString copieSansParametres(const QString &source, QTemporaryDir &dossier)
{
    QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), source + QStringLiteral("/."), dossier.path()});
    QFile::remove(dossier.path() + QStringLiteral("/param.ini"));
    return dossier.path();
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_demarrage <lesson program folder> [runs]\n");
        return 0;
    }
    const int tours = argc > 2 ? std::max(1, atoi(argv[2])) : 7;
    QTemporaryDir dossier;
    const QString programme = copieSansParametres(QString::fromLocal8Bit(argv[1]), dossier);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcessEnvironment envLecon = env;
    envLecon.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("lecon.demarrage.debug=true"));

    std::vector<double> lecon, leconMem;
    QMap<QString, std::vector<double>> etapes;
    QStringList ordre;
    const QRegularExpression ligne(QStringLiteral("([0-9.]+) ms (.+)$"));
    for (int i = 0; i < tours; ++i) {
        const Mesure m = lancer(programme + QStringLiteral("/lecon"), {}, programme, envLecon);
        if (m.peinture < 0)
            continue;
        lecon.push_back(m.peinture);
        leconMem.push_back(m.memoire);
        for (const QString &l : m.trace.split(u'\n')) {
            const auto r = ligne.match(l);
            if (!r.hasMatch())
                continue;
            if (!etapes.contains(r.captured(2)))
                ordre << r.captured(2);
            etapes[r.captured(2)].push_back(r.captured(1).toDouble());
        }
    }

    const QSize ecran = QGuiApplication::primaryScreen()->size();
    std::printf("start-up, screen %d x %d, medians of %d runs\n", ecran.width(), ecran.height(), tours);
    std::printf("%-36s %12s %12s\n", "program", "first paint", "peak memory");
    std::printf("%-36s %9.1f ms %9.1f MB\n", "lesson", mediane(lecon), mediane(leconMem));

    const QString klettres = QStandardPaths::findExecutable(QStringLiteral("klettres"),
                                                            {QStringLiteral("/usr/games"), QStringLiteral("/usr/bin")});
    if (klettres.isEmpty()) {
        std::printf("%-36s %12s\n", "KLettres", "not installed");
    } else {
        QTemporaryDir maison;
        QProcessEnvironment envK = env;
        envK.insert(QStringLiteral("HOME"), maison.path());
        std::vector<double> k, kMem;
        for (int i = 0; i < tours; ++i) {
            const Mesure m = lancer(klettres, {}, maison.path(), envK);
            if (m.peinture < 0)
                continue;
            k.push_back(m.peinture);
            kMem.push_back(m.memoire);
        }
        std::printf("%-36s %9.1f ms %9.1f MB\n", "KLettres", mediane(k), mediane(kMem));
        if (!k.empty() && mediane(k) > 0)
            std::printf("%-36s %9.2f x\n", "lesson / KLettres", mediane(lecon) / mediane(k));
    }

    std::printf("\nlesson's own trace (ms since main, medians)\n");
    double precedent = 0;
    for (const QString &e : ordre) {
        const double t = mediane(etapes[e]);
        std::printf("%9.2f  %+7.2f  %s\n", t, t - precedent, qPrintable(e));
        precedent = t;
    }
    return 0;
}
