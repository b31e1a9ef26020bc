#pragma once

#include "shell/Page.h"

// Lesson page 31: the menu of the two texts and the dictations.
class TFPagePrincipale2 : public Page
{
    Q_OBJECT
public:
    explicit TFPagePrincipale2(Services &services);

protected:
    QString titreCreation() const override;
    void preparer() override;
};

inline TFPagePrincipale2 *FPagePrincipale2 = nullptr;
