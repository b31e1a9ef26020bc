#pragma once

#include "Dialogue.h"

// "quitter la leçon ?": "oui" or Enter ends the program, "non" or Esc returns.
class TFFinProgramme : public Dialogue
{
    Q_OBJECT
public:
    TFFinProgramme();
    bool toucheAvant(QKeyEvent *touche) override;
};
