#include "help/TFApp.h"

#include "shell/BoiteErreur.h"
#include "shell/BoutonImage.h"
#include "shell/Fond.h"
#include "shell/Registre.h"
#include "shell/Services.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcCredits, "lecon.credits")

namespace {
// Éduscol, the ministry's site for teachers, with its primary-school pages.
const QString kAdresse = QStringLiteral("https://eduscol.education.fr");
} // namespace

QUrl TFApp::adresseSite()
{
    return QUrl(kAdresse);
}

TFApp::TFApp(Services &services) : Page(services, QStringLiteral("TFApp"))
{
    m_lien = controle<BoutonImage>(QStringLiteral("btnLink"));
    if (m_lien) {
        m_lien->setText(kAdresse + QLatin1Char('/'));
        m_lien->installEventFilter(this);
        connect(m_lien, &QAbstractButton::clicked, this, &TFApp::btnLinkClick);
        survolLien(false);
    }
    if (auto *cadre = findChild<QFrame *>(QStringLiteral("CurvyPanel1"))) {
        // A rounded panel with a thin border, the credits inside.
        cadre->setStyleSheet(QStringLiteral("#CurvyPanel1 { background: white; border: 1px solid #8c8c8c;"
                                            " border-radius: 12px; }"));
    }
    // The version's two blanks widen it past its box in Liberation Sans: the
    // box grows around its centre to what the text needs.
    if (auto *version = findChild<QLabel *>(QStringLiteral("LabelVersion"))) {
        const int besoin = qCeil(QFontMetricsF(version->font()).horizontalAdvance(version->text())) + 2;
        if (besoin > version->width()) {
            const QPoint centre = version->geometry().center();
            version->resize(besoin, version->height());
            version->move(centre.x() - besoin / 2, version->y());
        }
    }
    // Pictures lie above the notice, buttons and the credits above the pictures.
    for (const char *nom : {"Image1", "Image2", "Image3", "Image6", "Image7", "Image8", "Image9", "Image10",
                            "Image11", "Image13", "Image12", "CurvyPanel1", "btnLink", "btnSortie", "btnReduire",
                            "btnPagePrincipale2"})
        if (auto *w = findChild<QWidget *>(QLatin1String(nom)))
            w->raise();
    if (auto *notice = findChild<QLabel *>(QStringLiteral("Label5")))
        notice->setContentsMargins(110, 0, 110, 0); // keep the text clear of the pictures at its sides
}

void TFApp::FormCreate()
{
    // The frame: full screen, white panel at the page offset.
    Page::FormCreate();
    // The window takes the main page's colour as it is now rather than
    // `CouleurFond`: the same at start, since the main page has just set it.
    if (QWidget *principale = Registre::fenetre(QStringLiteral("TFPagePrincipale")))
        colorerFond(this, depuisQColor(principale->palette().color(QPalette::Window)));
}

void TFApp::btnLinkClick()
{
    // The desktop's handler answers or not; the screen stays as it is.
    if (!QDesktopServices::openUrl(adresseSite()))
        qCInfo(lcCredits) << "the desktop did not open" << adresseSite();
}

void TFApp::survolLien(bool dessus)
{
    m_lien->setCursor(dessus ? Qt::PointingHandCursor : Qt::ArrowCursor);
    m_lien->definirCouleurTexte(dessus ? QColor(Qt::blue) : QColor(Qt::black));
}

bool TFApp::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == m_lien) {
        if (evenement->type() == QEvent::Enter)
            survolLien(true);
        else if (evenement->type() == QEvent::Leave)
            survolLien(false);
    }
    return Page::eventFilter(objet, evenement);
}

void TFApp::hideEvent(QHideEvent *event)
{
    // Closed with the mouse still on the link: black again for the next time.
    if (m_lien)
        survolLien(false);
    Page::hideEvent(event);
}
