#pragma once

#include "Fenetre.h"

class QFrame;

// The small dialogs: a bordered window without title-bar buttons, centred on
// the main page, its layout from the program's resources.
class Dialogue : public Fenetre
{
    Q_OBJECT
public:
    explicit Dialogue(const QString &classe);

protected:
    // Colours the dialog and its strip `Panel1` in the background colour.
    void FormActivate() override;
    void showEvent(QShowEvent *event) override;

    QFrame *Panel1 = nullptr;
};
