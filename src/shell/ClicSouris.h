#pragma once

class QMouseEvent;
class QRect;

// The click of the lesson's own controls: the left button pressed on the
// control and released inside it. A release after a press elsewhere or with
// another button, or outside the control, is no click.
class ClicSouris
{
public:
    // A button pressed on the control.
    void appui(const QMouseEvent *event);
    // A button released; true when it ends a click inside `zone`.
    bool relache(const QMouseEvent *event, const QRect &zone);

private:
    bool m_enfonce = false;
};
