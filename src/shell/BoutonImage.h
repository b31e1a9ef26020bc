#pragma once

#include <QAbstractButton>
#include <QPixmap>

#include "core/Couleur.h"

// The picture button of every page: a picture and/or a caption on a rounded
// face whose normal and hot (under the mouse) colours the pages set.
class BoutonImage : public QAbstractButton
{
    Q_OBJECT
public:
    explicit BoutonImage(QWidget *parent = nullptr);

    void definirImage(const QPixmap &image);
    // The picture by its file, decoded when it is first painted or measured:
    // building a page that is not shown yet costs no decoding.
    void definirImageDifferee(const QString &chemin);
    // The file of the picture still to decode; empty once decoded.
    QString cheminDiffere() const { return m_cheminImage; }
    QPixmap image() const;
    void definirCouleurs(TCouleur normale, TCouleur chaude);
    TCouleur couleurNormale() const { return m_normale; }
    TCouleur couleurChaude() const { return m_chaude; }
    // The caption's colour (black unless a page changes it).
    void definirCouleurTexte(const QColor &couleur);
    QColor couleurTexte() const { return m_couleurTexte; }

    // The picture's side when there is a caption too (the left unless a
    // layout says otherwise).
    enum class CoteImage { Gauche, Droite };
    void definirCoteImage(CoteImage cote);
    CoteImage coteImage() const { return m_coteImage; }
    // A transparent button shows what lies under it, without face or rim,
    // until the mouse comes over it or it is pressed.
    void definirTransparent(bool transparent);
    bool estTransparent() const { return m_transparent; }

    QSize sizeHint() const override;

    // Every caption keeps this many pixels between its letters and the
    // button's edges: a caption touching the rim reads as cut off.
    static constexpr int MargeLegende = 2;
    // The caption as it is drawn: the button's font, made smaller while the
    // wrapped caption would not fit inside the margin, and the box the
    // drawn letters take.
    QFont policeLegende() const;
    QRectF rectLegende() const;
    // The box the picture is drawn in (empty without a picture).
    QRect rectImage() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QRect zoneImage() const;
    QRect zoneLegende() const;
    void charger() const;

    mutable QPixmap m_image;
    mutable QString m_cheminImage;
    TCouleur m_normale = 0x00F5F5F5;
    TCouleur m_chaude = 0x00FFF5E6;
    bool m_survole = false;
    QColor m_couleurTexte = Qt::black;
    CoteImage m_coteImage = CoteImage::Gauche;
    bool m_transparent = false;
};
