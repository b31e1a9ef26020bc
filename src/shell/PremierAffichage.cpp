#include "shell/PremierAffichage.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>

#include "core/Images.h"
#include "core/TravailAvance.h"
#include "shell/BoutonImage.h"
#include "shell/ImageDifferee.h"

#include <sys/mman.h>
#include <unistd.h>

namespace {

QString cleSurface(const QWidget *fenetre)
{
    return QStringLiteral("surface:") + fenetre->objectName();
}

// Whether the control appears when the window is shown: none of it and its
// parents up to the window was hidden on purpose (a child never shown nor
// hidden comes with its parent).
bool montreAvec(const QWidget *controle, const QWidget *fenetre)
{
    for (const QWidget *w = controle; w && w != fenetre; w = w->parentWidget())
        if (w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            return false;
    return true;
}

void planifierImages(QWidget *fenetre)
{
    for (auto *b : fenetre->findChildren<BoutonImage *>())
        if (montreAvec(b, fenetre) && !b->cheminDiffere().isEmpty())
            planifierPixmapPng(b->cheminDiffere(), TravailAvance::Rang::EnTete);
    for (auto *i : fenetre->findChildren<ImageDifferee *>())
        if (montreAvec(i, fenetre) && !i->cheminDiffere().isEmpty())
            planifierPixmapPng(i->cheminDiffere(), TravailAvance::Rang::EnTete);
}

void planifierSurface(QWidget *fenetre)
{
    // The window's native side and its backing store are made now rather
    // than at the first show; the store keeps this size, the page's final one.
    fenetre->winId();
    QBackingStore *store = fenetre->backingStore();
    if (!store)
        return;
    store->resize(fenetre->size());
    QPaintDevice *surface = store->paintDevice();
    if (!surface || surface->devType() != QInternal::Image)
        return;
    const auto *image = static_cast<const QImage *>(surface);
    const long page = sysconf(_SC_PAGESIZE);
    if (image->isNull() || page <= 0)
        return;
    const auto debut = reinterpret_cast<quintptr>(image->constBits()) & ~quintptr(page - 1);
    const auto fin = reinterpret_cast<quintptr>(image->constBits()) + quintptr(image->sizeInBytes());
#ifdef MADV_POPULATE_WRITE
    // The system maps the pages ahead, as the first writes would. Should the
    // store go in the meantime, the call fails instead of touching freed
    // memory; a system without it simply leaves the work to the paint.
    TravailAvance::planifier(cleSurface(fenetre), [debut, fin]() -> TravailAvance::Resultat {
        madvise(reinterpret_cast<void *>(debut), fin - debut, MADV_POPULATE_WRITE);
        return {};
    }, TravailAvance::Rang::EnTete);
#else
    Q_UNUSED(debut);
    Q_UNUSED(fin);
#endif
}

} // namespace

void PremierAffichage::preparer(QWidget *fenetre)
{
    // Ahead of the other windows' work: the surface first, the biggest.
    if (!fenetre)
        return;
    planifierImages(fenetre);
    planifierSurface(fenetre);
}

void PremierAffichage::attendre(QWidget *fenetre)
{
    if (fenetre)
        TravailAvance::prendre(cleSurface(fenetre));
}
