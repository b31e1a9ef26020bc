#pragma once

#include <QSize>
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
// The size `classe`'s layout gives the control `nom`; an invalid size when
// the layout cannot be read or has no such control. Safe on any thread.
QSize tailleLue(const QString &classe, const QString &nom);
// A kind of control that a page folder brings itself, for its layouts to name
// in "type"; registered before its pages are built.
using Fabrique = std::function<QWidget *(QWidget *parent)>;
void enregistrerType(const QString &type, Fabrique fabrique);
} // namespace Disposition
