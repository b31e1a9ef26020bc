#pragma once

#include <QImage>

class QWidget;

// A white Format_RGB32 canvas of `taille`. Made on another core ahead of a
// capture, it spares the capture the first touch of a megabyte of memory.
QImage toileBlanche(QSize taille);

// A Format_RGB32 picture of `controle` and all its children as they look
// now, also while the control is hidden; as tall as the control, or as
// `hauteur` when that is not negative. Drawn into `toile` when it is a
// white canvas of that size, else into a new one.
QImage CaptureControle(QWidget *controle, int hauteur = -1, QImage toile = {});
