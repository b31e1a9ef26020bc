/*
 * Loads the program's PNG pictures with the reader's format fixed, and works with TravailAvance so
 * that a pixmap can be decoded ahead on a worker thread. planifierPixmapPng queues a decode under
 * "png:" plus the path. pixmapPng always takes that queued result first, then looks in the pixmap
 * cache by path, and falls back to the queued image or a fresh read. Only non-null pixmaps enter
 * the cache.
 */
#include "core/Images.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPixmapCache>

#include "core/TravailAvance.h"

namespace {
QImageReader &enPng(QImageReader &lecteur)
{
    lecteur.setFormat(QByteArrayLiteral("png"));
    lecteur.setAutoDetectImageFormat(false);
    return lecteur;
}
} // namespace

QImage lirePng(const QString &chemin)
{
    QImageReader lecteur(chemin);
    return enPng(lecteur).read();
}

QImage lirePng(const QByteArray &donnees)
{
    QBuffer tampon;
    tampon.setData(donnees);
    // The buffer must be open for reading before the reader pulls bytes from it.
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon);
    return enPng(lecteur).read();
}

namespace {
QString cleAvance(const QString &chemin)
{
    // The prefix keeps picture keys apart from other work planned in the same TravailAvance key
    // space.
    return QStringLiteral("png:") + chemin;
}

// The formats a pixmap keeps on a raster screen, so that making it from the
// picture copies nothing.
QImage commePixmap(QImage image)
{
    if (image.isNull())
        return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}
} // namespace

void planifierPixmapPng(const QString &chemin, TravailAvance::Rang rang)
{
    TravailAvance::planifier(
        cleAvance(chemin), [chemin] { return std::make_shared<QImage>(commePixmap(lirePng(chemin))); }, rang);
}

QPixmap pixmapPng(const QString &chemin)
{
    // Taken however the picture comes, so that none read ahead stays behind.
    const auto avance = TravailAvance::prendre<QImage>(cleAvance(chemin));
    QPixmap image;
    if (!QPixmapCache::find(chemin, &image)) {
        // Once prendre has erased its entry, the taken result belongs to this call, so its image
        // is moved rather than copied.
        image = QPixmap::fromImage(avance ? std::move(*avance) : lirePng(chemin));
        // A failed read is not cached, so a later call tries the file again.
        if (!image.isNull())
            QPixmapCache::insert(chemin, image);
    }
    return image;
}

QSize taillePng(const QString &chemin)
{
    QImageReader lecteur(chemin);
    return enPng(lecteur).size();
}
