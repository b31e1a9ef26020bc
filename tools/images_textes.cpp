// Makes the two pictures of the whiteboard recommendations from the program's
// own widgets, so that they always show what the pupils see: the toolbar
// `PanelTni` with a caption for each group, and the button `btnEdit`. Writes
// them into the carried RTF document of the recommendations.
//
//   images_textes <racine du dépôt>
//
// Reads tools/modeles/TFRecommandationsTNI.rtf, whose two pictures are
// markers, and writes resources/textes_riches/TFRecommandationsTNI.rtf.

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFrame>
#include <QPainter>

#include <cstdio>

#include "reading/TFPageTexte1.h"
#include "shell/Application.h"
#include "shell/Services.h"
#include "whiteboard/OutilsTNI.h"

namespace {

// The sizes of the pictures as the document carries them.
constexpr QSize TailleBarre(800, 292);
constexpr QSize TailleEdit(72, 83);
constexpr qreal Echelle = 1.6;
constexpr QPoint OrigineBarre(41, 112);

struct Legende
{
    const char *texte;
    int centreDansBarre; // x of the group's centre in PanelTni
    bool dessus;
};

// The toolbar's groups (their places in PanelTni), captioned alternately above
// and below so the captions never overlap.
constexpr Legende Legendes[] = {
    {"couleurs du surligneur", 50, true},
    {"couleurs du stylo", 167, false},
    {"largeur du trait", 290, true},
    {"gomme", 385, false},
    {"tout effacer", 429, true},
};

QImage barreLegendee(const QImage &barre)
{
    QImage image(TailleBarre, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize taille = (QSizeF(barre.size()) * Echelle).toSize();
    const QRect place(OrigineBarre, taille);
    p.drawImage(place, barre);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    p.drawRect(place.adjusted(-1, -1, 0, 0));
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(15);
    p.setFont(police);
    for (const Legende &l : Legendes) {
        const int x = OrigineBarre.x() + qRound(l.centreDansBarre * Echelle);
        const int bord = l.dessus ? place.top() - 4 : place.bottom() + 4;
        const int bout = l.dessus ? place.top() - 44 : place.bottom() + 44;
        p.drawLine(x, bord, x, bout);
        const QString texte = QString::fromUtf8(l.texte);
        const QRect cadre(x - 110, l.dessus ? bout - 24 : bout + 4, 220, 20);
        p.drawText(cadre, Qt::AlignHCenter | Qt::AlignVCenter, texte);
    }
    return image;
}

QByteArray enPngHex(const QImage &image)
{
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&tampon, "PNG");
    // Lines of 128 hex digits, as word processors write pictures.
    const QByteArray hex = png.toHex();
    QByteArray lignes;
    for (qsizetype i = 0; i < hex.size(); i += 128)
        lignes += hex.mid(i, 128) + "\r\n";
    return lignes;
}

int echec(const char *message)
{
    std::fprintf(stderr, "images_textes: %s\n", message);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2)
        return echec("usage: images_textes <racine du dépôt>");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    preparerApplication(application);
    const QString racine = QString::fromLocal8Bit(argv[1]);

    // A text page as the lesson builds it, with its toolbar open.
    Services services;
    TFPageTexte1 page(services);
    page.FormCreate();
    page.show();
    page.outilsTNI()->ReinitialiserOutilsTNI();
    page.outilsTNI()->btnEditClick();
    QApplication::processEvents();
    auto *edit = page.findChild<QAbstractButton *>(QStringLiteral("btnEdit"));
    if (!edit)
        return echec("btnEdit absent");
    const QImage barre = page.outilsTNI()->panelTni()->grab().toImage();
    const QImage bouton = edit->grab().toImage().scaled(TailleEdit, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QFile modele(racine + QStringLiteral("/tools/modeles/TFRecommandationsTNI.rtf"));
    if (!modele.open(QIODevice::ReadOnly))
        return echec("modèle illisible");
    QByteArray rtf = modele.readAll();
    if (!rtf.contains("@IMAGE_BARRE@") || !rtf.contains("@IMAGE_BTNEDIT@"))
        return echec("marques d'image absentes du modèle");
    rtf.replace("@IMAGE_BARRE@", enPngHex(barreLegendee(barre)));
    rtf.replace("@IMAGE_BTNEDIT@", enPngHex(bouton));

    QFile sortie(racine + QStringLiteral("/resources/textes_riches/TFRecommandationsTNI.rtf"));
    if (!sortie.open(QIODevice::WriteOnly) || sortie.write(rtf) != rtf.size())
        return echec("écriture impossible");
    return 0;
}
