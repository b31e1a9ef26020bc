#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class QEventLoop;
class QKeyEvent;

// A window of the program. Every window other than the main page is shown by
// ShowModal: a nested loop that blocks the other windows, runs the window's
// activation step once, and returns when the window closes. Navigation is
// therefore a stack of modal windows with the main page at the bottom.
class Fenetre : public QWidget
{
    Q_OBJECT
public:
    enum Resultat { mrNone = 0, mrOk = 1, mrCancel = 2 };

    explicit Fenetre(QWidget *parent = nullptr);
    ~Fenetre() override;

    // The creation step, run once at start after the layout is built.
    virtual void FormCreate() {}

    int ShowModal();
    // Ends the modal show after the close question and the close step.
    void Close();
    bool estModale() const { return m_boucle != nullptr; }
    // Whether the window was painted since it was last shown: only then does
    // its backing store hold what the screen shows (the dimmed display reads it).
    bool peinteDepuisAffichage() const { return m_peinte; }

    // Key preview: the window sees every key before the focused control.
    // Returns true when the key was used.
    virtual bool toucheAvant(QKeyEvent *touche);

    // The windows currently shown modally, bottom first.
    static QList<Fenetre *> pileModale();
    // The terminate request: every modal show ends without its close step,
    // then the message loop ends with exit code 0.
    static void Terminer();
    static bool terminaisonDemandee();
    static void reinitialiserTerminaison();
    // Minimises the whole program; restoring brings back the same pages,
    // the same one in front.
    static void minimiserProgramme();
    static void restaurerProgramme();

    // Called inside every modal show, after the activation step: tests act on
    // the shown window from here.
    using Observateur = std::function<void(Fenetre *)>;
    static void definirObservateurAffichage(Observateur observateur);

protected:
    virtual void FormActivate() {}
    virtual void FormClose() {}
    virtual bool FormCloseQuery() { return true; }

    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void oublierSouris();

    QEventLoop *m_boucle = nullptr;
    // The window that was in front when this one was shown modally.
    QPointer<QWidget> m_ouvreur;
    int m_resultat = mrNone;
    bool m_fermetureDemandee = false;
    bool m_peinte = false;
};
