#pragma once

#include <QImage>

class QWidget;

// A new Format_RGB32 picture of `controle` and all its children as they look
// now, also while the control is hidden; as tall as the control, or as
// `hauteur` when that is not negative.
QImage CaptureControle(QWidget *controle, int hauteur = -1);
