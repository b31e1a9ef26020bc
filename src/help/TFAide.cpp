#include "help/TFAide.h"

#include "shell/PanneauBordure.h"

#include "core/Ajustement.h"
#include "core/Images.h"
#include "core/Polices.h"
#include "help/BulleAide.h"
#include "help/CalqueFleches.h"
#include "shell/Fond.h"
#include "shell/ImageDifferee.h"

#include <QFrame>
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

// What headings and callouts share: a box of fixed size, black on white.
void habiller(QLabel *l, const QString &nom, const QRect &boite, const QString &texte, Qt::Alignment alignement,
              int cadre)
{
    l->setObjectName(nom);
    l->setTextFormat(Qt::PlainText);
    l->setFrameStyle(cadre);
    l->setLineWidth(1);
    l->setAlignment(alignement);
    l->setGeometry(boite);
    // No indent of the label's own (a callout's leading blank is its
    // indent); one pixel inside the bevel.
    l->setIndent(0);
    l->setMargin(1);
    // DejaVu Sans runs wider than the Verdana the boxes were drawn for: the
    // text wraps at word boundaries and comes down in size until it fits
    // the box, width and height.
    l->setWordWrap(true);
    l->setText(texte);
    colorerFond(l, 0x00FFFFFF);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
}

QFont verdana(int pixels)
{
    QFont f = policeVerdana(8);
    f.setPixelSize(pixels);
    return f;
}

QLabel *entete(QWidget *parent, const QString &nom, const QRect &boite, const QString &texte, int pixels, int cadre)
{
    auto *l = new QLabel(parent);
    habiller(l, nom, boite, texte, Qt::AlignCenter, cadre);
    l->setFont(policeQuiTient(verdana(pixels), texteVisible(texte), l->contentsRect().adjusted(1, 1, -1, -1).size(),
                              Lignes::CoupeesAuxMots, k_pixelsLisibles));
    return l;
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
        l->garderProportions();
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

void TFAide::construireEntete()
{
    switch (m_ligne.genreEntete) {
    case GenreEntete::Aucun:
        return;
    case GenreEntete::Statique:
        entete(PanneauBordure::interieurDe(PanelPage), m_ligne.nomEntete, m_ligne.boiteEntete, m_ligne.texteEntete, 32,
               QFrame::Box | QFrame::Plain);
        return;
    case GenreEntete::Etiquette:
        entete(PanneauBordure::interieurDe(PanelPage), m_ligne.nomEntete, m_ligne.boiteEntete, m_ligne.texteEntete,
               m_ligne.nomEntete == QLatin1String("LMDLabel10") ? 32 : 29, QFrame::Panel | QFrame::Raised);
        return;
    }
}

void TFAide::construireBulles()
{
    int n = 0;
    for (const Bulle &b : m_ligne.bulles) {
        auto *bulle = new BulleAide(PanneauBordure::interieurDe(PanelPage));
        habiller(bulle, QStringLiteral("bulle%1").arg(++n), b.boite, b.texte, Qt::AlignLeft | Qt::AlignTop,
                 QFrame::Panel | QFrame::Raised);
        bulle->ajusterPolice(verdana(13), k_pixelsLisibles);
    }
}
