/*
 * Paints a widget's background with a solid colour through its palette.
 */
#include "shell/Fond.h"

#include <QWidget>

void colorerFond(QWidget *widget, TCouleur couleur)
{
    if (!widget)
        return;
    // Without auto-fill, the palette's window colour is never painted behind the widget.
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, versQColor(couleur));
    widget->setPalette(pal);
}
