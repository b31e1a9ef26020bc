#pragma once

#include "Page.h"

// Lesson page 31: the menu of the two texts and the dictations.
class TFPagePrincipale2 : public Page
{
    Q_OBJECT
public:
    TFPagePrincipale2();

protected:
    QString titreCreation() const override;
    void preparer() override;
};
