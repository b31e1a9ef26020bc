#include "shell/BoutonImage.h"

#include <QPainter>
#include <QPainterPath>

BoutonImage::BoutonImage(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void BoutonImage::definirImage(const QPixmap &image)
{
    m_cheminImage.clear();
    m_image = image;
    update();
}

void BoutonImage::definirImageDifferee(const QString &chemin)
{
    m_image = QPixmap();
    m_cheminImage = chemin;
    update();
}

void BoutonImage::charger() const
{
    if (m_cheminImage.isEmpty())
        return;
    m_image = QPixmap(m_cheminImage);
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

QSize BoutonImage::sizeHint() const
{
    charger();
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

void BoutonImage::paintEvent(QPaintEvent *)
{
    charger();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF cadre = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fond = versQColor(m_survole ? m_chaude : m_normale);
    if (isDown())
        fond = fond.darker(112);
    QPainterPath forme;
    forme.addRoundedRect(cadre, 4, 4);
    p.fillPath(forme, fond);
    p.setPen(QColor(170, 170, 170));
    p.drawPath(forme);

    QRect zoneTexte = rect().adjusted(3, 2, -3, -2);
    if (!m_image.isNull()) {
        QSize taille = m_image.size();
        if (taille.width() > width() || taille.height() > height())
            taille.scale(size(), Qt::KeepAspectRatio);
        QRect zoneImage(QPoint(0, 0), taille);
        if (text().isEmpty()) {
            zoneImage.moveCenter(rect().center());
        } else {
            zoneImage.moveTopLeft(QPoint(3, (height() - taille.height()) / 2));
            zoneTexte.setLeft(zoneImage.right() + 3);
        }
        p.drawPixmap(zoneImage, m_image);
    }
    if (!text().isEmpty()) {
        p.setPen(isEnabled() ? m_couleurTexte : QColor(Qt::gray));
        p.setFont(font());
        p.drawText(zoneTexte, Qt::AlignCenter | Qt::TextWordWrap, text());
    }
}

void BoutonImage::definirCouleurTexte(const QColor &couleur)
{
    m_couleurTexte = couleur;
    update();
}
