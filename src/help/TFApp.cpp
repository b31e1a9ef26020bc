#include "help/TFApp.h"

#include "shell/BoiteErreur.h"
#include "shell/Couleur.h"
#include "shell/TFPagePrincipale.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLoggingCategory>
#include <QScreen>

Q_LOGGING_CATEGORY(lcCredits, "lecon.credits")

namespace {
// Éduscol, the ministry's site for teachers, with its primary-school pages.
const QString kAdresse = QStringLiteral("https://eduscol.education.fr");
} // namespace

QUrl TFApp::adresseSite()
{
    return QUrl(kAdresse);
}

TFApp::TFApp() : Page(QStringLiteral("TFApp"))
{
    if (auto *lien = findChild<QAbstractButton *>(QStringLiteral("btnLink"))) {
        lien->setText(kAdresse + QLatin1Char('/'));
        lien->installEventFilter(this);
        connect(lien, &QAbstractButton::clicked, this, &TFApp::btnLinkClick);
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
    protege([this] {
        if (QScreen *ecran = QGuiApplication::primaryScreen())
            setGeometry(ecran->geometry());
        // The main page's colour as it is now, not `CouleurFond`: the same at
        // start, since the main page has just set it.
        colorerFond(this, depuisQColor(FPagePrincipale->palette().color(QPalette::Window)));
        if (PanelPage) {
            colorerFond(PanelPage, 0x00FFFFFF);
            PanelPage->move(FPagePrincipale->PanelPage->pos());
        }
    });
}

void TFApp::btnLinkClick()
{
    // The desktop's handler answers or not; the screen stays as it is.
    if (!QDesktopServices::openUrl(adresseSite()))
        qCInfo(lcCredits) << "the desktop did not open" << adresseSite();
}

void TFApp::survolLien(bool dessus)
{
    auto *lien = findChild<QAbstractButton *>(QStringLiteral("btnLink"));
    lien->setCursor(dessus ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QPalette pal = lien->palette();
    pal.setColor(QPalette::ButtonText, dessus ? QColor(Qt::blue) : QColor(Qt::black));
    pal.setColor(QPalette::WindowText, dessus ? QColor(Qt::blue) : QColor(Qt::black));
    lien->setPalette(pal);
}

bool TFApp::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet->objectName() == QLatin1String("btnLink")) {
        if (evenement->type() == QEvent::Enter)
            survolLien(true);
        else if (evenement->type() == QEvent::Leave)
            survolLien(false);
    }
    return Page::eventFilter(objet, evenement);
}
