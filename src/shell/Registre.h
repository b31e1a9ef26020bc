#pragma once

#include <QString>

class Fenetre;

// Every window of the program by its class name, filled in by the creation
// list. A page that must open a page of another folder (a help page, say)
// finds it here, so no folder needs the header of the pages above it.
namespace Registre {
void enregistrer(const QString &classe, Fenetre *fenetre);
// nullptr for a class that was not created.
Fenetre *fenetre(const QString &classe);
// The help page that a page's `btnAide` opens, by the page's class name: the
// help pages enter themselves for their openers, so a page needs no code of
// its own to find its help.
void enregistrerAide(const QString &classeOuvrante, Fenetre *aide);
Fenetre *aide(const QString &classeOuvrante);
void oublier();
} // namespace Registre
