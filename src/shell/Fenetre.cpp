#include "shell/Fenetre.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include "shell/BoiteErreur.h"
#include "shell/ProprietesFenetre.h"

namespace {
QList<QPointer<Fenetre>> &pile()
{
    static QList<QPointer<Fenetre>> p;
    return p;
}

bool &terminaison()
{
    static bool t = false;
    return t;
}

Fenetre::Observateur &observateur()
{
    static Fenetre::Observateur o;
    return o;
}

// Gives each key to its window first, like a key preview.
class FiltreClavier : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *cible, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *w = qobject_cast<QWidget *>(cible);
        if (!w)
            return false;
        auto *f = qobject_cast<Fenetre *>(w->window());
        if (!f || !f->isVisible())
            return false;
        // A key may go to the focus widget and again to its parents: preview it once.
        if (w->window() == w || QApplication::focusWidget() == w || !QApplication::focusWidget()) {
            return f->toucheAvant(static_cast<QKeyEvent *>(e));
        }
        return false;
    }
};
} // namespace

Fenetre::Fenetre(QWidget *parent) : QWidget(parent, Qt::Window)
{
    static FiltreClavier *filtre = [] {
        auto *f = new FiltreClavier(qApp);
        qApp->installEventFilter(f);
        return f;
    }();
    Q_UNUSED(filtre);
}

Fenetre::~Fenetre()
{
    if (m_boucle)
        m_boucle->exit(mrCancel);
}

bool Fenetre::toucheAvant(QKeyEvent *)
{
    return false;
}

int Fenetre::ShowModal()
{
    if (terminaison() || m_boucle)
        return mrCancel;
    QPointer<QWidget> ouvreur = QApplication::activeWindow();
    if (!pile().isEmpty() && pile().last())
        ouvreur = pile().last();
    setWindowModality(Qt::ApplicationModal);
    m_ouvreur = ouvreur;
    m_resultat = mrNone;
    m_fermetureDemandee = false;

    QEventLoop boucle;
    m_boucle = &boucle;
    // The window may be destroyed while its loop runs: from then on nothing
    // of it may be touched.
    const QPointer<Fenetre> vivante(this);
    pile().append(this);
    // One task bar entry for the whole program: the main page's.
    retirerDeLaBarreDesTaches(this);
    show();
    // The headless platform used by the tests cannot raise windows.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
    activateWindow();
    protege([this] { FormActivate(); });
    if (vivante && observateur() && !m_fermetureDemandee)
        observateur()(this);
    if (vivante && !m_fermetureDemandee && !terminaison())
        boucle.exec(QEventLoop::DialogExec);
    if (!vivante) {
        if (ouvreur && ouvreur->isVisible() && !terminaison())
            ouvreur->activateWindow();
        return mrCancel;
    }
    m_boucle = nullptr;
    pile().removeAll(QPointer<Fenetre>(this));
    hide();
    if (ouvreur && ouvreur->isVisible() && !terminaison())
        ouvreur->activateWindow();
    return m_resultat == mrNone ? mrCancel : m_resultat;
}

void Fenetre::Close()
{
    if (!FormCloseQuery())
        return;
    if (!m_boucle) {
        hide();
        return;
    }
    protege([this] { FormClose(); });
    m_fermetureDemandee = true;
    m_resultat = mrCancel;
    m_boucle->exit(mrCancel);
}

void Fenetre::closeEvent(QCloseEvent *event)
{
    // The window manager's close button or Alt+F4: the same as the page's own close.
    event->ignore();
    if (!terminaison())
        Close();
}

void Fenetre::paintEvent(QPaintEvent *event)
{
    m_peinte = true;
    QWidget::paintEvent(event);
}

void Fenetre::showEvent(QShowEvent *event)
{
    // A dialog belongs to the page it was opened over; its title bar has a
    // close box only where its flags ask for one.
    if (!event->spontaneous() && (windowType() == Qt::Dialog || windowType() == Qt::Tool))
        decrireDialogue(this,
                        windowFlags() & Qt::WindowCloseButtonHint ? BoutonsDeTitre::Fermer : BoutonsDeTitre::Aucun,
                        m_ouvreur);
    QWidget::showEvent(event);
}

void Fenetre::hideEvent(QHideEvent *event)
{
    m_peinte = false;
    oublierSouris();
    QWidget::hideEvent(event);
}

void Fenetre::oublierSouris()
{
    // A control under the mouse when its window hides leaves its hover
    // state now: the window manager does not always say that the pointer
    // left a window that went away, and on a whiteboard the pointer stays
    // where it was last touched, so the next opening would find the button
    // still hot, or the word still lit. Innermost first, as on a real exit.
    const auto sous = findChildren<QWidget *>();
    for (auto it = sous.rbegin(); it != sous.rend(); ++it) {
        QWidget *w = *it;
        if (!w->testAttribute(Qt::WA_UnderMouse))
            continue;
        w->setAttribute(Qt::WA_UnderMouse, false);
        QEvent sortie(QEvent::Leave);
        QCoreApplication::sendEvent(w, &sortie);
    }
}

void Fenetre::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Only what the window manager did: the program's own changes of state
    // are not spontaneous.
    if (event->type() != QEvent::WindowStateChange || !event->spontaneous())
        return;
    // One window minimised or restored on its own (a dialog minimised by the
    // window manager, the task bar entry clicked) carries the whole program
    // with it. Read once the platform's echoes of earlier changes have come
    // in, so a stale echo cannot start a back and forth.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible())
            return;
        if (windowState() & Qt::WindowMinimized)
            minimiserProgramme();
        else
            restaurerProgramme();
    });
}

QList<Fenetre *> Fenetre::pileModale()
{
    QList<Fenetre *> liste;
    for (const auto &f : pile())
        if (f)
            liste.append(f);
    return liste;
}

void Fenetre::Terminer()
{
    terminaison() = true;
    const auto fenetres = pileModale();
    for (auto it = fenetres.rbegin(); it != fenetres.rend(); ++it) {
        Fenetre *f = *it;
        f->m_resultat = mrCancel;
        if (f->m_boucle)
            f->m_boucle->exit(mrCancel);
        f->hide();
    }
    QCoreApplication::exit(0);
}

bool Fenetre::terminaisonDemandee()
{
    return terminaison();
}

void Fenetre::reinitialiserTerminaison()
{
    terminaison() = false;
}

void Fenetre::minimiserProgramme()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<Fenetre *>(w) && w->isVisible() && !(w->windowState() & Qt::WindowMinimized))
            w->setWindowState(w->windowState() | Qt::WindowMinimized);
}

void Fenetre::restaurerProgramme()
{
    bool restauree = false;
    // Hidden windows are left alone: restoring one maps it again.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<Fenetre *>(w) && w->isVisible() && (w->windowState() & Qt::WindowMinimized)) {
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
            restauree = true;
        }
    // The same page in front as when the program was minimised.
    if (restauree && !pile().isEmpty() && pile().last()) {
        pile().last()->raise();
        pile().last()->activateWindow();
    }
}

void Fenetre::definirObservateurAffichage(Observateur o)
{
    observateur() = std::move(o);
}
