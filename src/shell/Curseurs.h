#pragma once

#include <QCursor>

// The program's screen cursors, registered at start under their numbers.
// An unregistered number gives the default arrow.
void enregistrerCurseur(int numero, const QCursor &curseur);
QCursor curseurEcran(int numero);
// Loads a cursor carried by the program (":/curseurs/<nom>.png").
QCursor chargerCurseur(const QString &nom);
// Decodes the pictures of the carried cursors on another core, for the
// loading at start.
void planifierCurseurs();
void oublierCurseurs();
