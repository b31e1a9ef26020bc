/*
 * The quit confirmation. `btnSortie` or Return/Enter ends the whole program through
 * Fenetre::Terminer. `btnNon` or Esc closes only the dialog and returns to the page below.
 */
#include "shell/TFFinProgramme.h"

#include <QAbstractButton>
#include <QKeyEvent>

TFFinProgramme::TFFinProgramme(Services &services) : Dialogue(services, QStringLiteral("TFFinProgramme"))
{
    // In this dialog `btnSortie` is the "yes" answer, and it ends the program rather than closing
    // the dialog.
    if (auto *oui = findChild<QAbstractButton *>(QStringLiteral("btnSortie")))
        connect(oui, &QAbstractButton::clicked, this, [] { Fenetre::Terminer(); });
    if (auto *non = findChild<QAbstractButton *>(QStringLiteral("btnNon")))
        connect(non, &QAbstractButton::clicked, this, &Fenetre::Close);
}

bool TFFinProgramme::toucheAvant(QKeyEvent *touche)
{
    switch (touche->key()) {
    case Qt::Key_Escape:
        Close();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Fenetre::Terminer();
        return true;
    default:
        return false;
    }
}
