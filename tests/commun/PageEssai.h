#pragma once

#include "shell/Page.h"

// A page that counts its activations and close steps, built from page 31's
// layout, to watch the frame without the program's own pages.
class PageEssai : public Page
{
public:
    explicit PageEssai(Services &services) : Page(services, QStringLiteral("TFPagePrincipale2")) {}
    int activations = 0;
    int fermetures = 0;

protected:
    void FormActivate() override { ++activations; }
    void FormClose() override { ++fermetures; }
};
