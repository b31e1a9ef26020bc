#pragma once

#include <QDeadlineTimer>
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

// How a forked child ended, or why the test takes it as failed.
struct FinEnfant
{
    bool termine = false; // it ended by itself before the deadline
    int etat = 0;         // its waitpid status, when it ended
    QString message;      // what went wrong otherwise
};

// Waits for a forked child until the deadline. One still running then is
// killed and reaped, so a stuck child fails its test with a message instead of
// holding it until ctest's limit. The deadline is wide: a busy machine is slow.
inline FinEnfant attendreEnfant(pid_t enfant, int delaiMs = 30000)
{
    const QDeadlineTimer limite(delaiMs);
    for (;;) {
        int etat = 0;
        const pid_t fini = ::waitpid(enfant, &etat, WNOHANG);
        if (fini == enfant)
            return {true, etat, {}};
        if (fini < 0 && errno != EINTR)
            return {false, 0, QStringLiteral("waiting for child %1 failed: %2").arg(enfant).arg(QString::fromLocal8Bit(std::strerror(errno)))};
        if (limite.hasExpired()) {
            ::kill(enfant, SIGKILL);
            ::waitpid(enfant, &etat, 0);
            return {false, 0, QStringLiteral("child %1 still running after %2 ms: killed").arg(enfant).arg(delaiMs)};
        }
        const timespec pause{0, 2'000'000};
        ::nanosleep(&pause, nullptr);
    }
}

// The exit code of a child that ended by itself, or -1 (killed by a signal).
inline int codeDeSortie(const FinEnfant &fin)
{
    return fin.termine && WIFEXITED(fin.etat) ? WEXITSTATUS(fin.etat) : -1;
}
