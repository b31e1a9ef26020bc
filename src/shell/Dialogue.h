#pragma once

#include <QMargins>

#include "shell/Fenetre.h"

class QFrame;
class Services;

// The small dialogs: a bordered window with an empty title bar and no
// title-bar buttons, centred on the screen, its layout from the program's
// resources.
class Dialogue : public Fenetre
{
    Q_OBJECT
public:
    Dialogue(Services &services, const QString &classe);

    // Where the dialog's frame (title bar and border included) goes: centred
    // on the primary screen, whose centre is the main page's.
    QRect cadreCentre() const;

protected:
    // Colours the dialog and its strip `Panel1` in the background colour.
    void FormActivate() override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

    QFrame *Panel1 = nullptr;

private:
    void centrer();
    void recentrerSiDeplace();

    Services &m_services;
    // The frame's margins when the dialog was last centred: the window
    // manager makes them known only once the dialog is first on screen.
    QMargins m_margesCentrees;
};
