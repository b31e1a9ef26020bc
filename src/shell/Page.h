#pragma once

#include <QAbstractButton>
#include <QStringList>

#include "shell/Fenetre.h"

class Services;

class QLabel;
class QFrame;
class BoutonImage;

// The frame every full-screen page shares: a borderless window over the whole
// primary screen in the background colour, the 980 x 700 panel `PanelPage` at
// the page offset, the title panel and the standard buttons, whose layout
// comes from the page's layout file. A page adds its own content and behaviour
// through the hooks below.
class Page : public Fenetre
{
    Q_OBJECT
public:
    // Builds the controls from the layout of `classe` (the class name).
    Page(Services &services, const QString &classe, QWidget *parent = nullptr);

    // The creation step, run once at start: the frame, then the page's own
    // preparation. A runtime error is reported and ends the step.
    void FormCreate() override;

    QString classe() const { return m_classe; }
    Services &services() const { return m_services; }
    QFrame *PanelPage = nullptr;
    QLabel *labelTitre = nullptr;

    // Names the page asked for that its layout does not have (should be none).
    QStringList nomsManquants() const { return m_nomsManquants; }

    bool toucheAvant(QKeyEvent *touche) override;

    template <class T>
    T *controle(const QString &nom)
    {
        T *c = findChild<T *>(nom);
        if (!c)
            signalerManquant(nom);
        return c;
    }

    // Connects the click of the button `nom` to `gestionnaire`, run with
    // `contexte` as receiver. A button the layout lacks is reported as by
    // controle() and nothing is connected.
    template <class C, class F>
    void brancher(const QString &nom, C *contexte, F gestionnaire)
    {
        if (auto *b = controle<QAbstractButton>(nom))
            connect(b, &QAbstractButton::clicked, contexte, std::move(gestionnaire));
    }
    // The same with the page as receiver: a member of the page's own class,
    // or any callable.
    template <class P>
    void brancher(const QString &nom, void (P::*gestionnaire)())
    {
        brancher(nom, static_cast<P *>(this), gestionnaire);
    }
    template <class F>
    void brancher(const QString &nom, F gestionnaire)
    {
        brancher(nom, this, std::move(gestionnaire));
    }

protected:
    // The title written at creation; empty for pages whose title is written
    // elsewhere (by the opener or at each showing).
    virtual QString titreCreation() const { return {}; }
    // The page's own preparation, after the frame.
    virtual void preparer() {}
    // Shows `page` modally, if it exists.
    static void ouvrir(Fenetre *page);
    // Whether `PanelPage` takes the background colour (white otherwise).
    virtual bool panneauEnCouleurFond() const { return false; }
    // The page's help page, opened by `btnAide`: the one the help table
    // enters in the registry for `cleAide()`.
    Fenetre *pageAide() const;
    // The key under which the help table names this page as an opener: its
    // class name, or more for a page that shows two helps by its state.
    virtual QString cleAide() const { return m_classe; }
    // Back control (`btnPagePrincipale2` or `btnRetour`): closes the page.
    virtual void retour() { Close(); }

private:
    void cablerBoutonsStandard();
    void signalerManquant(const QString &nom);

    Services &m_services;
    QString m_classe;
    QStringList m_nomsManquants;
};
