#pragma once

#include "Dialogue.h"

// "exercice terminé": closed by its button, Enter or Esc.
class TFFinExercice : public Dialogue
{
    Q_OBJECT
public:
    TFFinExercice();
    bool toucheAvant(QKeyEvent *touche) override;
};
