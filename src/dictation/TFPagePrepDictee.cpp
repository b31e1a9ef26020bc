/*
 * Preparation page for one dictation; its class, number and sample sentence come from a
 * VariantePrepDictee. Each exercise button stops the sound, builds file names from the lesson and
 * dictation numbers and hands them with a title to a shared global page: reading pages, keyboard
 * word or whole dictation, or handwritten dictation. It then shows that page modally, or does
 * nothing if the global is null. The sample label changes colour on hover and plays a sound on
 * click. Scrolling and whiteboard tools go through Defilement and OutilsTNI.
 */
#include "dictation/TFPagePrepDictee.h"

#include <QFrame>

#include "core/Chemins.h"
#include "core/dictation/FichiersDictee.h"
#include "core/ListeItems.h"
#include "dictation/TFDicteeM.h"
#include "dictation/TFDicteeMAM.h"
#include "dictation/TFDicteeManuscriteMAM.h"
#include "reading/TFLectureAleatoireFlash.h"
#include "reading/TFLectureAleatoireTNI.h"
#include "reading/TFLectureOrdreTNI.h"
#include "shell/BoiteErreur.h"
#include "shell/BoutonImage.h"
#include "shell/Etiquette.h"
#include "shell/Fond.h"
#include "shell/Services.h"
#include "whiteboard/OutilsTNI.h"

namespace {

// Top of the scroll box, used by Defilement and put back at each activation.
constexpr int k_hautAccueil = 112;

} // namespace

TFPagePrepDictee::TFPagePrepDictee(Services &services, const VariantePrepDictee &variante)
    : Page(services, QLatin1String(variante.classe)), m_variante(variante)
{
    m_zone = controle<QFrame>(QStringLiteral("ScrollBox"));
    m_labelTexte = controle<Etiquette>(QStringLiteral("labelTexte"));
    // Created before Defilement, which is given the tools so the drawing image can follow the box.
    m_outils = new OutilsTNI(this);
    // No limits; the drawing image moves with the box, open or not.
    m_defilement = Defilement(Defilement::widget(m_zone), k_hautAccueil, m_outils, Defilement::Image::Suit);
    cabler();
}

TFPagePrepDictee::~TFPagePrepDictee() = default;

void TFPagePrepDictee::cabler()
{
    brancher("btnLectureOrdre", &TFPagePrepDictee::btnLectureOrdreClick);
    brancher("btnLectureAleat", &TFPagePrepDictee::btnLectureAleatClick);
    brancher("btnLectureFlash", &TFPagePrepDictee::btnLectureFlashClick);
    brancher("btnDicteeMots", &TFPagePrepDictee::btnDicteeMotsClick);
    brancher("btnDicteeEntiere", &TFPagePrepDictee::btnDicteeEntiereClick);
    brancher("btnDicteeMotsManuscrite", &TFPagePrepDictee::btnDicteeMotsManuscriteClick);
    brancher("btnDicteeManuscrite", &TFPagePrepDictee::btnDicteeManuscriteClick);
    brancher("btnScrollHaut", &TFPagePrepDictee::btnScrollHautClick);
    brancher("btnScrollBas", &TFPagePrepDictee::btnScrollBasClick);
    brancher("btnMileu", &TFPagePrepDictee::btnMileuClick);
    // btnEdit is wired by the tools themselves.
    controle<BoutonImage>(QStringLiteral("btnEdit"));
    // Without the label the hover and click connections are skipped.
    if (m_labelTexte) {
        connect(m_labelTexte, &Etiquette::entree, this,
                [this] { m_labelTexte->definirCouleurTexte(versQColor(services().CouleurPolice)); });
        connect(m_labelTexte, &Etiquette::sortie, this,
                [this] { m_labelTexte->definirCouleurTexte(Qt::black); });
        connect(m_labelTexte, &Etiquette::clic, this, &TFPagePrepDictee::lmdLabelExempleClick);
    }
}

QString TFPagePrepDictee::titreCreation() const
{
    return u' ' + services().TitrePage31 + QStringLiteral(", préparation dictée ");
}

void TFPagePrepDictee::preparer()
{
    colorerFond(m_zone, services().CouleurBlanc);
    m_labelTexte->definirTexte(QString::fromUtf8(m_variante.phrase));
}

void TFPagePrepDictee::FormActivate()
{
    // The drawing image keeps its place; the next opening of the tools lays
    // it over the box again.
    m_zone->move(m_zone->x(), k_hautAccueil);
    // Each showing starts with the tools reset.
    m_outils->ReinitialiserOutilsTNI();
}

void TFPagePrepDictee::FormClose()
{
    services().ArreterSon();
    if (m_outils->estOuvert())
        m_outils->btnEditClick();
}

void TFPagePrepDictee::lmdLabelExempleClick()
{
    // Read again at every click; the line names its sound exactly as written.
    protege([this] {
        // This path is fixed apart from the dictation number, unlike fichier(): for numero 2 it
        // reads "textes/16 prep dictee2.txt".
        const QString ligne = LirePremiereLigne(
            repertoireProgramme(), QStringLiteral("textes/16 prep dictee%1.txt").arg(m_variante.numero));
        // The line goes to cheminSon as it is, with no NomSonDictee rule applied.
        services().JouerSon(cheminSon(repertoireProgramme(), ligne));
    });
}

QString TFPagePrepDictee::fichier(const QString &suffixe) const
{
    // With NumLecon "16", numero 2 and suffix " mots.txt", this gives "16 prep dictee2 mots.txt".
    return services().NumLecon + QStringLiteral(" prep dictee%1").arg(m_variante.numero) + suffixe;
}

QString TFPagePrepDictee::titre(const QString &suffixe) const
{
    // suffixe carries the exercise's own wording after the page title.
    return u' ' + services().TitrePage31 + suffixe;
}

void TFPagePrepDictee::lecture(TFLecture *page, const QString &suffixeTitre)
{
    // The sound stops before the null check, so the sample's sound ends even when no page is
    // available.
    services().ArreterSon();
    if (!page)
        return;
    // The file and title are handed over before showing, since the page is shown modally right
    // after.
    page->Confier(fichier(QStringLiteral(" exercices.txt")), titre(suffixeTitre));
    page->ShowModal();
}

void TFPagePrepDictee::btnLectureOrdreClick()
{
    lecture(FLectureOrdreTNI, QStringLiteral(", mots de la dictée, lecture dans l'ordre "));
}

void TFPagePrepDictee::btnLectureAleatClick()
{
    lecture(FLectureAleatoireTNI, QStringLiteral(", mots de la dictée, lecture aléatoire "));
}

void TFPagePrepDictee::btnLectureFlashClick()
{
    lecture(FLectureAleatoireFlash, QStringLiteral(", mots de la dictée, lecture flash "));
}

void TFPagePrepDictee::btnDicteeMotsClick()
{
    services().ArreterSon();
    if (!FDicteeM)
        return;
    // Only the items file is set here; FichierDictee keeps whatever it held.
    FDicteeM->FichierMots = fichier(QStringLiteral(" mots.txt"));
    FDicteeM->PanelItems->show();
    // The title is written before ShowModal; each showing then reloads the files and starts over.
    services().AfficherTitre(FDicteeM->labelTitre, titre(QStringLiteral(", dictée des mots ")));
    FDicteeM->ShowModal();
}

void TFPagePrepDictee::btnDicteeEntiereClick()
{
    services().ArreterSon();
    if (!FDicteeMAM)
        return;
    // The whole text comes from ".txt" and its items from " mots.txt" of the same dictation.
    FDicteeMAM->FichierDictee = fichier(QStringLiteral(".txt"));
    FDicteeMAM->FichierMots = fichier(QStringLiteral(" mots.txt"));
    FDicteeMAM->PanelItems->show();
    services().AfficherTitre(FDicteeMAM->labelTitre, titre(QStringLiteral(", dictée ")));
    FDicteeMAM->ShowModal();
}

void TFPagePrepDictee::btnDicteeMotsManuscriteClick()
{
    dicteeManuscrite(false);
}

void TFPagePrepDictee::btnDicteeManuscriteClick()
{
    dicteeManuscrite(true);
}

void TFPagePrepDictee::dicteeManuscrite(bool entiere)
{
    services().ArreterSon();
    TFDicteeManuscriteMAM *page = FDicteeManuscriteMAM;
    if (!page)
        return;
    // The handwritten page always gets both files; entiere changes only the title and ModeEntiere.
    page->FichierDictee = fichier(QStringLiteral(".txt"));
    page->FichierMots = fichier(QStringLiteral(" mots.txt"));
    page->PanelItems->show();
    services().AfficherTitre(page->labelTitre,
                             titre(entiere ? QStringLiteral(", dictée ") : QStringLiteral(", dictée des mots ")));
    // Set before ShowModal because FormActivate reads it to show the whole-text button, and
    // cleAide uses it to pick the help page.
    page->ModeEntiere = entiere;
    page->ShowModal();
}

void TFPagePrepDictee::btnScrollHautClick()
{
    // The scroll buttons only delegate to Defilement, which also moves the drawing image.
    m_defilement.monter();
}

void TFPagePrepDictee::btnScrollBasClick()
{
    m_defilement.descendre();
}

void TFPagePrepDictee::btnMileuClick()
{
    m_defilement.recentrer();
}
