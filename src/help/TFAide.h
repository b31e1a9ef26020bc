#pragma once

#include "help/TableAide.h"
#include "shell/Page.h"

class CalqueFleches;

// The one help page: a reduced screenshot of the page it explains, callouts
// and red arrows, and a heading; its row of the table says which. Fifteen
// instances are created at start, one per row, each under its class name.
class TFAide : public Page
{
    Q_OBJECT
public:
    TFAide(Services &services, const LigneAide &ligne);

    const LigneAide &ligne() const { return m_ligne; }
    CalqueFleches *calque() const { return m_calque; }

protected:
    QString titreCreation() const override { return QStringLiteral(" "); }

private:
    void construireEntete();
    void construireBulles();

    const LigneAide &m_ligne;
    CalqueFleches *m_calque = nullptr;
};
