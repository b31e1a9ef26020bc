/*
 * Gives every full-screen page its shared frame. The constructor builds the controls from the
 * class's layout, finds `PanelPage` and `labelTitre`, and wires the standard buttons. FormCreate
 * later places and colours the frame and then calls the page's `preparer` hook. A control the page
 * asks for but cannot find is recorded once by name and logged, so `nomsManquants` lists each
 * missing control once.
 */
#include "shell/Page.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QScreen>

#include "core/Couleur.h"
#include "shell/BoiteErreur.h"
#include "shell/BoutonImage.h"
#include "shell/Disposition.h"
#include "shell/Fond.h"
#include "shell/Registre.h"
#include "shell/Services.h"

Q_LOGGING_CATEGORY(lcPage, "lecon.page")

Page::Page(Services &services, const QString &classe, QWidget *parent)
    : Fenetre(parent), m_services(services), m_classe(classe)
{
    setObjectName(classe);
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowTitle(titreApplication());
    Disposition::appliquer(this, classe);
    // Two spellings are accepted, and the panel is reported only when neither is found.
    // `labelTitre` is optional and is never reported.
    PanelPage = findChild<QFrame *>(QStringLiteral("PanelPage"));
    if (!PanelPage)
        PanelPage = findChild<QFrame *>(QStringLiteral("panelPage"));
    if (!PanelPage)
        signalerManquant(QStringLiteral("PanelPage"));
    labelTitre = findChild<QLabel *>(QStringLiteral("labelTitre"));
    cablerBoutonsStandard();
}

void Page::signalerManquant(const QString &nom)
{
    // A name asked for again is neither stored nor logged a second time.
    if (!m_nomsManquants.contains(nom)) {
        m_nomsManquants.append(nom);
        qCCritical(lcPage) << m_classe << "has no control" << nom;
    }
}

void Page::FormCreate()
{
    // Everything runs inside protege, so an error in any step is reported and ends the step, and
    // the later steps, `preparer` included, do not run.
    protege([this] {
        // The whole primary screen as it is now; a later change of resolution
        // does not resize the page.
        if (QScreen *ecran = QGuiApplication::primaryScreen())
            setGeometry(ecran->geometry());
        colorerFond(this, m_services.CouleurFond);
        const QString titre = titreCreation();
        // Pages whose title is written elsewhere return an empty text here and leave the label
        // untouched.
        if (!titre.isEmpty() && labelTitre)
            m_services.AfficherTitre(labelTitre, titre);
        if (PanelPage) {
            PanelPage->move(m_services.Decalage);
            // The panel is white (0x00FFFFFF) unless the page asks for the background colour.
            colorerFond(PanelPage, panneauEnCouleurFond() ? m_services.CouleurFond : 0x00FFFFFF);
        }
        preparer();
    });
}

void Page::ouvrir(Fenetre *page)
{
    if (page)
        page->ShowModal();
}

Fenetre *Page::pageAide() const
{
    return Registre::aide(cleAide());
}

void Page::cablerBoutonsStandard()
{
    // The standard buttons are looked up directly rather than through controle, so a layout
    // without them is not reported as missing.
    if (auto *b = findChild<BoutonImage *>(QStringLiteral("btnSortie")))
        connect(b, &QAbstractButton::clicked, this, [this] { m_services.FermerPagePrincipale(); });
    if (auto *b = findChild<BoutonImage *>(QStringLiteral("btnReduire")))
        connect(b, &QAbstractButton::clicked, this, [] { Fenetre::minimiserProgramme(); });
    if (auto *b = findChild<BoutonImage *>(QStringLiteral("btnAide")))
        connect(b, &QAbstractButton::clicked, this, [this] {
            // No help may be registered under `cleAide()`, and then a click does nothing.
            if (Fenetre *aide = pageAide())
                aide->ShowModal();
        });
    // Both names lead to the virtual `retour`, so a page that overrides it changes both buttons.
    for (const char *nom : {"btnPagePrincipale2", "btnRetour"})
        if (auto *b = findChild<BoutonImage *>(QLatin1String(nom)))
            connect(b, &QAbstractButton::clicked, this, [this] { retour(); });
}

bool Page::toucheAvant(QKeyEvent *touche)
{
    // Returns true only for Esc, which closes the page; every other key returns false.
    if (touche->key() == Qt::Key_Escape) {
        Close();
        return true;
    }
    return false;
}
