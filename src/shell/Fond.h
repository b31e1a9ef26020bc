#pragma once

#include "core/Couleur.h"

class QWidget;

// Fills a widget's background with a colour.
void colorerFond(QWidget *widget, TCouleur couleur);
