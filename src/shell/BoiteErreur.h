#pragma once

#include <QString>
#include <functional>
#include <utility>

#include "core/ErreurExecution.h"

// Every error box of the program goes through here, so tests can record them
// instead of blocking inside a modal message box.
void afficherErreur(const QString &message);
QString titreApplication();

using ObservateurErreurs = std::function<void(const QString &texteAffiche)>;
void definirObservateurErreurs(ObservateurErreurs observateur);

// Runs a creation step or a handler; a runtime error is reported in the box
// (with the file it concerns) and the rest of the step is skipped, as the
// lesson expects.
template <class F>
bool protege(F &&f)
{
    try {
        std::forward<F>(f)();
        return true;
    } catch (const ErreurExecution &e) {
        afficherErreur(e.texte());
        return false;
    }
}
