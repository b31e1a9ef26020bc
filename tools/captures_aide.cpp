// Makes the screenshots of the help pages from the program's own pages.
//
//   captures_aide <racine du dépôt> <dossier de sortie> [TFAIDE... ...]
//
// Starts the real program (every window, the lesson's data, no sound), then
// for each row of the help table walks the road the table gives from the main
// page, clicking the buttons a teacher would click, makes the gestures that
// put the page in the state the help describes, and takes the picture of its
// page panel. Each picture is reduced to the size of the help page's
// screenshot and written to <dossier de sortie>/<help class>.png in full
// colour; tools/generer_captures_aide.sh then brings it down to 256 colours
// into resources/aide/captures/.
//
// A page that cannot be reached yet (not in this edition) is reported and
// skipped; its help keeps the picture it has.

#include "app/Fenetres.h"
#include "app/TFPagePrincipale.h"
#include "core/Chemins.h"
#include "core/DisablePixel.h"
#include "help/TableAide.h"
#include "shell/Application.h"
#include "shell/BoiteErreur.h"
#include "shell/Fenetre.h"
#include "shell/Services.h"
#include "shell/Son.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

class SonMuet : public Son
{
public:
    void jouer(const QString &) override {}
    void arreter() override {}
};

void attendre(int ms)
{
    QEventLoop boucle;
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    boucle.exec();
}

void copierDossier(const QString &source, const QString &cible)
{
    QDir().mkpath(cible);
    const QDir dir(source);
    for (const QString &nom : dir.entryList(QDir::Files))
        QFile::copy(dir.filePath(nom), cible + QLatin1Char('/') + nom);
}

QWidget *panneau(QWidget *fenetre)
{
    for (const char *nom : {"PanelPage", "panelPage"})
        if (auto *p = fenetre->findChild<QWidget *>(QLatin1String(nom)))
            return p;
    return nullptr;
}

bool cliquer(QWidget *fenetre, const QString &nom)
{
    auto *b = fenetre->findChild<QAbstractButton *>(nom);
    if (!b) {
        std::fprintf(stderr, "captures_aide: %s has no %s\n", qPrintable(fenetre->objectName()), qPrintable(nom));
        return false;
    }
    b->click();
    return true;
}

void gestes(QWidget *fenetre, const QStringList &liste)
{
    for (const QString &g : liste) {
        const QString valeur = g.section(QLatin1Char(':'), 1);
        if (g.startsWith(QLatin1String("clic:")))
            cliquer(fenetre, valeur);
        else if (g.startsWith(QLatin1String("attente:")))
            attendre(valeur.toInt());
    }
}

// The settings dialog over the dimmed main page, as the teacher sees it: the
// main page's panel under its cover, the dialog's client area at the table's
// origin, and a plain title bar above it.
QImage dialogueSurPage(QWidget *dialogue)
{
    QWidget *principal = FPagePrincipale;
    // The page as it stands under its cover, darkened by the program's own
    // rule: grabbing the cover itself would not give the screen's pixels.
    QWidget *couverture = principal->findChild<QWidget *>(QStringLiteral("DisableFrame"));
    if (couverture)
        couverture->hide();
    QImage image = assombrir(panneau(principal)->grab().toImage(), 50);
    if (couverture)
        couverture->show();
    QPainter p(&image);
    const QPoint o = kOrigineDialogueParam;
    const int barre = 23;
    const QRect cadre(o.x() - 1, o.y() - barre - 1, dialogue->width() + 2, dialogue->height() + barre + 2);
    p.fillRect(cadre, QColor(0x33, 0x5e, 0xa8));
    QFont f = p.font();
    f.setPixelSize(13);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(o.x() + 8, o.y() - barre, dialogue->width() - 40, barre), Qt::AlignVCenter,
               dialogue->windowTitle());
    p.drawText(QRect(o.x() + dialogue->width() - 24, o.y() - barre, 20, barre), Qt::AlignCenter,
               QStringLiteral("×"));
    p.drawPixmap(o, dialogue->grab());
    return image;
}

struct Conduite
{
    const LigneAide *ligne = nullptr;
    QImage image;
};
Conduite g_conduite;

// Runs inside each modal show on the road: opens the next window, or, at the
// end of the road, takes the picture; then closes its own window.
void surAffichage(Fenetre *fenetre)
{
    const int profondeur = Fenetre::pileModale().size();
    QTimer::singleShot(0, fenetre, [fenetre, profondeur] {
        const LigneAide &l = *g_conduite.ligne;
        if (profondeur < l.chemin.size()) {
            cliquer(fenetre, l.chemin.at(profondeur));
        } else {
            attendre(100); // let the page lay itself out
            gestes(fenetre, l.gestes);
            if (l.origine != QPoint())
                g_conduite.image = dialogueSurPage(fenetre);
            else if (QWidget *p = panneau(fenetre))
                g_conduite.image = p->grab().toImage();
        }
        fenetre->Close();
    });
}

QImage capturer(const LigneAide &ligne)
{
    g_conduite = {&ligne, {}};
    if (ligne.chemin.isEmpty()) {
        attendre(100);
        return panneau(FPagePrincipale)->grab().toImage();
    }
    cliquer(FPagePrincipale, ligne.chemin.first());
    attendre(50);
    return g_conduite.image;
}

} // namespace

int main(int argc, char **argv)
{
    preparerPlateforme();
    QApplication app(argc, argv);
    preparerApplication(app);
    if (argc < 3) {
        std::fprintf(stderr, "usage: captures_aide <racine du dépôt> <dossier de sortie> [TFAIDE...]\n");
        return 2;
    }
    const QString racine = QString::fromLocal8Bit(argv[1]);
    const QString sortie = QString::fromLocal8Bit(argv[2]);
    QStringList choisies;
    for (int i = 3; i < argc; ++i)
        choisies << QString::fromLocal8Bit(argv[i]);

    // A program folder of its own: the lesson's data and a fresh "param.ini",
    // so the panel stands at 0, 0.
    QTemporaryDir dossier;
    copierDossier(racine + QStringLiteral("/textes"), dossier.path() + QStringLiteral("/textes"));
    copierDossier(racine + QStringLiteral("/sons"), dossier.path() + QStringLiteral("/sons"));
    definirRepertoireProgramme(dossier.path() + QLatin1Char('/'));
    definirObservateurErreurs(
        [](const QString &texte) { std::fprintf(stderr, "captures_aide: error box: %s\n", qPrintable(texte)); });
    Services services;
    services.definirSon(std::make_unique<SonMuet>());
    CreerFenetres(services);
    FPagePrincipale->show();
    attendre(300);
    Fenetre::definirObservateurAffichage(surAffichage);

    QDir().mkpath(sortie);
    int faites = 0, manquees = 0;
    for (const LigneAide &l : tableAide()) {
        if (!choisies.isEmpty() && !choisies.contains(l.classe))
            continue;
        const QImage image = capturer(l);
        if (image.isNull()) {
            std::fprintf(stderr, "captures_aide: %s: %s cannot be reached yet\n", qPrintable(l.classe),
                         qPrintable(l.pageExpliquee));
            ++manquees;
            continue;
        }
        const QImage reduite = image.scaled(l.capture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QString chemin = sortie + QLatin1Char('/') + l.classe + QStringLiteral(".png");
        if (!reduite.save(chemin)) {
            std::fprintf(stderr, "captures_aide: cannot write %s\n", qPrintable(chemin));
            return 1;
        }
        std::printf("%s\n", qPrintable(l.classe));
        ++faites;
    }
    std::fprintf(stderr, "captures_aide: %d screenshots, %d pages not reached\n", faites, manquees);
    Fenetre::definirObservateurAffichage(nullptr);
    DetruireFenetres();
    return 0;
}
