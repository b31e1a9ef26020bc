#pragma once

#include <QString>

#include <functional>
#include <memory>

// Work done ahead on the machine's other cores while the main thread builds
// the windows: layouts and rich texts parsed, pictures decoded, new memory
// touched. Each
// result goes once to the one who asks for it. Asked for before a worker has
// begun it, a task is withdrawn and the asker does the work itself, so the
// main thread never waits behind work it does not need yet; asked for while a
// worker is on it, the result is waited for.
//
// Nothing is planned in the tests of single pages: every asker then finds
// nothing and does its own work, as it would without this.
namespace TravailAvance {

using Resultat = std::shared_ptr<void>;

// Queues `tache` under `cle` for the workers, started on the first plan. A
// key already planned keeps its first task. Work needed before what is
// already queued goes to the head of the queue.
enum class Rang { EnQueue, EnTete };
void planifier(const QString &cle, std::function<Resultat()> tache, Rang rang = Rang::EnQueue);

// The result of the task planned under `cle`, null when none was planned,
// when it was withdrawn (not begun yet) or when it gave nothing.
Resultat prendre(const QString &cle);

template <class T>
std::shared_ptr<T> prendre(const QString &cle)
{
    return std::static_pointer_cast<T>(prendre(cle));
}

// Waits for the tasks the workers have begun, drops the others and every
// result not taken, and stops the workers. Planning again starts them anew.
void arreter();

} // namespace TravailAvance
