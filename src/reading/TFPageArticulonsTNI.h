#pragma once

#include "reading/PageBoiteTNI.h"

class Etiquette;

// The articulation page: the lesson's tongue-twister in the movable box; a
// click on it speaks it, the mouse over it lights it up.
class TFPageArticulonsTNI : public PageBoiteTNI
{
    Q_OBJECT
public:
    static constexpr int HautAccueil = 219;

    explicit TFPageArticulonsTNI(Services &services);

    Etiquette *labelTexte = nullptr;

    void labelTexteMouseEnter();
    void labelTexteMouseExit();
    void labelTexteClick();

protected:
    QString titreCreation() const override;
    void FormClose() override;
};

inline TFPageArticulonsTNI *FPageArticulonsTNI = nullptr;
