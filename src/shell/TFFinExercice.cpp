/*
 * The end-of-exercise dialog closes on a click of `btnSortie` or on Esc, Return or Enter. Every
 * other key is passed on.
 */
#include "shell/TFFinExercice.h"

#include <QAbstractButton>
#include <QKeyEvent>

TFFinExercice::TFFinExercice(Services &services) : Dialogue(services, QStringLiteral("TFFinExercice"))
{
    // A layout without this button leaves only the keys to close the dialog.
    if (auto *b = findChild<QAbstractButton *>(QStringLiteral("btnSortie")))
        connect(b, &QAbstractButton::clicked, this, &Fenetre::Close);
}

bool TFFinExercice::toucheAvant(QKeyEvent *touche)
{
    switch (touche->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Close();
        return true;
    default:
        return false;
    }
}
