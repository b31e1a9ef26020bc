#include "shell/TraceDemarrage.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QLoggingCategory>
#include <QPointer>
#include <QWidget>

Q_LOGGING_CATEGORY(lcDemarrage, "lecon.demarrage", QtWarningMsg)

namespace {
QElapsedTimer &chrono()
{
    static QElapsedTimer c;
    return c;
}

// Lets the first paint through, then logs its end and removes itself.
class PremierePeinture : public QObject
{
public:
    explicit PremierePeinture(QWidget *fenetre) : QObject(fenetre), m_fenetre(fenetre) {}

protected:
    bool eventFilter(QObject *cible, QEvent *e) override
    {
        if (e->type() != QEvent::Paint || cible != m_fenetre || m_dedans)
            return false;
        m_dedans = true;
        TraceDemarrage::etape(QStringLiteral("first paint starts"));
        cible->event(e);
        TraceDemarrage::etape(QStringLiteral("first paint of ") + m_fenetre->objectName());
        cible->removeEventFilter(this);
        deleteLater();
        return true;
    }

private:
    QPointer<QWidget> m_fenetre;
    bool m_dedans = false;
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
    qCDebug(lcDemarrage).noquote() << QString::number(chrono().nsecsElapsed() / 1e6, 'f', 2) << "ms" << quoi;
}

void TraceDemarrage::surPremierAffichage(QWidget *fenetre)
{
    if (lcDemarrage().isDebugEnabled() && fenetre)
        fenetre->installEventFilter(new PremierePeinture(fenetre));
}
