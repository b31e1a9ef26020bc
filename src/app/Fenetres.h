#pragma once

#include <functional>
#include <vector>

class Fenetre;
class Services;

// One slot of the creation list.
struct EntreeCreation
{
    const char *classe;
    // Builds the window and sets its global reference.
    std::function<Fenetre *(Services &)> creer;
    // Clears the global reference again.
    std::function<void()> oublier;
    // The layout it is built from (":/layouts/<name>.json").
    const char *disposition = classe;
};

const std::vector<EntreeCreation> &listeCreation();
// Creates every window of the list, hidden, in order: the window's layout,
// then its creation step. An error in a creation step is reported and start-up
// goes on with the next window. Every window is registered by class name.
// Layouts, cursors, rich texts and the reading pages' canvases are made ready
// on other cores meanwhile.
void CreerFenetres(Services &services);
// Destroys them again (tests build the program several times), after
// dropping what was read ahead for them.
void DetruireFenetres();
