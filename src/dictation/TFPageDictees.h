#pragma once

#include "shell/Page.h"

// The dictation menu of page 31: the lesson's three dictations as three large
// buttons, each opening the preparation page of its dictation.
class TFPageDictees : public Page
{
    Q_OBJECT
public:
    explicit TFPageDictees(Services &services);

protected:
    QString titreCreation() const override;
    bool panneauEnCouleurFond() const override { return true; }
    void preparer() override;
};

inline TFPageDictees *FPageDictees = nullptr;
