#pragma once

#include "shell/Dialogue.h"

// "exercice terminé": closed by its button, Enter or Esc.
class TFFinExercice : public Dialogue
{
    Q_OBJECT
public:
    explicit TFFinExercice(Services &services);
    bool toucheAvant(QKeyEvent *touche) override;
};

inline TFFinExercice *FFinExercice = nullptr;
