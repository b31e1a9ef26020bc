#include "help/TFAide.h"

#include "shell/PanneauBordure.h"

#include "core/Ajustement.h"
#include "core/Images.h"
#include "core/Polices.h"
#include "help/CalqueFleches.h"
#include "shell/Fond.h"
#include "shell/ImageDifferee.h"

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPixmap>

namespace {

// Callouts and headings never shrink below this: a teacher reads them from
// the back of the class.
constexpr int k_pixelsLisibles = 11;

// What the label shows: the trailing line breaks of a few captions hold
// nothing to see and take no room.
QString texteVisible(QString texte)
{
    while (texte.endsWith(QLatin1Char('\n')))
        texte.chop(1);
    return texte;
}

// The room a bevel of that style leaves inside a label, as the label itself
// measures it.
QSize bordure(int cadre)
{
    static QHash<int, QSize> connues;
    auto it = connues.constFind(cadre);
    if (it == connues.constEnd()) {
        QLabel modele;
        modele.setFrameStyle(cadre);
        modele.setLineWidth(1);
        modele.setGeometry(0, 0, 100, 100);
        it = connues.insert(cadre, QSize(100, 100) - modele.contentsRect().size());
    }
    return *it;
}

// What a callout or heading is fitted from: its font at the starting size,
// the text it shows and the room one pixel inside its bevel.
struct Mesure
{
    QFont police;
    QString texte;
    QSize zone;
};

Mesure mesure(const QRect &boite, const QString &texte, int pixels, int cadre)
{
    QFont f = policeVerdana(8);
    f.setPixelSize(pixels);
    return {f, texteVisible(texte), boite.size() - bordure(cadre) - QSize(2, 2)};
}

constexpr int k_cadreBulle = QFrame::Panel | QFrame::Raised;
constexpr int k_pixelsBulle = 13;

int cadreEntete(const LigneAide &ligne)
{
    return ligne.genreEntete == GenreEntete::Statique ? QFrame::Box | QFrame::Plain : QFrame::Panel | QFrame::Raised;
}

int pixelsEntete(const LigneAide &ligne)
{
    return ligne.genreEntete == GenreEntete::Statique || ligne.nomEntete == QLatin1String("LMDLabel10") ? 32 : 29;
}

QLabel *etiquette(QWidget *parent, const QString &nom, const QRect &boite, const QString &texte, int pixels,
                  Qt::Alignment alignement, int cadre)
{
    auto *l = new QLabel(parent);
    l->setObjectName(nom);
    l->setTextFormat(Qt::PlainText);
    l->setFrameStyle(cadre);
    l->setLineWidth(1);
    l->setAlignment(alignement);
    l->setGeometry(boite);
    // The text's own leading blank is its indent; one pixel inside the bevel.
    l->setIndent(0);
    l->setMargin(1);
    // DejaVu Sans runs wider than the Verdana the boxes were drawn for: the
    // text wraps at word boundaries and comes down in size until it fits
    // the box, width and height.
    l->setWordWrap(true);
    const Mesure m = mesure(boite, texte, pixels, cadre);
    l->setFont(policeQuiTient(m.police, m.texte, m.zone, Lignes::CoupeesAuxMots, k_pixelsLisibles));
    l->setText(texte);
    colorerFond(l, 0x00FFFFFF);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    return l;
}

void planifier(const Mesure &m)
{
    planifierPoliceQuiTient(m.police, m.texte, m.zone, Lignes::CoupeesAuxMots, k_pixelsLisibles);
}

} // namespace

TFAide::TFAide(Services &services, const LigneAide &ligne)
    : Page(services, QStringLiteral("TFAide")), m_ligne(ligne)
{
    setObjectName(ligne.classe);

    if (auto *capture = findChild<ImageDifferee *>(QStringLiteral("Image2"))) {
        // The size from the file's header: the screenshot itself is decoded
        // when the page is first shown, not at start.
        const QString chemin = ressourceCapture(ligne.classe);
        const QSize taille = taillePng(chemin);
        capture->setScaledContents(false);
        capture->definirChemin(chemin);
        capture->setGeometry(QRect(ligne.capture.topLeft(), taille.isValid() ? taille : ligne.capture.size()));
        capture->lower(); // beneath everything else on the panel
    }
    // Inside the page panel's rim, where the layout put the other controls.
    QWidget *interieur = PanneauBordure::interieurDe(PanelPage);
    for (const LigneAide::Image &i : ligne.images) {
        auto *l = new ImageDifferee(i.ressource, interieur);
        l->setScaledContents(false);
        l->setObjectName(i.nom);
        l->setGeometry(i.boite);
    }
    m_calque = new CalqueFleches(ligne, interieur);
    m_calque->setGeometry(QRect(QPoint(0, 0), PanelPage->size()));
    construireEntete();
    construireBulles();

    if (ligne.retourDansBarre) {
        auto *barre = findChild<QFrame *>(QStringLiteral("panelButtons"));
        auto *retour = findChild<QWidget *>(QStringLiteral("btnPagePrincipale2"));
        if (barre && retour) {
            barre->resize(974, barre->height());
            retour->setParent(barre);
            retour->setGeometry(939, 1, 35, 40);
            retour->show();
        }
    }
    for (const char *nom : {"panelButtons", "btnPagePrincipale2", "labelTitre"})
        if (auto *w = findChild<QWidget *>(QLatin1String(nom)))
            w->raise();
}

void TFAide::planifierAjustements(const LigneAide &ligne)
{
    if (ligne.genreEntete != GenreEntete::Aucun)
        planifier(mesure(ligne.boiteEntete, ligne.texteEntete, pixelsEntete(ligne), cadreEntete(ligne)));
    for (const Bulle &b : ligne.bulles)
        planifier(mesure(b.boite, b.texte, k_pixelsBulle, k_cadreBulle));
}

void TFAide::construireEntete()
{
    if (m_ligne.genreEntete == GenreEntete::Aucun)
        return;
    etiquette(PanneauBordure::interieurDe(PanelPage), m_ligne.nomEntete, m_ligne.boiteEntete, m_ligne.texteEntete,
              pixelsEntete(m_ligne), Qt::AlignCenter, cadreEntete(m_ligne));
}

void TFAide::construireBulles()
{
    int n = 0;
    for (const Bulle &b : m_ligne.bulles)
        etiquette(PanneauBordure::interieurDe(PanelPage), QStringLiteral("bulle%1").arg(++n), b.boite, b.texte,
                  k_pixelsBulle, Qt::AlignLeft | Qt::AlignTop, k_cadreBulle);
}
