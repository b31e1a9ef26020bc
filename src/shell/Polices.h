#pragma once

#include <QFont>

// Sizes are given in points as on a 96-dpi screen; fonts get pixel sizes so the
// pages look the same whatever the screen reports.
int pixelsDepuisPoints(int points);
QFont policeVerdana(int points, bool gras = false);
