#include "shell/PremierAffichage.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>

#include "core/Images.h"
#include "core/TravailAvance.h"
#include "shell/BoutonImage.h"
#include "shell/ImageDifferee.h"

#include <algorithm>
#include <atomic>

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
    const auto premier = reinterpret_cast<quintptr>(image->constBits());
    const auto debut = premier & ~quintptr(page - 1);
    const auto fin = premier + quintptr(image->sizeInBytes());
    // The system maps the pages ahead, as the first writes would; then each
    // page is written once from this process, which a virtual machine may
    // still need before the page is cheap to use (the first paint otherwise
    // pays it, about 10 ms for a full screen). Each write adds nothing to a
    // word, atomically, so no picture is changed. The store stays until the
    // window is shown or destroyed, and both wait for this task first
    // (attendre, TravailAvance::arreter); a store already gone would make the
    // mapping call fail, and nothing would be written.
    TravailAvance::planifier(cleSurface(fenetre), [premier, debut, fin, page]() -> TravailAvance::Resultat {
#ifdef MADV_POPULATE_WRITE
        if (madvise(reinterpret_cast<void *>(debut), fin - debut, MADV_POPULATE_WRITE) != 0)
            return {};
#endif
        for (quintptr adresse = debut; adresse < fin; adresse += quintptr(page))
            std::atomic_ref(*reinterpret_cast<int *>(std::max(adresse, premier))).fetch_add(0, std::memory_order_relaxed);
        return {};
    }, TravailAvance::Rang::EnTete);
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
