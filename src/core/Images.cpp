#include "core/Images.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPixmapCache>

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
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon);
    return enPng(lecteur).read();
}

QPixmap pixmapPng(const QString &chemin)
{
    QPixmap image;
    if (!QPixmapCache::find(chemin, &image)) {
        image = QPixmap::fromImage(lirePng(chemin));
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
