#pragma once

#include "shell/Dialogue.h"

// "quitter la leçon ?": "oui" or Enter ends the program, "non" or Esc returns.
class TFFinProgramme : public Dialogue
{
    Q_OBJECT
public:
    explicit TFFinProgramme(Services &services);
    bool toucheAvant(QKeyEvent *touche) override;
};

inline TFFinProgramme *FFinProgramme = nullptr;
