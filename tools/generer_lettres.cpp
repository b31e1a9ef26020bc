// The six letter pictures and the start disc of the letter-writing pages.
//
// The letter is the set of pixels within a fixed distance of the tracing path
// (the polyline through the path dots' centres, broken at a pen lift), so
// every path dot lies on the letter by construction; the model shows that
// set's one-pixel border in black, the finished letter the whole set. The
// pictures are 8-bit palette images, drawn pixel by pixel: no antialiasing,
// no fonts, the same bytes at every run.

#include "generer_lettres.h"

#include "core/writing/TracesLettres.h"
#include "core/Couleur.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QVector>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kHauteur = 442;
constexpr int kLargeurModele = 301;
constexpr int kLargeurEntrainement = 600;

constexpr TCouleur kBlanc = 0x00FFFFFF;
constexpr TCouleur kBlancCasse = 0x00FEFEFE; // paper of the lower-case d's model and sheet
constexpr TCouleur kBleuFonce = 0x00FF3304;
constexpr TCouleur kBleuClair = 0x00E0B300;
constexpr TCouleur kNoir = 0x00000000;
constexpr TCouleur kRougeRond = 0x000026FF;

constexpr std::array<int, 9> kLignesFoncees{6, 7, 8, 220, 221, 222, 433, 434, 435};
constexpr std::array<int, 6> kLignesClaires{59, 113, 166, 272, 326, 379};

// Palette indices of the 8-bit pictures.
enum Encre : uchar { Papier = 0, Noir = 1, Fonce = 2, Clair = 3 };

struct Forme
{
    const LettreTrace *lettre;
    // Half-width of the letter at path dot k: what the box of its outline
    // leaves room for around the path (6 pixels beside the capital D's path,
    // 5 beside the d's), thinner where the path turns too tightly for that.
    double (*rayon)(int k);
    const char *fichier; // base name under resources/writing/
};

// The capital D's foot loop (dots 23 to 32) runs round a space only 15
// pixels high: at the full width its hole would close to a slit. The stroke
// thins into the loop over three dots and widens again after it, as a pen
// drawing a small loop does.
double rayonDMajuscule(int k)
{
    constexpr double kPlein = 6.5;
    constexpr double kBoucle = 3.5;
    constexpr int kDebutBoucle = 23;
    constexpr int kFinBoucle = 32;
    constexpr int kRampe = 3;
    const int ecart = std::min(kRampe, std::max({0, kDebutBoucle - k, k - kFinBoucle}));
    return kBoucle + (kPlein - kBoucle) * ecart / kRampe;
}

double rayonDMinuscule(int) { return 5.5; }

const std::array<Forme, 2> kFormes{{
    {&lettreDMajuscule(), &rayonDMajuscule, "majuscule"},
    {&lettreDMinuscule(), &rayonDMinuscule, "minuscule"},
}};

QString racineDepot;
QStringList ecrits; // written files, for the summary

QRgb rgb(TCouleur c) { return versQColor(c).rgb(); }

// A stretch of the pen's path: from centre a to centre b, its half-width
// going from ra to rb.
struct Segment
{
    QPointF a, b;
    double ra, rb;
};

// Whether p lies under the stroke: within the half-width that the stroke has
// at the point of the segment nearest to p.
bool sousLeTrait(QPointF p, const Segment &s)
{
    const QPointF ab = s.b - s.a;
    const double l2 = QPointF::dotProduct(ab, ab);
    double t = l2 > 0 ? QPointF::dotProduct(p - s.a, ab) / l2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF d = p - (s.a + t * ab);
    return std::hypot(d.x(), d.y()) <= s.ra + t * (s.rb - s.ra);
}

// The segments the pen inks: consecutive centres, none after a pen lift.
QList<Segment> segments(const Forme &forme)
{
    const LettreTrace &lettre = *forme.lettre;
    QList<Segment> s;
    const int n = static_cast<int>(lettre.points.size());
    for (int k = 1; k < n; ++k) {
        if (pointNumero(lettre, k)->leveCrayon())
            continue;
        s.append({centreSurModele(lettre, k), centreSurModele(lettre, k + 1), forme.rayon(k), forme.rayon(k + 1)});
    }
    return s;
}

// true for the pixels of the letter, row by row over the model's size.
QVector<bool> masqueLettre(const Forme &forme)
{
    const auto segs = segments(forme);
    QVector<bool> masque(kLargeurModele * kHauteur, false);
    for (int y = 0; y < kHauteur; ++y)
        for (int x = 0; x < kLargeurModele; ++x)
            for (const Segment &s : segs)
                if (sousLeTrait(QPointF(x, y), s)) {
                    masque[y * kLargeurModele + x] = true;
                    break;
                }
    return masque;
}

bool dansMasque(const QVector<bool> &m, int x, int y)
{
    return x >= 0 && y >= 0 && x < kLargeurModele && y < kHauteur && m[y * kLargeurModele + x];
}

QImage papier(int largeur, TCouleur fond)
{
    QImage im(largeur, kHauteur, QImage::Format_Indexed8);
    im.setColorTable({rgb(fond), rgb(kNoir), rgb(kBleuFonce), rgb(kBleuClair)});
    im.fill(Papier);
    for (int y : kLignesFoncees)
        for (int x = 0; x < largeur; ++x)
            im.setPixel(x, y, Fonce);
    for (int y : kLignesClaires)
        for (int x = 0; x < largeur; ++x)
            im.setPixel(x, y, Clair);
    return im;
}

// The letter's border (pixels of the letter beside one that is not) or,
// filled, all of it.
void poserLettre(QImage &im, const QVector<bool> &masque, bool remplie)
{
    for (int y = 0; y < kHauteur; ++y)
        for (int x = 0; x < kLargeurModele; ++x) {
            if (!dansMasque(masque, x, y))
                continue;
            const bool bord = !dansMasque(masque, x - 1, y) || !dansMasque(masque, x + 1, y)
                || !dansMasque(masque, x, y - 1) || !dansMasque(masque, x, y + 1);
            if (remplie || bord)
                im.setPixel(x, y, Noir);
        }
}

QString chemin(const QString &nom)
{
    return racineDepot + QStringLiteral("/resources/writing/") + nom;
}

bool ecrire(const QImage &im, const QString &nom)
{
    if (!im.save(chemin(nom), "PNG")) {
        std::fprintf(stderr, "generer_lettres: %s non écrit\n", qPrintable(chemin(nom)));
        return false;
    }
    ecrits << QStringLiteral("writing/") + nom;
    return true;
}

QImage rond()
{
    // A red disc, lit from the top left, with a darker rim; transparent corners.
    QImage im(15, 15, QImage::Format_ARGB32);
    im.fill(Qt::transparent);
    const QColor base = versQColor(kRougeRond);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) {
            const double d = std::hypot(x - 7.0, y - 7.0);
            if (d > 7.3)
                continue;
            QColor c = base;
            if (std::hypot(x - 5.0, y - 5.0) < 1.6)
                c = base.lighter(150);
            else if (d > 6.3)
                c = base.darker(130);
            im.setPixel(x, y, c.rgba());
        }
    return im;
}

// ---------------------------------------------------------------- checks

int erreurs = 0;

void echec(const QString &quoi)
{
    std::fprintf(stderr, "generer_lettres: %s\n", qPrintable(quoi));
    ++erreurs;
}

QImage relire(const QString &nom)
{
    QImage im(chemin(nom));
    if (im.isNull())
        echec(nom + QStringLiteral(" illisible"));
    return im;
}

// Outside the letter's box every pixel is paper or the rule of its row.
void verifierPapier(const QImage &im, const QString &nom, TCouleur fond, QRect cadre, int largeur)
{
    if (im.size() != QSize(largeur, kHauteur))
        return echec(nom + QStringLiteral(": taille"));
    if (im.format() != QImage::Format_Indexed8 || im.colorCount() > 256)
        echec(nom + QStringLiteral(": pas en 256 couleurs"));
    for (int y = 0; y < kHauteur; ++y) {
        QRgb attendu = rgb(fond);
        if (std::find(kLignesFoncees.begin(), kLignesFoncees.end(), y) != kLignesFoncees.end())
            attendu = rgb(kBleuFonce);
        else if (std::find(kLignesClaires.begin(), kLignesClaires.end(), y) != kLignesClaires.end())
            attendu = rgb(kBleuClair);
        for (int x = 0; x < largeur; ++x)
            if (!cadre.contains(x, y) && (im.pixel(x, y) & 0xFFFFFF) != (attendu & 0xFFFFFF))
                return echec(nom + QStringLiteral(": pixel (%1, %2) hors de sa ligne").arg(x).arg(y));
    }
}

// Every path dot's centre is enclosed by the outline: filling from it
// through non-black pixels never reaches the picture's edge, and everything
// so reached is black on the finished letter.
void verifierContour(const QImage &modele, const QImage &termine, const Forme &forme)
{
    const LettreTrace &lettre = *forme.lettre;
    const QRgb noir = rgb(kNoir);
    auto estNoir = [&](const QImage &im, int x, int y) { return (im.pixel(x, y) & 0xFFFFFF) == (noir & 0xFFFFFF); };

    QRect boite;
    for (int y = 0; y < kHauteur; ++y)
        for (int x = 0; x < kLargeurModele; ++x)
            if (estNoir(modele, x, y))
                boite |= QRect(x, y, 1, 1);
    if (!lettre.cadreContour.contains(boite))
        echec(QStringLiteral("%1: contour hors de son cadre").arg(QString::fromUtf8(forme.fichier)));

    for (int k = 1; k <= static_cast<int>(lettre.points.size()); ++k) {
        const QPoint c = centreSurModele(lettre, k);
        const QString ou = QStringLiteral("%1, point %2").arg(QString::fromUtf8(forme.fichier)).arg(k);
        if (!modele.rect().contains(c) || estNoir(modele, c.x(), c.y())) {
            echec(ou + QStringLiteral(": centre sur le contour ou hors de l'image"));
            continue;
        }
        if (!estNoir(termine, c.x(), c.y()))
            echec(ou + QStringLiteral(": centre blanc sur la lettre terminée"));
        QVector<bool> vu(kLargeurModele * kHauteur, false);
        QList<QPoint> pile{c};
        vu[c.y() * kLargeurModele + c.x()] = true;
        while (!pile.isEmpty()) {
            const QPoint p = pile.takeLast();
            if (p.x() == 0 || p.y() == 0 || p.x() == kLargeurModele - 1 || p.y() == kHauteur - 1) {
                echec(ou + QStringLiteral(": le contour ne l'entoure pas"));
                break;
            }
            if (!estNoir(termine, p.x(), p.y())) {
                echec(ou + QStringLiteral(": hors de la lettre en (%1, %2)").arg(p.x()).arg(p.y()));
                break;
            }
            for (const QPoint v : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint q = p + v;
                const int i = q.y() * kLargeurModele + q.x();
                if (!vu[i] && !estNoir(modele, q.x(), q.y())) {
                    vu[i] = true;
                    pile.append(q);
                }
            }
        }
    }
}

void verifier(const Forme &forme, TCouleur fond)
{
    const QString base = QString::fromUtf8(forme.fichier);
    const QImage modele = relire(base + QStringLiteral("_modele.png"));
    const QImage feuille = relire(base + QStringLiteral("_entrainement.png"));
    const QImage termine = relire(base + QStringLiteral("_termine.png"));
    if (modele.isNull() || feuille.isNull() || termine.isNull())
        return;
    const QRect cadre = forme.lettre->cadreContour;
    verifierPapier(modele, base + QStringLiteral(" modèle"), fond, cadre, kLargeurModele);
    verifierPapier(feuille, base + QStringLiteral(" entraînement"), fond, cadre, kLargeurEntrainement);
    // The finished letter's paper is white on both letters.
    verifierPapier(termine, base + QStringLiteral(" terminée"), kBlanc, cadre, kLargeurModele);
    if (erreurs)
        return;
    if (feuille.convertToFormat(QImage::Format_RGB32).copy(0, 0, kLargeurModele, kHauteur)
        != modele.convertToFormat(QImage::Format_RGB32))
        echec(base + QStringLiteral(": la feuille d'entraînement ne reprend pas le modèle"));
    verifierContour(modele, termine, forme);
}

void verifierRond()
{
    const QImage im = relire(QStringLiteral("rond.png"));
    if (im.isNull())
        return;
    if (im.size() != QSize(15, 15) || !im.hasAlphaChannel())
        return echec(QStringLiteral("rond: taille ou transparence"));
    for (const QPoint coin : {QPoint(0, 0), QPoint(14, 0), QPoint(0, 14), QPoint(14, 14)})
        if (qAlpha(im.pixel(coin)) != 0)
            echec(QStringLiteral("rond: coin opaque"));
    int opaques = 0;
    int base = 0;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x)
            if (qAlpha(im.pixel(x, y)) == 255) {
                ++opaques;
                base += (im.pixel(x, y) & 0xFFFFFF) == (rgb(kRougeRond) & 0xFFFFFF);
            }
    if (base * 2 <= opaques)
        echec(QStringLiteral("rond: pas surtout rouge"));
}

} // namespace

bool genererLettres(const QString &racine)
{
    racineDepot = racine;
    ecrits.clear();
    erreurs = 0;
    if (!QDir().mkpath(racine + QStringLiteral("/resources/writing")))
        return false;

    bool ok = true;
    for (const Forme &forme : kFormes) {
        const QVector<bool> masque = masqueLettre(forme);
        const bool majuscule = forme.lettre == &lettreDMajuscule();
        const TCouleur fond = majuscule ? kBlanc : kBlancCasse;
        const QString base = QString::fromUtf8(forme.fichier);

        QImage feuille = papier(kLargeurEntrainement, fond);
        poserLettre(feuille, masque, false);
        QImage modele = feuille.copy(0, 0, kLargeurModele, kHauteur);
        QImage termine = papier(kLargeurModele, kBlanc);
        poserLettre(termine, masque, true);

        ok = ecrire(modele, base + QStringLiteral("_modele.png")) && ok;
        ok = ecrire(feuille, base + QStringLiteral("_entrainement.png")) && ok;
        ok = ecrire(termine, base + QStringLiteral("_termine.png")) && ok;
    }
    ok = ecrire(rond(), QStringLiteral("rond.png")) && ok;
    if (!ok)
        return false;

    for (const Forme &forme : kFormes)
        verifier(forme, forme.lettre == &lettreDMajuscule() ? kBlanc : kBlancCasse);
    verifierRond();
    if (erreurs == 0)
        std::printf("generer_lettres: %lld fichiers écrits et vérifiés\n",
                    static_cast<long long>(ecrits.size()));
    return erreurs == 0;
}
