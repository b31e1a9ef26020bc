/*
 * Drives an item page from its ProfilItems row. preparer places the white work area, records its
 * home top and builds the scroll zone, then ChargerItems reads the lesson file named from NumLecon
 * and the profile suffix and adds one label per line. Flow pages place each label as it is made;
 * bold/regular alternation and sentence rows then rework labels 1 onward as a whole. Labels colour
 * on hover and, where the profile says, play a sound on click. Reading buttons hand the file and
 * title to one of the reading pages; one not yet created only logs a warning.
 */
#include "reading/TFPageItems.h"

#include <QFrame>
#include <QLoggingCategory>

#include "core/Chemins.h"
#include "core/Couleur.h"
#include "core/ListeItems.h"
#include "core/Polices.h"
#include "reading/TFPageMots2.h"
#include "reading/TFPhrasesN2.h"
#include "shell/BoiteErreur.h"
#include "shell/BoutonImage.h"
#include "shell/Etiquette.h"
#include "shell/Fond.h"
#include "shell/Registre.h"
#include "shell/Services.h"
#include "whiteboard/OutilsTNI.h"

#include "reading/TFLectureAleatoireFlash.h"
#include "reading/TFLectureAleatoireFlashPhrases.h"
#include "reading/TFLectureAleatoireTNI.h"
#include "reading/TFLectureOrdreTNI.h"
#include "reading/TFLecturePhrasesAleatoireTNI.h"
#include "reading/TFLecturePhrasesOrdreTNI.h"

Q_LOGGING_CATEGORY(lcPageItems, "lecon.pageitems")

namespace {


// Maps a reading target to the global of the page that plays it; a page not yet created, or a
// value outside the enum, gives null, which lectureClick reports.
TFLecture *pageLecture(CibleLecture cible)
{
    switch (cible) {
    case CibleLecture::Ordre:
        return FLectureOrdreTNI;
    case CibleLecture::Aleatoire:
        return FLectureAleatoireTNI;
    case CibleLecture::Flash:
        return FLectureAleatoireFlash;
    case CibleLecture::PhrasesOrdre:
        return FLecturePhrasesOrdreTNI;
    case CibleLecture::PhrasesAleatoire:
        return FLecturePhrasesAleatoireTNI;
    case CibleLecture::FlashPhrases:
        return FLectureAleatoireFlashPhrases;
    }
    return nullptr;
}

// The teacher's guide of a level-1 page, found by its class name in the help folder.
QString guideDe(AideItems aide)
{
    switch (aide) {
    case AideItems::Mots:
        return QStringLiteral("TFGuideMots");
    case AideItems::Syllabes:
        return QStringLiteral("TFGuideSyllabes");
    case AideItems::Phrases:
        return QStringLiteral("TFGuidePhrases");
    case AideItems::Aucune:
        break;
    }
    return {};
}

} // namespace

TFPageItems::TFPageItems(Services &services, const ProfilItems &profil)
    : Page(services, QLatin1String(profil.classe)), m_profil(profil)
{
    m_scrollBox = controle<QFrame>(QStringLiteral("ScrollBox"));
    // The hidden template label: the item labels are made alike in code, so
    // it is only checked for.
    controle<Etiquette>(QStringLiteral("lmdLabelExemple"));
    // The tools wire btnEdit themselves.
    m_outils = new OutilsTNI(this);
    // Called once the profile is bound, because the level button's name and the reading buttons
    // come from m_profil.
    cablerBoutons();
}

TFPageItems::~TFPageItems() = default;

void TFPageItems::cablerBoutons()
{
    brancher("btnScrollHaut", &TFPageItems::btnScrollHautClick);
    brancher("btnScrollBas", &TFPageItems::btnScrollBasClick);
    brancher("btnMileu", &TFPageItems::btnMileuClick);
    // Each profile names its own level button; what a click does is chosen later by actionNiveau.
    brancher(m_profil.boutonNiveau, &TFPageItems::changerNiveau);
    if (auto *b = findChild<BoutonImage *>(QStringLiteral("btnGuideSyllabe")))
        connect(b, &QAbstractButton::clicked, this, [this] {
            if (Fenetre *guide = Registre::fenetre(guideDe(m_profil.aide)))
                guide->ShowModal();
        });
    for (const LectureItems &lecture : m_profil.lectures)
        brancher(lecture.bouton, [this, &lecture] { protege([&] { lectureClick(lecture); }); });
}

QString TFPageItems::titrePage() const
{
    // niveauUn is false here except where a subclass overrides it, so only such a page can get
    // titreNiveau1.
    return u' ' + services().TitrePage30
           + QString::fromUtf8(niveauUn() ? m_profil.titreNiveau1 : m_profil.titre);
}

QString TFPageItems::titreLecture(const LectureItems &lecture) const
{
    return u' ' + services().TitrePage30
           + QString::fromUtf8(niveauUn() ? lecture.titreNiveau1 : lecture.titre);
}

QString TFPageItems::titreCreation() const
{
    // A profile that writes its title at each activation gives an empty creation title;
    // FormActivate writes it instead.
    return m_profil.momentTitre == MomentTitre::Creation ? titrePage() : QString();
}

void TFPageItems::preparer()
{
    if (m_scrollBox) {
        const RectItems &r = m_profil.scrollBox;
        m_scrollBox->setGeometry(r.x, r.y, r.largeur, r.hauteur);
        colorerFond(m_scrollBox, services().CouleurBlanc);
        // Taken from the box just placed, so it is the profile's r.y; the scroll zone and the
        // drawing's home are measured from it.
        TopInitialScrollBox = m_scrollBox->y();
    }
    // Reset so that the zone's top getter first reads TopInitialScrollBox itself.
    DecalageDefilement = 0;
    // The labels scroll inside the box, which stays: the work area's top is
    // where they stand. With the tools open only the drawing moves, and the
    // labels keep their place.
    const Defilement::Zone etiquettes{[this] { return TopInitialScrollBox - DecalageDefilement; },
                                      [this](int haut) {
                                          // Example: home top 100, offset 0, asked top 60: labels
                                          // move by -40 and the offset becomes 40, so the getter
                                          // then reads 60.
                                          defiler(haut - (TopInitialScrollBox - DecalageDefilement));
                                          DecalageDefilement = TopInitialScrollBox - haut;
                                      }};
    m_defilement = Defilement(etiquettes, TopInitialScrollBox, m_outils, Defilement::Image::SeuleOuvert);
    ChargerItems();
}

void TFPageItems::ChargerItems()
{
    // Cursor reset so flow placement starts afresh at each load.
    m_curseur = {};
    const QString chemin = repertoireProgramme() + QStringLiteral("textes/") + services().NumLecon
                           + QString::fromUtf8(m_profil.suffixeFichier);
    // The whole file is read before any label is made, so a missing file
    // leaves the page empty.
    const QStringList lignes = lireLignes(chemin);
    for (const QString &ligne : lignes) {
        // Trimmed only where the profile asks; otherwise edge blanks stay in the label text.
        Etiquette *e = AjouterItem(m_profil.rogner ? Rogner(ligne) : ligne);
        if (m_profil.agencement == Agencement::Flux)
            PlacerItem(e);
    }
    // Runs after every flow placement, since it reads each label's left edge.
    if (m_profil.passeGrasRegulier)
        passeGrasRegulier();
    // Sentence rows need all the sizes at once, so they are laid out after every label exists.
    if (m_profil.agencement == Agencement::LignesPhrases)
        rangerPhrases();
}

Etiquette *TFPageItems::AjouterItem(const QString &ligne)
{
    auto *e = new Etiquette(m_scrollBox);
    // Named after the list size: the first label is btn1, matching its index 1 behind the empty
    // slot 0.
    e->setObjectName(QStringLiteral("btn") + QString::number(Etiquettes.size()));
    // Top-left, so that a sentence too long for its box is cut at the bottom.
    e->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    e->definirPolice(policeVerdana(m_profil.points, m_profil.gras));
    // Padded with a blank on each side where the profile asks; the click handler later reads this
    // padded text.
    e->definirTexte(m_profil.blancsAutour ? u' ' + ligne + u' ' : ligne);
    connect(e, &Etiquette::entree, this, [this, e] { lmdLabelExempleMouseEnter(e); });
    connect(e, &Etiquette::sortie, this, [this, e] { lmdLabelExempleMouseExit(e); });
    connect(e, &Etiquette::clic, this, [this, e] { protege([&] { lmdLabelExempleClick(e); }); });
    e->show();
    Etiquettes.append(e);
    return e;
}

void TFPageItems::PlacerItem(Etiquette *etiquette)
{
    // Falls back to the profile's width when the work area was not found.
    const int largeurZone = m_scrollBox ? m_scrollBox->width() : m_profil.scrollBox.largeur;
    etiquette->move(MiseEnPageItems::placerDansFlux(m_curseur, etiquette->size(), largeurZone));
}

void TFPageItems::passeGrasRegulier()
{
    QList<int> gauches;
    QStringList textes;
    // Starts at 1 to skip the empty slot, so entry i of gauches and textes is label i + 1, hence
    // the i + 1 below.
    for (int i = 1; i < Etiquettes.size(); ++i) {
        gauches.append(Etiquettes[i]->x());
        textes.append(Etiquettes[i]->text());
    }
    const QFont gras = policeVerdana(m_profil.points, true);
    const QFont regulier = policeVerdana(m_profil.points, false);
    // The layout asks for the drawn width of text i in bold or regular, and gives back a style and
    // a left edge for each label.
    const auto styles = MiseEnPageItems::passeGrasRegulier(gauches, [&](int i, bool g) {
        return largeurDessineeEntiere(g ? gras : regulier, textes[i]);
    });
    for (int i = 0; i < styles.size(); ++i) {
        Etiquette *e = Etiquettes[i + 1];
        e->definirPolice(policeVerdana(m_profil.points, styles[i].gras));
        e->move(styles[i].gauche, e->y());
    }
}

void TFPageItems::rangerPhrases()
{
    QList<QSize> tailles;
    for (int i = 1; i < Etiquettes.size(); ++i)
        tailles.append(Etiquettes[i]->size());
    const int largeurZone = m_scrollBox ? m_scrollBox->width() : m_profil.scrollBox.largeur;
    const auto boites = MiseEnPageItems::rangerPhrases(tailles, largeurZone);
    for (int i = 0; i < boites.size(); ++i) {
        Etiquette *e = Etiquettes[i + 1];
        const auto &b = boites[i];
        // A box needing several lines stops auto-sizing and wraps, so the height given here holds
        // the whole sentence.
        if (b.multiligne) {
            e->definirTailleAuto(false);
            e->setWordWrap(true);
        }
        e->setGeometry(b.gauche, b.haut, b.largeur, b.hauteur);
    }
}

void TFPageItems::lmdLabelExempleMouseEnter(Etiquette *etiquette)
{
    etiquette->definirCouleurTexte(versQColor(services().CouleurPolice));
}

void TFPageItems::lmdLabelExempleMouseExit(Etiquette *etiquette)
{
    etiquette->definirCouleurTexte(Qt::black);
}

void TFPageItems::lmdLabelExempleClick(Etiquette *etiquette)
{
    // On silent pages a click does nothing; hovering still colours the label.
    if (!m_profil.clicSonore)
        return;
    // The data line names the sound; cheminSon refuses a name that would
    // leave "sons/", so a teacher's line cannot play another file.
    const QString chemin = cheminSon(repertoireProgramme(), NomSonItem(etiquette->text()));
    if (!chemin.isEmpty())
        services().JouerSon(chemin);
}

void TFPageItems::defiler(int dy)
{
    // The null check skips slot 0.
    for (Etiquette *e : std::as_const(Etiquettes))
        if (e)
            e->move(e->x(), e->y() + dy);
}

void TFPageItems::btnScrollHautClick()
{
    m_defilement.monter();
}

void TFPageItems::btnScrollBasClick()
{
    m_defilement.descendre();
}

void TFPageItems::btnMileuClick()
{
    m_defilement.recentrer();
}

void TFPageItems::changerNiveau()
{
    switch (m_profil.actionNiveau) {
    case ActionNiveau::OuvrirMots2:
        // A level page not yet created leaves the button without effect.
        if (FPageMots2)
            FPageMots2->ShowModal();
        break;
    case ActionNiveau::OuvrirPhrasesN2:
        if (FPhrasesN2)
            FPhrasesN2->ShowModal();
        break;
    case ActionNiveau::Fermer:
        Close();
        break;
    case ActionNiveau::Cache:
        break;
    }
}

void TFPageItems::lectureClick(const LectureItems &lecture)
{
    TFLecture *cible = pageLecture(lecture.cible);
    if (!cible) {
        qCWarning(lcPageItems) << "reading page not created";
        return;
    }
    // In the order the reading expects: its file, its title, its caption
    // flag where this page writes one, then the modal show.
    std::optional<bool> feminin;
    // NonEcrit passes no value; Vrai gives true and any other written value false.
    if (lecture.feminin != Feminin::NonEcrit)
        feminin = lecture.feminin == Feminin::Vrai;
    cible->Confier(services().NumLecon + QString::fromUtf8(m_profil.suffixeFichier), titreLecture(lecture), feminin);
    cible->ShowModal();
}

void TFPageItems::FormActivate()
{
    // Each opening starts from the home position with the tools reset.
    m_defilement.accueil();
    m_outils->ReinitialiserOutilsTNI();
    // The button that opens the level-2 sentences is shown only while niveauUn is true.
    if (m_profil.actionNiveau == ActionNiveau::OuvrirPhrasesN2)
        if (auto *b = controle<BoutonImage>(QLatin1String(m_profil.boutonNiveau)))
            b->setVisible(niveauUn());
    // Written here for profiles that want the title at every showing rather than once at creation.
    if (m_profil.momentTitre == MomentTitre::Activation)
        services().AfficherTitre(labelTitre, titrePage());
}

void TFPageItems::FormClose()
{
    if (m_profil.fermetureArreteSon)
        services().ArreterSon();
    // Open tools are shut through their own button handler, so the page closes with them shut.
    if (m_outils->estOuvert())
        m_outils->btnEditClick();
}
