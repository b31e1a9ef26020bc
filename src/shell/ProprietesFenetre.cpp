/*
 * Writes window-manager properties directly onto the X11 window of a widget. `connexionX11`
 * returns null on any other platform, and then each function returns before writing anything.
 * Atoms are interned one at a time with a blocking round trip. Each property replaces the previous
 * value and is flushed at once, and `winId` creates the native window if it does not exist yet.
 * `decrireDialogue` sets the Qt transient parent before the X11 check, so that part applies on
 * every platform.
 */
#include "shell/ProprietesFenetre.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <array>
#include <cstring>
#include <memory>

namespace {

xcb_connection_t *connexionX11()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atome(xcb_connection_t *c, const char *nom)
{
    // With only_if_exists set to 0, the server creates the atom if it is missing. The reply is
    // freed by the unique_ptr; a failed request yields XCB_ATOM_NONE.
    const xcb_intern_atom_cookie_t demande = xcb_intern_atom(c, 0, uint16_t(std::strlen(nom)), nom);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reponse(
        xcb_intern_atom_reply(c, demande, nullptr), &std::free);
    return reponse ? reponse->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

void retirerDeLaBarreDesTaches(QWidget *fenetre)
{
    xcb_connection_t *c = connexionX11();
    if (!c || !fenetre)
        return;
    // Written on the window before it is mapped: the window manager reads its
    // initial state there, and Qt adds its own states to these when it maps it.
    const std::array<xcb_atom_t, 2> etats{atome(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                                          atome(c, "_NET_WM_STATE_SKIP_PAGER")};
    // Replace mode overwrites any state list already on the window with exactly these two atoms.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(fenetre->winId()), atome(c, "_NET_WM_STATE"),
                        XCB_ATOM_ATOM, 32, uint32_t(etats.size()), etats.data());
    xcb_flush(c);
}

void viderTitreBarre(QWidget *fenetre)
{
    xcb_connection_t *c = connexionX11();
    if (!c || !fenetre)
        return;
    const auto id = xcb_window_t(fenetre->winId());
    // A zero-length value is written to both the legacy Latin-1 name and the UTF-8 name, so
    // neither one can carry a title.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atome(c, "_NET_WM_NAME"), atome(c, "UTF8_STRING"), 8, 0, "");
    xcb_flush(c);
}

void decrireDialogue(QWidget *fenetre, BoutonsDeTitre boutons, QWidget *page)
{
    if (!fenetre)
        return;
    // The transient parent is set only when `page` lies in another top-level window. A page inside
    // `fenetre` itself would make the dialog its own parent.
    if (QWindow *natif = fenetre->windowHandle(); natif && page && page->window() != fenetre)
        if (QWindow *dessous = page->window()->windowHandle())
            natif->setTransientParent(dessous);
    xcb_connection_t *c = connexionX11();
    if (!c)
        return;
    // Motif hints: flags (functions and decorations given), functions,
    // decorations, input mode, status.
    constexpr uint32_t fonctions = 1u << 0, decorations = 1u << 1;
    constexpr uint32_t deplacer = 1u << 2, fermer = 1u << 5;
    constexpr uint32_t bordure = 1u << 1, titre = 1u << 3, menu = 1u << 4;
    const bool boite = boutons != BoutonsDeTitre::Aucun;
    // The three cases, traced: Aucun gives {3, 4, 10, 0, 0}, that is move only, with a border and
    // a title. Fermer changes the functions to 4|32 = 36. FermerEtMenu also changes the
    // decorations to 10|16 = 26.
    const std::array<uint32_t, 5> indications{
        fonctions | decorations, deplacer | (boite ? fermer : 0u),
        bordure | titre | (boutons == BoutonsDeTitre::FermerEtMenu ? menu : 0u), 0, 0};
    const xcb_atom_t motif = atome(c, "_MOTIF_WM_HINTS");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(fenetre->winId()), motif, motif, 32,
                        uint32_t(indications.size()), indications.data());
    xcb_flush(c);
}
