/*
 * Paints the picture button and measures its picture and caption boxes. A picture given by its
 * file stays undecoded in m_cheminImage until charger() runs; image(), rectImage(), sizeHint() and
 * paintEvent call it first, so the mutable members change even inside const methods. zoneImage
 * places the picture, shrunk when larger than the button, and zoneLegende takes the room left
 * beside it inside the margin. policeLegende shrinks the font to that room, and paintEvent draws
 * the face, the rim, the picture and then the caption.
 */
#include "shell/BoutonImage.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "core/Ajustement.h"
#include "core/Images.h"
#include "core/Polices.h"

BoutonImage::BoutonImage(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void BoutonImage::definirImage(const QPixmap &image)
{
    // Dropping a pending file keeps a later charger() from replacing this picture with the file's.
    m_cheminImage.clear();
    m_image = image;
    update();
}

void BoutonImage::definirImageDifferee(const QString &chemin)
{
    // The old picture goes at once so nothing stale is drawn; charger() decodes the file when it
    // is first needed.
    m_image = QPixmap();
    m_cheminImage = chemin;
    update();
}

void BoutonImage::charger() const
{
    if (m_cheminImage.isEmpty())
        return;
    m_image = pixmapPng(m_cheminImage);
    // Cleared whatever pixmapPng returned, so the file is read at most once, even when the result
    // is a null picture.
    m_cheminImage.clear();
}

QPixmap BoutonImage::image() const
{
    charger();
    return m_image;
}

void BoutonImage::definirCouleurs(TCouleur normale, TCouleur chaude)
{
    m_normale = normale;
    m_chaude = chaude;
    update();
}

void BoutonImage::definirCoteImage(CoteImage cote)
{
    m_coteImage = cote;
    update();
}

void BoutonImage::definirTransparent(bool transparent)
{
    m_transparent = transparent;
    update();
}

QRect BoutonImage::rectImage() const
{
    charger();
    return zoneImage();
}

QSize BoutonImage::sizeHint() const
{
    charger();
    // Without a picture the hint is 75 by 40; with one it is the picture's own size, and the
    // caption is not counted.
    return m_image.isNull() ? QSize(75, 40) : m_image.size();
}

void BoutonImage::enterEvent(QEnterEvent *event)
{
    m_survole = true;
    update();
    QAbstractButton::enterEvent(event);
}

void BoutonImage::leaveEvent(QEvent *event)
{
    m_survole = false;
    update();
    QAbstractButton::leaveEvent(event);
}

QRect BoutonImage::zoneImage() const
{
    if (m_image.isNull())
        return {};
    QSize taille = m_image.size();
    // Only shrinks: a 100x50 picture in a 60x60 button becomes 60x30, while a smaller picture
    // keeps its size.
    if (taille.width() > width() || taille.height() > height())
        taille.scale(size(), Qt::KeepAspectRatio);
    QRect zone(QPoint(0, 0), taille);
    // Centres the picture vertically: a 30-pixel picture in a 40-pixel button gets 5. With a
    // caption, the picture also sits 3 pixels in from its side.
    const int haut = (height() - taille.height()) / 2;
    if (text().isEmpty())
        zone.moveCenter(rect().center());
    else if (m_coteImage == CoteImage::Droite)
        zone.moveTopRight(QPoint(width() - 1 - 3, haut));
    else
        zone.moveTopLeft(QPoint(3, haut));
    return zone;
}

QRect BoutonImage::zoneLegende() const
{
    // The button less MargeLegende on every side, and one pixel more on the left and right: a
    // 75x40 button gives columns 3 to 71 and rows 2 to 37.
    QRect zone = rect().adjusted(MargeLegende + 1, MargeLegende, -(MargeLegende + 1), -MargeLegende);
    if (m_image.isNull())
        return zone;
    // Beside a picture, the caption stops 3 pixels short of it, on the side away from the picture.
    if (m_coteImage == CoteImage::Droite)
        zone.setRight(zoneImage().left() - 3);
    else
        zone.setLeft(zoneImage().right() + 3);
    return zone;
}

namespace {
constexpr int k_drapeauxLegende = Qt::AlignCenter | Qt::TextWordWrap;
constexpr int k_pixelsMin = 6;
} // namespace

QFont BoutonImage::policeLegende() const
{
    // The layouts were drawn for a narrower font than the one that stands in
    // for it here: shrink the caption until it fits, as a whole.
    return policeQuiTient(sansLigatures(font()), text(), QRectF(zoneLegende()).size(), Lignes::CoupeesAuxMots,
                          k_pixelsMin);
}

QRectF BoutonImage::rectLegende() const
{
    if (text().isEmpty())
        return {};
    const QRectF zone = zoneLegende();
    // Uses the same flags as paintEvent, so the box returned is the one the drawn letters take.
    return QFontMetricsF(policeLegende()).boundingRect(zone, k_drapeauxLegende, text());
}

void BoutonImage::paintEvent(QPaintEvent *)
{
    charger();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in, so the antialiased one-pixel rim lands on whole pixels instead of being
    // split across the edge.
    const QRectF cadre = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fond = versQColor(m_survole ? m_chaude : m_normale);
    // darker(112) divides the face's brightness by 1.12: a value of 245 becomes about 219.
    if (isDown())
        fond = fond.darker(112);
    QPainterPath forme;
    forme.addRoundedRect(cadre, 4, 4);
    // A transparent button fills its face only while hovered or pressed, and never draws its rim.
    if (!m_transparent || m_survole || isDown())
        p.fillPath(forme, fond);
    if (!m_transparent) {
        p.setPen(QColor(170, 170, 170));
        p.drawPath(forme);
    }

    if (!m_image.isNull())
        p.drawPixmap(zoneImage(), m_image);
    if (!text().isEmpty()) {
        p.setPen(isEnabled() ? m_couleurTexte : QColor(Qt::gray));
        p.setFont(policeLegende());
        p.drawText(QRectF(zoneLegende()), k_drapeauxLegende, text());
    }
}

void BoutonImage::definirCouleurTexte(const QColor &couleur)
{
    m_couleurTexte = couleur;
    update();
}
