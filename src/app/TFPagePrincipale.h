#pragma once

#include "shell/Page.h"

class QLabel;

// Lesson page 30: the program's main window. Its creation step reads
// "param.ini" and fills the shared values that every page is given; closing it
// asks whether to quit.
class TFPagePrincipale : public Page
{
    Q_OBJECT
public:
    explicit TFPagePrincipale(Services &services);
    ~TFPagePrincipale() override;

    void FormCreate() override;

protected:
    bool FormCloseQuery() override;
    void retour() override;

private:
    void cablerBoutons();

    QLabel *LabelLongueur = nullptr;
};

inline TFPagePrincipale *FPagePrincipale = nullptr;
