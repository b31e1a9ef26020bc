// Draws the pictures of the dictation pages.
//
//   generer_images_dictees <racine du dépôt>
//
// Writes resources/dictation/*.png and resources/dictation.qrc, which puts
// them under ":/images/dictation/": the first dictation's sentence in French
// school handwriting, the ruled paper of the handwritten dictation, the
// loudspeaker and the tick. The two faces of the correction go to
// resources/visages/ and resources/visages.qrc (":/images/visages/"), which
// the shell carries: the keyboard dictation's help shows them too, and the
// help may not reach into the dictation's resources. Everything is drawn
// from code, with no randomness and no dates, so that two runs give the same
// files. Needs the French school cursive font (package fonts-ecolier-court).

#include "core/Couleur.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <array>
#include <cstdio>
#include <functional>

namespace {

const QString kEcolier = QStringLiteral("Ecolier_court");
const QString kPhraseDictee1 = QStringLiteral("Sur son coussin, le chat Minus ronronne.");

// Ruled paper: two-pixel lines every 104 rows, three thin lines between two.
constexpr TCouleur kBleuFort = 0x00FF3304;
constexpr TCouleur kBleuClair = 0x00E0B300;
constexpr TCouleur kBlanc = 0x00FFFFFF;
constexpr std::array<int, 6> kLignesFortes{6, 7, 110, 111, 214, 215};
constexpr std::array<int, 6> kLignesFines{33, 59, 85, 137, 163, 189};

const QColor kTrait(0x20, 0x20, 0x28);
const QColor kJaune(0xff, 0xd8, 0x2a);
const QColor kJauneOmbre(0xf0, 0xa8, 0x10);

QString racine;
QStringList ecrits; // paths relative to resources/, for the .qrc files

using Dessin = std::function<void(QPainter &)>;

void echouer(const QString &message)
{
    std::fprintf(stderr, "generer_images_dictees: %s\n", qPrintable(message));
    std::exit(1);
}

// `dossier`: under resources/, and the name of its .qrc.
void enregistrer(const QImage &im, const QString &nom, const QString &dossier = QStringLiteral("dictation"))
{
    const QString relatif = dossier + QLatin1Char('/') + nom;
    const QString chemin = racine + QStringLiteral("/resources/") + relatif;
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    if (!im.save(chemin, "PNG"))
        echouer(QStringLiteral("écriture impossible de ") + chemin);
    ecrits << relatif;
}

// The pictures written under resources/<dossier>/, listed in <dossier>.qrc.
void ecrireQrc(const QString &dossier)
{
    ecrits.sort();
    const QString nom = dossier + QStringLiteral(".qrc");
    QFile f(racine + QStringLiteral("/resources/") + nom);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        echouer(QStringLiteral("écriture impossible de ") + nom);
    QTextStream o(&f);
    // Under ":/images/<dossier>/", where the page layouts look for pictures.
    o << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/images\">\n";
    for (const QString &e : std::as_const(ecrits))
        if (e.startsWith(dossier + QLatin1Char('/')))
            o << "    <file alias=\"" << e << "\">" << e << "</file>\n";
    o << "</qresource>\n</RCC>\n";
}

QPen stylo(QColor c, qreal largeur)
{
    QPen pen(c, largeur);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// A transparent picture drawn with antialiasing, saved as straight ARGB.
void dessiner(const QString &nom, int l, int h, const Dessin &d, const QString &dossier = QStringLiteral("dictation"))
{
    QImage im(l, h, QImage::Format_ARGB32_Premultiplied);
    im.fill(Qt::transparent);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);
    d(p);
    p.end();
    enregistrer(im.convertToFormat(QImage::Format_ARGB32), nom, dossier);
}

// The first dictation's sentence on one line in joined-up school handwriting,
// black on transparent. The glyph outlines are measured as drawn and scaled
// to fill the picture; the font has no substitution table, so nothing is
// ever joined into a ligature, and its kerning keeps the letters linked.
void phraseCursive()
{
    constexpr int l = 940, h = 87, marge = 3;
    QFont f(kEcolier);
    f.setPixelSize(100);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    if (QFontInfo(f).family() != kEcolier)
        echouer(QStringLiteral("police %1 absente (paquet fonts-ecolier-court)").arg(kEcolier));

    QPainterPath chemin;
    chemin.addText(0, 0, f, kPhraseDictee1);
    const QRectF boite = chemin.boundingRect();
    const qreal echelle = qMin((l - 2 * marge) / boite.width(), (h - 2 * marge) / boite.height());

    dessiner(QStringLiteral("dictee1.png"), l, h, [&](QPainter &p) {
        p.translate((l - boite.width() * echelle) / 2, (h - boite.height() * echelle) / 2);
        p.scale(echelle, echelle);
        p.translate(-boite.topLeft());
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPath(chemin);
    });
}

// One tile of the ruled paper, 8 bits per pixel with a three-colour palette;
// drawn row by row so that every line falls on its exact pixel row.
void papierSeyes()
{
    constexpr int l = 150, h = 221;
    QImage im(l, h, QImage::Format_Indexed8);
    im.setColorTable({versQColor(kBlanc).rgb(), versQColor(kBleuFort).rgb(),
                      versQColor(kBleuClair).rgb()});
    im.fill(0);
    auto ligne = [&](int y, uchar indice) {
        for (int x = 0; x < l; ++x)
            im.setPixel(x, y, indice);
    };
    for (int y : kLignesFortes)
        ligne(y, 1);
    for (int y : kLignesFines)
        ligne(y, 2);
    enregistrer(im, QStringLiteral("seyes.png"));
}

// A yellow face, 128 x 128; the mouth is a smile or its mirror.
void visage(const QString &nom, bool rieur)
{
    dessiner(nom, 128, 128, [rieur](QPainter &p) {
        QRadialGradient degrade(QPointF(50, 44), 70);
        degrade.setColorAt(0, kJaune.lighter(115));
        degrade.setColorAt(0.7, kJaune);
        degrade.setColorAt(1, kJauneOmbre);
        p.setPen(stylo(kTrait, 4));
        p.setBrush(degrade);
        p.drawEllipse(QRectF(4, 4, 120, 120));

        p.setPen(Qt::NoPen);
        p.setBrush(kTrait);
        if (rieur) {
            // closed, creased eyes of a laugh
            p.setPen(stylo(kTrait, 5));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(34, 40, 20, 16), 20 * 16, 140 * 16);
            p.drawArc(QRectF(74, 40, 20, 16), 20 * 16, 140 * 16);
            // open mouth with the tongue
            QPainterPath bouche;
            bouche.moveTo(30, 70);
            bouche.cubicTo(36, 112, 92, 112, 98, 70);
            bouche.closeSubpath();
            p.setPen(stylo(kTrait, 4));
            p.setBrush(QColor(0x8a, 0x1c, 0x1c));
            p.drawPath(bouche);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xf2, 0x6d, 0x7d));
            p.drawEllipse(QRectF(48, 86, 32, 16));
        } else {
            p.drawEllipse(QRectF(38, 42, 12, 16));
            p.drawEllipse(QRectF(78, 42, 12, 16));
            // raised inner brows
            p.setPen(stylo(kTrait, 4));
            p.drawLine(QPointF(32, 38), QPointF(50, 31));
            p.drawLine(QPointF(96, 38), QPointF(78, 31));
            // turned-down mouth
            QPainterPath bouche;
            bouche.moveTo(38, 96);
            bouche.cubicTo(50, 76, 78, 76, 90, 96);
            p.setBrush(Qt::NoBrush);
            p.setPen(stylo(kTrait, 5));
            p.drawPath(bouche);
            // a tear
            QPainterPath larme;
            larme.moveTo(90, 60);
            larme.cubicTo(84, 72, 84, 78, 90, 78);
            larme.cubicTo(96, 78, 96, 72, 90, 60);
            p.setPen(stylo(QColor(0x1f, 0x6f, 0xd2), 1.5));
            p.setBrush(QColor(0x7c, 0xc4, 0xff));
            p.drawPath(larme);
        }
    }, QStringLiteral("visages"));
}

// The loudspeaker of the listening buttons, 32 x 32.
void hautParleur()
{
    dessiner(QStringLiteral("hautparleur.png"), 32, 32, [](QPainter &p) {
        p.setPen(stylo(kTrait, 1.6));
        p.setBrush(QColor(0x4a, 0x5a, 0x78));
        p.drawPolygon(QPolygonF({QPointF(3, 12), QPointF(9, 12), QPointF(17, 5), QPointF(17, 27),
                                 QPointF(9, 20), QPointF(3, 20)}));
        p.setBrush(Qt::NoBrush);
        p.setPen(stylo(QColor(0x1f, 0x4f, 0xd2), 2.2));
        p.drawArc(QRectF(13, 10, 10, 12), -50 * 16, 100 * 16);
        p.drawArc(QRectF(12, 6, 16, 20), -50 * 16, 100 * 16);
        p.drawArc(QRectF(11, 2, 22, 28), -50 * 16, 100 * 16);
    });
}

// The green tick of "valider", 32 x 32.
void coche()
{
    dessiner(QStringLiteral("valider.png"), 32, 32, [](QPainter &p) {
        QPainterPath trait;
        trait.moveTo(4, 17);
        trait.lineTo(12, 26);
        trait.lineTo(28, 6);
        p.setBrush(Qt::NoBrush);
        p.setPen(stylo(kTrait, 7));
        p.drawPath(trait);
        p.setPen(stylo(QColor(0x2e, 0xa8, 0x3a), 4.5));
        p.drawPath(trait);
    });
}

} // namespace

int main(int argc, char **argv)
{
    // Drawing only: no display needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc != 2) {
        std::fprintf(stderr, "usage: generer_images_dictees <racine du dépôt>\n");
        return 2;
    }
    racine = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();

    phraseCursive();
    papierSeyes();
    visage(QStringLiteral("gagne.png"), true);
    visage(QStringLiteral("perdu.png"), false);
    hautParleur();
    coche();
    ecrireQrc(QStringLiteral("dictation"));
    ecrireQrc(QStringLiteral("visages"));

    std::printf("%lld fichiers écrits dans %s/resources/dictation et visages\n",
                static_cast<long long>(ecrits.size()), qPrintable(racine));
    return 0;
}
