#include "shell/DisableForm.h"

#include <QApplication>
#include <QBackingStore>
#include <QFrame>
#include <QLabel>
#include <QWindow>

#include "core/DisablePixel.h"
#include "shell/Fenetre.h"

namespace {
const QString nomCouverture = QStringLiteral("DisableFrame");

QList<QWidget *> autresFenetresVisibles(const QWidget *sauf)
{
    QList<QWidget *> liste;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != sauf && w->isVisible() && qobject_cast<Fenetre *>(w))
            liste.append(w);
    return liste;
}

// Pictures of covers already removed, kept for the next ones: a full-screen
// picture is 8 MB, and touching that much fresh memory costs more than the
// darkening itself. As many as a stack of pages can need.
QList<QImage> &reserve()
{
    static QList<QImage> r;
    return r;
}
constexpr int TailleReserve = 6;

QImage imageDeLaReserve(QSize taille)
{
    for (qsizetype i = 0; i < reserve().size(); ++i)
        if (reserve()[i].size() == taille)
            return reserve().takeAt(i);
    return {};
}

// The window as it stands on the screen: the picture its last paint left in
// its backing store, which costs one pass over memory where painting every
// control again costs tens of milliseconds. A window not drawn since it was
// shown (or drawn scaled) is painted into a picture instead.
QImage cliche(QWidget *fenetre)
{
    const QWindow *natif = fenetre->windowHandle();
    QBackingStore *magasin = fenetre->backingStore();
    const auto *f = qobject_cast<const Fenetre *>(fenetre);
    if (f && f->peinteDepuisAffichage() && natif && natif->isExposed() && magasin
        && fenetre->devicePixelRatio() == 1.0) {
        QPaintDevice *support = magasin->paintDevice();
        if (support && support->devType() == QInternal::Image) {
            const auto *image = static_cast<const QImage *>(support);
            if (image->size() == fenetre->size())
                return *image; // shared, not copied: it is only read, at once
        }
    }
    return fenetre->grab().toImage();
}

// Marks a control of the cover as painting every pixel of itself, so that
// showing it paints nothing of the page under it again.
void opaque(QWidget *w)
{
    w->setAttribute(Qt::WA_OpaquePaintEvent);
    w->setAttribute(Qt::WA_NoSystemBackground);
}
} // namespace

void DisableForm(QWidget *fenetre, int pourcentage)
{
    if (fenetre->findChild<QFrame *>(nomCouverture, Qt::FindDirectChildrenOnly))
        return;
    QImage sombre = imageDeLaReserve(fenetre->size());
    assombrir(cliche(fenetre), sombre, pourcentage);
    auto *cadre = new QFrame(fenetre);
    cadre->setObjectName(nomCouverture);
    cadre->setGeometry(fenetre->rect());
    opaque(cadre);
    auto *vue = new QLabel(cadre);
    vue->setGeometry(cadre->rect());
    opaque(vue);
    vue->setPixmap(QPixmap::fromImage(std::move(sombre)));
    cadre->raise();
    cadre->show();
}

void EnableForm(QWidget *fenetre)
{
    auto *cadre = fenetre->findChild<QFrame *>(nomCouverture, Qt::FindDirectChildrenOnly);
    if (!cadre)
        return;
    QImage image;
    if (auto *vue = cadre->findChild<QLabel *>())
        image = vue->pixmap().toImage();
    delete cadre;
    if (!image.isNull() && image.isDetached() && reserve().size() < TailleReserve)
        reserve().append(std::move(image));
}

int ShowModalDisabled(Fenetre *fenetre, int pourcentage)
{
    for (QWidget *w : autresFenetresVisibles(fenetre))
        DisableForm(w, pourcentage);
    const int resultat = fenetre->ShowModal();
    for (QWidget *w : autresFenetresVisibles(fenetre))
        EnableForm(w);
    return resultat;
}
