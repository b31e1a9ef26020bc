#pragma once

#include "shell/Page.h"

#include <QUrl>

class BoutonImage;

// The presentation and credits screen: the title picture among pictures of
// the lesson's words, a notice, the credits, the version and a link to a web
// site for teachers, opened through the desktop.
class TFApp : public Page
{
    Q_OBJECT
public:
    explicit TFApp(Services &services);

    void FormCreate() override;

    // The address the link opens: its caption without the final slash.
    static QUrl adresseSite();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void hideEvent(QHideEvent *event) override;

private:
    void btnLinkClick();
    BoutonImage *m_lien = nullptr;
    void survolLien(bool dessus);
};
inline TFApp *FApp = nullptr;
