#pragma once

#include <QString>

#include <functional>

class QWidget;

// Builds a window's controls from its layout, carried by the program as
// ":/layouts/<class name>.json": each control's kind, objectName, parent,
// position and size, caption, picture, font and colours. Behaviour stays in
// the page classes, which find their controls by objectName.
namespace Disposition {
// Returns false (and logs why) when the layout is missing or malformed.
bool appliquer(QWidget *fenetre, const QString &classe);
QString cheminDisposition(const QString &classe);
// Reads the layout on another core, for the window that is built from it
// next.
void planifier(const QString &classe);
// A kind of control that a page folder brings itself, for its layouts to name
// in "type"; registered before its pages are built.
using Fabrique = std::function<QWidget *(QWidget *parent)>;
void enregistrerType(const QString &type, Fabrique fabrique);
} // namespace Disposition
