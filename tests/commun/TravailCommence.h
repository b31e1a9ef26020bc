#pragma once

#include "core/TravailAvance.h"

#include <chrono>
#include <future>
#include <memory>

// True once the workers have begun everything planned so far: they take tasks
// in order, so a marker planned last that has begun means the others have.
// What was asked for is then waited for, never withdrawn.
inline bool toutEstCommence()
{
    const QString repere = QStringLiteral("repère");
    const auto debut = std::make_shared<std::promise<void>>();
    TravailAvance::planifier(repere, [debut]() -> TravailAvance::Resultat {
        debut->set_value();
        return {};
    });
    const bool commence = debut->get_future().wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    TravailAvance::prendre(repere);
    return commence;
}
