#pragma once

#include <QString>

class QWidget;

// Start-up milestones, logged on the "lecon.demarrage" category (off unless
// QT_LOGGING_RULES turns it on) as "<ms since start> ms <step>": the bench of
// start-up reads them to tell where the time goes. They are written out when
// the first paint ends (or at exit, for a start that never paints).
namespace TraceDemarrage {
// Starts the clock: the first thing the program does.
void debut();
void etape(const QString &quoi);
// Logs once when the window has finished its first paint.
void surPremierAffichage(QWidget *fenetre);
} // namespace TraceDemarrage
