/*
 * Tests the PNG loading helpers: lirePng reads from a path or from bytes, taillePng gives a file's
 * size, pixmapPng returns shared pixmaps, and planifierPixmapPng decodes a picture ahead through
 * TravailAvance under the key "png:" plus the path. Each test builds its picture with damier and
 * png, or reads a resource under LECON_SOURCE_DIR. cleanup stops the workers and empties the
 * pixmap cache, so no test sees another test's pixmaps or pending tasks.
 */
#include "core/Images.h"
#include "core/TravailAvance.h"

#include "TravailCommence.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QTest>

class TestImages : public QObject
{
    Q_OBJECT

private slots:
    void litUnPngSansEnDevinerLeFormat();
    void neLitQueDuPng();
    void pixmapPartagee();
    void pixmapLueEnAvance_data();
    void pixmapLueEnAvance();
    void cleanup();

private:
    static QByteArray png(const QImage &image)
    {
        QByteArray donnees;
        QBuffer tampon(&donnees);
        tampon.open(QIODevice::WriteOnly);
        image.save(&tampon, "PNG");
        return donnees;
    }
    // A 3×2 white picture with a red pixel at (1, 0) and a blue one at (2, 1), so a read that
    // swaps, shifts or flips pixels fails the comparison.
    static QImage damier()
    {
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setPixel(1, 0, qRgb(255, 0, 0));
        image.setPixel(2, 1, qRgb(0, 0, 255));
        return image;
    }
};

// A picture is read by its content, also from a file whose name says nothing
// of its format.
void TestImages::litUnPngSansEnDevinerLeFormat()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("image.dat"));
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(png(damier()));
    f.close();
    QCOMPARE(lirePng(chemin).convertToFormat(QImage::Format_RGB32), damier());
    QCOMPARE(lirePng(png(damier())).convertToFormat(QImage::Format_RGB32), damier());
    QCOMPARE(taillePng(chemin), QSize(3, 2));
}

void TestImages::neLitQueDuPng()
{
    // These bytes are rejected although they begin like a GIF, so lirePng accepts PNG content
    // only. Empty bytes and a missing path also give a null image, and a missing path gives
    // taillePng an invalid size.
    QByteArray gif("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 13);
    QVERIFY(lirePng(gif).isNull());
    QVERIFY(lirePng(QByteArray()).isNull());
    QVERIFY(lirePng(QStringLiteral("/nulle/part.png")).isNull());
    QVERIFY(!taillePng(QStringLiteral("/nulle/part.png")).isValid());
}

// Buttons showing the same picture share it, as QPixmap(path) did.
void TestImages::pixmapPartagee()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("bouton.png"));
    QVERIFY(damier().save(chemin, "PNG"));
    const QPixmap a = pixmapPng(chemin);
    const QPixmap b = pixmapPng(chemin);
    QCOMPARE(a.size(), QSize(3, 2));
    QCOMPARE(a.cacheKey(), b.cacheKey());
    QVERIFY(pixmapPng(dossier.filePath(QStringLiteral("absente.png"))).isNull());
}

void TestImages::cleanup()
{
    // Stopping the workers drops results that were planned but not taken. Clearing the cache keeps
    // a pixmap read in one test from being returned in the next.
    TravailAvance::arreter();
    QPixmapCache::clear();
}

void TestImages::pixmapLueEnAvance_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<bool>("alpha");
    QTest::newRow("transparente") << QStringLiteral("images/retour.png") << true;
    QTest::newRow("opaque") << QStringLiteral("aide/credits/lapin.png") << false;
}

// A picture decoded ahead is the one read when asked for, in the same form.
void TestImages::pixmapLueEnAvance()
{
    QFETCH(QString, fichier);
    QFETCH(bool, alpha);
    const QString chemin = qEnvironmentVariable("LECON_SOURCE_DIR") + QStringLiteral("/resources/") + fichier;
    const QPixmap directe = pixmapPng(chemin);
    QVERIFY(!directe.isNull());
    QCOMPARE(directe.hasAlphaChannel(), alpha);
    // Emptied so the later pixmapPng cannot be served the pixmap just read from the cache.
    QPixmapCache::clear();

    planifierPixmapPng(chemin);
    QVERIFY(toutEstCommence());
    const QPixmap avance = pixmapPng(chemin);
    // Nothing is left to take under "png:" plus the path, which shows the pixmapPng call above
    // took the result planned ahead.
    QVERIFY(!TravailAvance::prendre(QStringLiteral("png:") + chemin));

    QCOMPARE(avance.size(), directe.size());
    QCOMPARE(avance.hasAlphaChannel(), alpha);
    QCOMPARE(avance.toImage().convertToFormat(QImage::Format_ARGB32),
             directe.toImage().convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(TestImages)
#include "tst_images.moc"
