#include "shell/TraceDemarrage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLoggingCategory>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include <utility>

Q_LOGGING_CATEGORY(lcDemarrage, "lecon.demarrage", QtWarningMsg)

namespace {
QElapsedTimer &chrono()
{
    static QElapsedTimer c;
    return c;
}

// Written out at the end of the first paint: a write per step would weigh
// on the start-up it measures.
QStringList &enAttente()
{
    static QStringList lignes;
    return lignes;
}

void ecrire()
{
    for (const QString &ligne : std::exchange(enAttente(), {}))
        qCDebug(lcDemarrage).noquote() << ligne;
}

// Lets the first paint through, and the first frame that holds it, logging
// both; then removes itself. The frame is handed to the display when the
// window's exposure (or update) that painted it returns.
class PremierePeinture : public QObject
{
public:
    explicit PremierePeinture(QWidget *fenetre) : QObject(fenetre), m_fenetre(fenetre) {}

protected:
    bool eventFilter(QObject *cible, QEvent *e) override
    {
        if (!m_fenetre)
            return false;
        if (e->type() == QEvent::Paint && cible == m_fenetre && !m_peint) {
            m_peint = true;
            TraceDemarrage::etape(QStringLiteral("first paint starts"));
            cible->event(e);
            TraceDemarrage::etape(QStringLiteral("first paint of ") + m_fenetre->objectName());
            return true;
        }
        const bool image = e->type() == QEvent::Expose || e->type() == QEvent::UpdateRequest;
        if (!image || m_dansImage || cible != m_fenetre->windowHandle())
            return false;
        m_dansImage = true;
        cible->event(e);
        m_dansImage = false;
        if (m_peint) {
            TraceDemarrage::etape(QStringLiteral("first frame handed to the display"));
            ecrire();
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
        }
        return true;
    }

private:
    QPointer<QWidget> m_fenetre;
    bool m_peint = false;
    bool m_dansImage = false;
};
} // namespace

void TraceDemarrage::debut()
{
    chrono().start();
}

void TraceDemarrage::etape(const QString &quoi)
{
    if (!lcDemarrage().isDebugEnabled())
        return;
    if (!chrono().isValid())
        chrono().start();
    if (enAttente().isEmpty())
        qAddPostRoutine(ecrire); // what a start that never paints got to
    enAttente() << QString::number(chrono().nsecsElapsed() / 1e6, 'f', 2) + QStringLiteral(" ms ") + quoi;
}

void TraceDemarrage::surPremierAffichage(QWidget *fenetre)
{
    // On the application: the window's native side may not exist yet.
    if (lcDemarrage().isDebugEnabled() && fenetre)
        QCoreApplication::instance()->installEventFilter(new PremierePeinture(fenetre));
}
