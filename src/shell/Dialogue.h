#pragma once

#include "shell/Fenetre.h"

class QFrame;
class Services;

// The small dialogs: a bordered window without title-bar buttons, centred on
// the screen, its layout from the program's resources.
class Dialogue : public Fenetre
{
    Q_OBJECT
public:
    Dialogue(Services &services, const QString &classe);

protected:
    // Colours the dialog and its strip `Panel1` in the background colour.
    void FormActivate() override;
    void showEvent(QShowEvent *event) override;

    QFrame *Panel1 = nullptr;

private:
    Services &m_services;
};
