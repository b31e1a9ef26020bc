/*
 * Tests the six item pages (words, syllables and sentences, levels 1 and 2): how their text files
 * become labels, where each label goes, which sound a click plays, and how hover, scrolling, the
 * whiteboard toolbar, page-to-page buttons and missing files behave. Most tests build their own
 * ProgrammeTest, write files into its folder, call demarrer and then inspect the global pages such
 * as FPageMots1. A modal page is driven by a callback given to pendantAffichage before ShowModal
 * or the opening click; the callback runs while the page is up and must close it, or ShowModal
 * never returns. Callbacks nest when one page opens another.
 */
#include <QAbstractButton>
#include <QFontMetrics>
#include <QtMath>
#include <QFrame>
#include <QLabel>
#include <QtTest>

#include <memory>

#include "Outils.h"

#include "ProgrammeTest.h"
#include "app/Fenetres.h"
#include "app/TFPagePrincipale.h"
#include "core/Couleur.h"
#include "core/Polices.h"
#include "reading/TFPageMots1.h"
#include "reading/TFPageMots2.h"
#include "reading/TFPageSyllabes1.h"
#include "reading/TFPageSyllabes2.h"
#include "reading/TFPhrases.h"
#include "reading/TFPhrasesN2.h"
#include "shell/BoutonCouleur.h"
#include "shell/Etiquette.h"
#include "shell/Services.h"
#include "shell/TFFinExercice.h"
#include "whiteboard/OutilsTNI.h"

#include "reading/TFLectureAleatoireFlash.h"
#include "reading/TFLectureAleatoireFlashPhrases.h"
#include "reading/TFLectureAleatoireTNI.h"
#include "reading/TFLectureOrdreTNI.h"
#include "reading/TFLecturePhrasesAleatoireTNI.h"
#include "reading/TFLecturePhrasesOrdreTNI.h"

namespace {

// The page of a class name, once the program is started.
TFPageItems *page(const QString &classe)
{
    // Holds the six global item pages, so it is only useful after demarrer; an unknown name gives
    // a null pointer through QHash::value.
    const QHash<QString, TFPageItems *> pages{
        {QStringLiteral("TFPageMots1"), FPageMots1},     {QStringLiteral("TFPageMots2"), FPageMots2},
        {QStringLiteral("TFPageSyllabes1"), FPageSyllabes1}, {QStringLiteral("TFPageSyllabes2"), FPageSyllabes2},
        {QStringLiteral("TFPhrases"), FPhrases},         {QStringLiteral("TFPhrasesN2"), FPhrasesN2},
    };
    return pages.value(classe);
}

const ProfilItems &profilDe(const QString &classe)
{
    // Tried in order against each profile's classe; an unknown name stops the whole run through
    // qFatal, so the loop needs no return after it.
    for (const ProfilItems *p : {&Profils::mots1, &Profils::mots2, &Profils::syllabes1, &Profils::syllabes2,
                                 &Profils::phrases, &Profils::phrasesN2})
        if (classe == QLatin1String(p->classe))
            return *p;
    qFatal("no item page %s", qPrintable(classe));
}

QString fichierDe(const QString &classe)
{
    // For TFPageMots1 this gives "16 mots N1.txt", the name fichierManquantLaissePageVide expects
    // in its messages.
    return QStringLiteral("16") + QString::fromUtf8(profilDe(classe).suffixeFichier);
}

QStringList textes(const TFPageItems *p)
{
    QStringList t;
    // Starts at 1 because Etiquettes[0] is not an item: a page whose file is missing still holds
    // that one entry, and a file of n lines gives n + 1.
    for (int i = 1; i < p->Etiquettes.size(); ++i)
        t.append(p->Etiquettes[i]->text());
    return t;
}

QString titre(const QString &suffixe)
{
    // The page title is a space, TitrePage30 and a suffix such as ", syllabes ".
    return u' ' + FPagePrincipale->services().TitrePage30 + suffixe;
}

} // namespace

class TestPagesItems : public QObject
{
    Q_OBJECT
private slots:
    void motsSurUneLigneAlternentGrasEtRegulier();
    void rangsDeMotsCommencentGrasPuisRegulier();
    void motTropLargeSeulSurSonRang();
    void lignesDuFichier_data();
    void lignesDuFichier();
    void phrasesUneParRang();
    void clicJoueLeSon_data();
    void clicJoueLeSon();
    void survolPrendLaCouleurPolice();
    void defilementEtRetourAuDepart();
    void outilsOuvertsDefilentLeDessin_data();
    void outilsOuvertsDefilentLeDessin();
    void niveauxDesMots();
    void fermetureArreteLeSon_data();
    void fermetureArreteLeSon();
    void fichierManquantLaissePageVide_data();
    void fichierManquantLaissePageVide();
    void pagePrincipaleOuvreLesPages_data();
    void pagePrincipaleOuvreLesPages();
    void boutonsSelonLaPage_data();
    void boutonsSelonLaPage();
    void remiseAuxLectures_data();
    void remiseAuxLectures();
    void ouvertureRemetLesOutils_data();
    void ouvertureRemetLesOutils();
};

void TestPagesItems::motsSurUneLigneAlternentGrasEtRegulier()
{
    ProgrammeTest programme;
    programme.ecrireTexte(QStringLiteral("16 mots N1.txt"), "le\r\nla\r\nun\r\n");
    programme.demarrer();
    const auto &e = FPageMots1->Etiquettes;
    QCOMPARE(e.size(), 4);
    // Each word is padded with one space on each side.
    QCOMPARE(textes(FPageMots1), (QStringList{QStringLiteral(" le "), QStringLiteral(" la "), QStringLiteral(" un ")}));
    // Labels on one row alternate bold and regular, starting bold.
    const QList<bool> gras{true, false, true};
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(e[i]->objectName(), QStringLiteral("btn") + QString::number(i));
        QCOMPARE(e[i]->parentWidget()->objectName(), QStringLiteral("ScrollBox"));
        QCOMPARE(e[i]->y(), 10);
        QCOMPARE(e[i]->font().bold(), gras[i - 1]);
        // Fitted to the text in its final style.
        QCOMPARE(e[i]->width(), qCeil(QFontMetricsF(policeVerdana(36, gras[i - 1])).horizontalAdvance(e[i]->text())));
    }
    // The row starts at x 5 and each label follows the one before it with a 50-pixel gap.
    QCOMPARE(e[1]->x(), 5);
    QCOMPARE(e[2]->x(), 5 + e[1]->width() + 50);
    QCOMPARE(e[3]->x(), e[2]->x() + e[2]->width() + 50);
}

void TestPagesItems::rangsDeMotsCommencentGrasPuisRegulier()
{
    ProgrammeTest programme;
    QByteArray lignes;
    // Fourteen copies of one word must fill more than one row.
    for (int i = 0; i < 14; ++i)
        lignes += "maison\r\n";
    programme.ecrireTexte(QStringLiteral("16 mots N1.txt"), lignes);
    programme.demarrer();
    const auto &e = FPageMots1->Etiquettes;
    QCOMPARE(e.size(), 15);
    int rang = -1;
    for (int i = 1; i < e.size(); ++i) {
        // A label at x 5 opens a row; rows start bold and regular in turn, and each row sits 50
        // pixels under the bottom of the last label of the row above.
        if (e[i]->x() == 5) {
            ++rang;
            QCOMPARE(e[i]->font().bold(), rang % 2 == 0);
            if (i > 1)
                QCOMPARE(e[i]->y(), e[i - 1]->y() + e[i - 1]->height() + 50);
        } else {
            // Inside a row: same top, opposite weight, and a 50-pixel gap after the previous
            // label.
            QCOMPARE(e[i]->y(), e[i - 1]->y());
            QCOMPARE(e[i]->font().bold(), !e[i - 1]->font().bold());
            QCOMPARE(e[i]->x(), e[i - 1]->x() + e[i - 1]->width() + 50);
        }
        // 934 is the width of the ScrollBox, so no label may cross its right edge.
        QVERIFY(e[i]->x() + e[i]->width() <= 934);
    }
    // rang counts from 0, so 2 means a third row was opened.
    QVERIFY2(rang >= 2, "the fixture must give three rows");
}

void TestPagesItems::motTropLargeSeulSurSonRang()
{
    const QFontMetrics fm(policeVerdana(36, true));
    QString mot = QStringLiteral("m");
    // The word grows by one "m" until, padded and in bold, it is at least 870 pixels wide.
    while (fm.horizontalAdvance(u' ' + mot + u' ') < 870)
        mot += u'm';
    ProgrammeTest programme;
    // toLatin1 gives the 8-bit bytes the text files are read in.
    programme.ecrireTexte(QStringLiteral("16 mots N1.txt"), mot.toLatin1() + "\r\nle");
    programme.demarrer();
    const auto &e = FPageMots1->Etiquettes;
    QCOMPARE(e.size(), 3);
    QVERIFY(e[1]->width() >= 870);
    // A word this wide is not put on the first row: it goes one row lower, leaving the top row
    // empty.
    QCOMPARE(e[1]->pos(), QPoint(5, 10 + e[1]->height() + 50)); // the top row stays empty
    // The short word after it opens the next row, in regular weight.
    QCOMPARE(e[2]->pos(), QPoint(5, e[1]->y() + e[2]->height() + 50));
    QVERIFY(e[1]->font().bold());
    QVERIFY(!e[2]->font().bold());
}

void TestPagesItems::lignesDuFichier_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QStringList>("attendus");

    // An empty file still yields one item: two blanks for words and syllables, an empty text for
    // sentences.
    QTest::newRow("empty file, words") << QStringLiteral("TFPageMots1") << QByteArray()
                                       << QStringList{QStringLiteral("  ")};
    QTest::newRow("empty file, syllables") << QStringLiteral("TFPageSyllabes1") << QByteArray()
                                           << QStringList{QStringLiteral("  ")};
    QTest::newRow("empty file, sentences") << QStringLiteral("TFPhrases") << QByteArray()
                                           << QStringList{QString()};
    // A final line break does not add an item, but a blank line in the middle does, as a padded
    // empty item.
    QTest::newRow("final line break adds nothing") << QStringLiteral("TFPageSyllabes1") << QByteArray("ba\r\nbo\r\n")
                                                   << QStringList{QStringLiteral(" ba "), QStringLiteral(" bo ")};
    QTest::newRow("blank middle line") << QStringLiteral("TFPageSyllabes1") << QByteArray("ba\r\n\r\nbo")
                                       << QStringList{QStringLiteral(" ba "), QStringLiteral("  "), QStringLiteral(" bo ")};
    // Level-1 words lose their spaces and tabs but keep characters such as the dollar sign.
    QTest::newRow("level 1 trims, keeps the dollar") << QStringLiteral("TFPageMots2") << QByteArray(" \tl$a \r\n")
                                                     << QStringList{QStringLiteral(" l$a ")};
    // Level-2 syllables keep their own blanks, so " ba " padded becomes "  ba  ".
    QTest::newRow("level 2 syllables keep their blanks") << QStringLiteral("TFPageSyllabes2") << QByteArray(" ba \r\n")
                                                         << QStringList{QStringLiteral("  ba  ")};
    // Sentences are neither trimmed nor padded, and byte 0xE9 is read as "é".
    QTest::newRow("sentences untrimmed, 8-bit text") << QStringLiteral("TFPhrases") << QByteArray(" L\xE9o lit. ")
                                                     << QStringList{QStringLiteral(" Léo lit. ")};
}

void TestPagesItems::lignesDuFichier()
{
    QFETCH(QString, classe);
    QFETCH(QByteArray, contenu);
    QFETCH(QStringList, attendus);
    ProgrammeTest programme;
    programme.ecrireTexte(fichierDe(classe), contenu);
    programme.demarrer();
    const TFPageItems *p = page(classe);
    QCOMPARE(textes(p), attendus);
    const bool phrases = p->profil().agencement == Agencement::LignesPhrases;
    // Sentence pages start their first label at x 20, the others at x 5, all at y 10.
    QCOMPARE(p->Etiquettes[1]->pos(), phrases ? QPoint(20, 10) : QPoint(5, 10));
    QVERIFY2(programme.erreurs.isEmpty(), qPrintable(programme.erreurs.join(u'\n')));
}

void TestPagesItems::phrasesUneParRang()
{
    const QFontMetrics fm(policeVerdana(36, false));
    QString longue = QStringLiteral("Le");
    // Words are added until the sentence is wider than 864 pixels in regular Verdana 36.
    while (fm.horizontalAdvance(longue) <= 864)
        longue += QStringLiteral(" loup");
    ProgrammeTest programme;
    programme.ecrireTexte(QStringLiteral("16 phrases N1.txt"), "Il lit.\r\n" + longue.toLatin1() + "\r\nOui.");
    programme.demarrer();
    const auto &e = FPhrases->Etiquettes;
    QCOMPARE(e.size(), 4);
    const int h = fm.height();
    // A short sentence keeps its natural width and gets two lines of height.
    QCOMPARE(e[1]->geometry(), QRect(20, 10, qCeil(QFontMetricsF(policeVerdana(36, false)).horizontalAdvance(QStringLiteral("Il lit."))), 2 * h));
    // A long sentence is wrapped in a fixed 900-pixel box three lines tall, and the next row
    // starts 50 pixels under that box.
    QCOMPARE(e[2]->geometry(), QRect(20, 10 + 2 * h + 50, 900, 3 * h));
    QVERIFY(e[2]->wordWrap());
    QVERIFY(!e[2]->tailleAuto());
    QVERIFY(!e[1]->wordWrap());
    QCOMPARE(e[3]->pos(), QPoint(20, e[2]->y() + 3 * h + 50));
    QVERIFY(!e[1]->font().bold());
}

void TestPagesItems::clicJoueLeSon_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QByteArray>("ligne");
    QTest::addColumn<QStringList>("fichiers");
    QTest::addColumn<QString>("joue");

    const QString syl = QStringLiteral("TFPageSyllabes1");
    // With both files present, "nul" plays nula.mp3 and not nul.mp3, while "Nul" with a capital
    // plays its own name.
    QTest::newRow("nul plays nula") << syl << QByteArray("nul")
                                    << QStringList{QStringLiteral("sons/nul.mp3"), QStringLiteral("sons/nula.mp3")}
                                    << QStringLiteral("sons/nula.mp3");
    QTest::newRow("Nul keeps its name") << syl << QByteArray("Nul")
                                        << QStringList{QStringLiteral("sons/Nul.mp3"), QStringLiteral("sons/nula.mp3")}
                                        << QStringLiteral("sons/Nul.mp3");
    // Byte 0xE7 is read as "ç" and the dollar sign is kept in the sound name.
    QTest::newRow("other characters kept") << syl << QByteArray("\xE7" "a$") << QStringList{QStringLiteral("sons/ça$.mp3")}
                                           << QStringLiteral("sons/ça$.mp3");
    QTest::newRow("missing sound is silent") << syl << QByteArray("bi") << QStringList{} << QString();
    // Word pages of either level play no sound, even when the file exists.
    QTest::newRow("level 1 word is silent") << QStringLiteral("TFPageMots1") << QByteArray("la")
                                            << QStringList{QStringLiteral("sons/la.mp3")} << QString();
    QTest::newRow("level 2 word is silent") << QStringLiteral("TFPageMots2") << QByteArray("la")
                                            << QStringList{QStringLiteral("sons/la.mp3")} << QString();
    QTest::newRow("level 2 syllable name trimmed") << QStringLiteral("TFPageSyllabes2") << QByteArray(" ba ")
                                                   << QStringList{QStringLiteral("sons/ba.mp3")}
                                                   << QStringLiteral("sons/ba.mp3");
    // A sentence's sound is its trimmed line plus ".mp3", hence the double dot after "lit.".
    QTest::newRow("sentence named after the trimmed line") << QStringLiteral("TFPhrases") << QByteArray(" Il lit. ")
                                                           << QStringList{QStringLiteral("sons/Il lit..mp3")}
                                                           << QStringLiteral("sons/Il lit..mp3");
    // Names that climb out of the sound folder, with either kind of slash, or that reach into a
    // sub-folder play nothing, even when the target file exists.
    QTest::newRow("parent folder refused") << syl << QByteArray("../secret")
                                           << QStringList{QStringLiteral("secret.mp3")} << QString();
    QTest::newRow("backslash parent folder refused") << syl << QByteArray("..\\secret")
                                                     << QStringList{QStringLiteral("secret.mp3")} << QString();
    QTest::newRow("sub-folder refused") << QStringLiteral("TFPhrases") << QByteArray("sous/ba")
                                        << QStringList{QStringLiteral("sons/sous/ba.mp3")} << QString();
}

void TestPagesItems::clicJoueLeSon()
{
    QFETCH(QString, classe);
    QFETCH(QByteArray, ligne);
    QFETCH(QStringList, fichiers);
    QFETCH(QString, joue);
    ProgrammeTest programme;
    programme.ecrireTexte(fichierDe(classe), ligne);
    for (const QString &f : fichiers) {
        // An empty file is enough: the test only checks the paths recorded in
        // programme.son->joues.
        const QString chemin = programme.repertoire() + f;
        QDir().mkpath(QFileInfo(chemin).path());
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
    }
    programme.demarrer();
    // The click is emitted straight on the first item label, without a mouse event.
    emit page(classe)->Etiquettes.at(1)->clic();
    // Expected is either nothing or the one full path under the program's folder.
    QCOMPARE(programme.son->joues, joue.isEmpty() ? QStringList() : QStringList{programme.repertoire() + joue});
}

void TestPagesItems::survolPrendLaCouleurPolice()
{
    ProgrammeTest programme;
    programme.ecrireParam("0\r\n0\r\n32768\r\n65280\r\n16777215\r\n");
    programme.demarrer();
    // Etiquettes.at(1) needs at least one item, which an empty or missing file still gives.
    Etiquette *e = FPageSyllabes1->Etiquettes.at(1);
    emit e->entree();
    // With these parameters, hovering colours the text (0, 255, 0), and leaving gives it back its
    // black.
    QCOMPARE(e->couleurTexte(), QColor(0, 255, 0));
    emit e->sortie();
    QCOMPARE(e->couleurTexte(), QColor(Qt::black));
}

void TestPagesItems::defilementEtRetourAuDepart()
{
    ProgrammeTest programme;
    programme.demarrer();
    // The same run is done on four pages in turn against one started program.
    for (TFPageItems *p : {static_cast<TFPageItems *>(FPageMots1), static_cast<TFPageItems *>(FPageMots2),
                           static_cast<TFPageItems *>(FPageSyllabes1), static_cast<TFPageItems *>(FPhrases)}) {
        Etiquette *e = p->Etiquettes.at(1);
        const int depart = e->y();
        QList<int> hauts;
        QList<int> decalages;
        // Records each label's offset from its starting top together with the page's
        // DecalageDefilement.
        auto noter = [&] {
            hauts.append(e->y() - depart);
            decalages.append(p->DecalageDefilement);
        };
        pendantAffichage(p, [&] {
            for (const char *b : {"btnScrollHaut", "btnScrollHaut", "btnScrollHaut", "btnScrollBas"})
                cliquer(p, QLatin1String(b));
            noter();
            // recentrer puts the labels back at their start with no shift.
            cliquer(p, QStringLiteral("btnMileu"));
            noter();
            cliquer(p, QStringLiteral("btnScrollHaut"));
            cliquer(p, QStringLiteral("btnScrollHaut"));
            // A window opened from the page and closed again leaves it as it was.
            pendantAffichage(FFinExercice, [] { FFinExercice->Close(); });
            FFinExercice->ShowModal();
            noter();
            p->Close();
        });
        // The second showing, after the page was closed, must record the labels back at their
        // start.
        p->ShowModal();
        pendantAffichage(p, [&] {
            noter();
            p->Close();
        });
        p->ShowModal();
        QCOMPARE(hauts, (QList<int>{-40, 0, -40, 0}));
        QCOMPARE(decalages, (QList<int>{40, 0, 40, 0}));
    }
}

void TestPagesItems::outilsOuvertsDefilentLeDessin_data()
{
    QTest::addColumn<QString>("classe");
    for (const char *c : {"TFPageMots1", "TFPageMots2", "TFPageSyllabes1", "TFPhrases"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

void TestPagesItems::outilsOuvertsDefilentLeDessin()
{
    QFETCH(QString, classe);
    ProgrammeTest programme;
    programme.demarrer();
    TFPageItems *p = page(classe);
    QWidget *image = p->outilsTNI()->imageTNI();
    auto *zone = p->findChild<QFrame *>(QStringLiteral("ScrollBox"));
    QVERIFY(image && zone);
    Etiquette *e = p->Etiquettes.at(1);
    const int depart = e->y();
    QList<int> hautsImage;
    QList<int> hautsEtiquette;
    QList<int> decalages;
    bool ouvert = false;
    pendantAffichage(p, [&] {
        // With the toolbar closed, one step down moves the labels 20 pixels and sets the shift to
        // -20.
        cliquer(p, QStringLiteral("btnScrollBas")); // closed: the labels move
        cliquer(p, QStringLiteral("btnEdit"));
        ouvert = p->outilsTNI()->estOuvert();
        // With the toolbar open, the drawing moves instead: up, up, down leaves it 20 pixels above
        // the ScrollBox while the labels stay where they were.
        for (const char *b : {"btnScrollHaut", "btnScrollHaut", "btnScrollBas"})
            cliquer(p, QLatin1String(b));
        hautsImage.append(image->y());
        // recentrer brings the drawing back to TopInitialScrollBox; the labels keep their +20 and
        // the shift stays -20.
        cliquer(p, QStringLiteral("btnMileu"));
        hautsImage.append(image->y());
        hautsEtiquette.append(e->y() - depart);
        decalages.append(p->DecalageDefilement);
        QTest::keyClick(p, Qt::Key_Escape); // closes with the toolbar open
    });
    p->ShowModal();
    // The toolbar must really have been open for the scroll checks above to mean anything.
    QVERIFY(ouvert);
    QCOMPARE(hautsImage, (QList<int>{zone->y() - 20, p->TopInitialScrollBox}));
    QCOMPARE(hautsEtiquette, QList<int>{20});
    QCOMPARE(decalages, QList<int>{-20});
    // Closing the page with Escape while the toolbar is open must leave the toolbar closed, the
    // ScrollBox shown and the drawing hidden.
    QVERIFY(!p->outilsTNI()->estOuvert());
    QVERIFY(zone->isVisibleTo(p));
    QVERIFY(!image->isVisibleTo(p));
}

void TestPagesItems::niveauxDesMots()
{
    ProgrammeTest programme;
    programme.demarrer();
    QList<Fenetre *> pileNiveau2, pileRetour;
    // The inner callback is set up before the click that opens FPageMots2.
    pendantAffichage(FPageMots1, [&] {
        pendantAffichage(FPageMots2, [&] {
            pileNiveau2 = Fenetre::pileModale();
            // On FPageMots2 this button leads back to level 1, closing FPageMots2 and returning
            // control to the outer callback.
            cliquer(FPageMots2, QStringLiteral("btnGOTOZoneMotsN1"));
        });
        // On FPageMots1 this button opens FPageMots2 over it, as pileNiveau2 shows.
        cliquer(FPageMots1, QStringLiteral("btnGOTOZoneMotsN1"));
        pileRetour = Fenetre::pileModale();
        FPageMots1->Close();
    });
    FPageMots1->ShowModal();
    QCOMPARE(pileNiveau2, (QList<Fenetre *>{FPageMots1, FPageMots2}));
    QCOMPARE(pileRetour, (QList<Fenetre *>{FPageMots1}));
    QVERIFY(Fenetre::pileModale().isEmpty());
}

void TestPagesItems::fermetureArreteLeSon_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<int>("arrets");
    // Only the syllable page stops the playing sound when it closes; the other pages leave it
    // alone.
    QTest::newRow("syllables stop it") << QStringLiteral("TFPageSyllabes1") << 1;
    QTest::newRow("words leave it") << QStringLiteral("TFPageMots1") << 0;
    QTest::newRow("level 2 words leave it") << QStringLiteral("TFPageMots2") << 0;
    QTest::newRow("sentences leave it") << QStringLiteral("TFPhrases") << 0;
}

void TestPagesItems::fermetureArreteLeSon()
{
    QFETCH(QString, classe);
    QFETCH(int, arrets);
    ProgrammeTest programme;
    programme.ecrireSon(QStringLiteral("ba.mp3"));
    programme.demarrer();
    // A sound is started through the services before the page opens, so the page's closing has
    // something to stop.
    FPagePrincipale->services().JouerSon(programme.repertoire() + QStringLiteral("sons/ba.mp3"));
    QCOMPARE(programme.son->joues.size(), 1);
    // The stop count is taken relative to its value here, so any stops made at start-up do not
    // count.
    const int avant = programme.son->arrets;
    TFPageItems *p = page(classe);
    // The page closes through its Escape key handling, not through Close.
    pendantAffichage(p, [p] { QTest::keyClick(p, Qt::Key_Escape); });
    p->ShowModal();
    QCOMPARE(programme.son->arrets - avant, arrets);
}

void TestPagesItems::fichierManquantLaissePageVide_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<bool>("dossier");
    QTest::addColumn<QString>("message");
    const std::pair<const char *, const char *> pages[] = {
        {"TFPageMots1", "16 mots N1.txt"},         {"TFPageMots2", "16 mots N2.txt"},
        {"TFPageSyllabes1", "16 syllabes N1.txt"}, {"TFPageSyllabes2", "16 syllabes N2.txt"},
        {"TFPhrases", "16 phrases N1.txt"},        {"TFPhrasesN2", "16 phrases N2.txt"},
    };
    // The box names the file, as its folder and name, and says what is wrong.
    for (const auto &[classe, fichier] : pages) {
        QTest::addRow("%s absent", classe)
            << QString::fromLatin1(classe) << false
            << QStringLiteral("Fichier introuvable : « textes/%1 ».").arg(QLatin1String(fichier));
        QTest::addRow("%s un dossier a sa place", classe)
            << QString::fromLatin1(classe) << true
            << QStringLiteral("Accès au fichier refusé : « textes/%1 ».").arg(QLatin1String(fichier));
    }
}

void TestPagesItems::fichierManquantLaissePageVide()
{
    QFETCH(QString, classe);
    QFETCH(bool, dossier);
    QFETCH(QString, message);
    ProgrammeTest programme;
    // The file is removed first; in the second case a folder takes its place, which the program
    // must report as refused access.
    programme.supprimerTexte(fichierDe(classe));
    if (dossier)
        QVERIFY(QDir().mkdir(programme.repertoire() + QStringLiteral("textes/") + fichierDe(classe)));
    programme.demarrer();
    // Exactly one message, naming the file by folder and name.
    QCOMPARE(programme.erreurs, QStringList{message});
    TFPageItems *p = page(classe);
    // Only the non-item entry Etiquettes[0] is left, and no widget named btn… is created.
    QCOMPARE(p->Etiquettes.size(), 1);
    QVERIFY(p->findChildren<Etiquette *>(QRegularExpression(QStringLiteral("^btn"))).isEmpty());
    // The page still opens and closes.
    pendantAffichage(p, [p] { p->Close(); });
    p->ShowModal();
    QVERIFY(Fenetre::pileModale().isEmpty());
}

void TestPagesItems::pagePrincipaleOuvreLesPages_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("suffixe");
    QTest::newRow("words") << QStringLiteral("btnMots") << QStringLiteral("TFPageMots1") << QStringLiteral(", mots niveau 1 ");
    QTest::newRow("syllables") << QStringLiteral("btnSyllabes") << QStringLiteral("TFPageSyllabes1") << QStringLiteral(", syllabes ");
    QTest::newRow("sentences") << QStringLiteral("btnPhrases") << QStringLiteral("TFPhrases") << QStringLiteral(", lecture de phrases ");
}

void TestPagesItems::pagePrincipaleOuvreLesPages()
{
    QFETCH(QString, bouton);
    QFETCH(QString, classe);
    QFETCH(QString, suffixe);
    ProgrammeTest programme;
    programme.demarrer();
    FPagePrincipale->show();
    // Set true first so the check at the end shows that the main page wrote false.
    FPhrases->Niveau1 = true; // the main page must write false
    TFPageItems *p = page(classe);
    QList<Fenetre *> pile;
    QString titreVu;
    bool niveau2Visible = true;
    pendantAffichage(p, [&] {
        pile = Fenetre::pileModale();
        titreVu = p->labelTitre->text();
        // Pages without BtnPhrasesNiveau2 count as not showing it.
        if (auto *b = p->findChild<QAbstractButton *>(QStringLiteral("BtnPhrasesNiveau2")))
            niveau2Visible = b->isVisible();
        else
            niveau2Visible = false;
        p->Close();
    });
    // The click on the main page opens the item page modally; the callback above then closes it.
    cliquer(FPagePrincipale, bouton);
    // The main page is shown with show(), not ShowModal, so only the item page is on the modal
    // stack.
    QCOMPARE(pile, QList<Fenetre *>{p});
    QCOMPARE(titreVu, titre(suffixe));
    QVERIFY(!niveau2Visible);
    if (p == FPhrases)
        QVERIFY(!FPhrases->Niveau1);
}

void TestPagesItems::boutonsSelonLaPage_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QRect>("zone");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("niveau");
    QTest::addColumn<bool>("niveauVisible");
    // Word and syllable pages share x 23, y 70 and width 934, with syllable pages 18 pixels
    // shorter; sentence pages start lower at y 125.
    QTest::newRow("TFPageMots1") << QStringLiteral("TFPageMots1") << QRect(23, 70, 934, 561)
                                 << QStringLiteral("guide pour l'étude des mots") << QStringLiteral("btnGOTOZoneMotsN1") << true;
    // Level-2 pages have no help and no guide button, marked by an empty guide.
    QTest::newRow("TFPageMots2") << QStringLiteral("TFPageMots2") << QRect(23, 70, 934, 561) << QString()
                                 << QStringLiteral("btnGOTOZoneMotsN1") << true;
    // Syllable pages hold btnGOTOZoneMotsN1 too, but hidden.
    QTest::newRow("TFPageSyllabes1") << QStringLiteral("TFPageSyllabes1") << QRect(23, 70, 934, 543)
                                     << QStringLiteral("guide pour l'étude des syllabes") << QStringLiteral("btnGOTOZoneMotsN1") << false;
    QTest::newRow("TFPageSyllabes2") << QStringLiteral("TFPageSyllabes2") << QRect(23, 70, 934, 543) << QString()
                                     << QStringLiteral("btnGOTOZoneMotsN1") << false;
    QTest::newRow("TFPhrases") << QStringLiteral("TFPhrases") << QRect(21, 125, 934, 445)
                               << QStringLiteral("guide pour l'étude des phrases") << QStringLiteral("BtnPhrasesNiveau2") << false;
    QTest::newRow("TFPhrasesN2") << QStringLiteral("TFPhrasesN2") << QRect(21, 125, 934, 445) << QString()
                                 << QStringLiteral("btnPhrasesN1") << true;
}

void TestPagesItems::boutonsSelonLaPage()
{
    QFETCH(QString, classe);
    QFETCH(QRect, zone);
    QFETCH(QString, guide);
    QFETCH(QString, niveau);
    QFETCH(bool, niveauVisible);
    ProgrammeTest programme;
    programme.demarrer();
    TFPageItems *p = page(classe);
    // nomsManquants must be empty, so every widget the page expects by name exists.
    QVERIFY(p->nomsManquants().isEmpty());
    auto *scrollBox = p->findChild<QFrame *>(QStringLiteral("ScrollBox"));
    QCOMPARE(scrollBox->geometry(), zone);
    QCOMPARE(scrollBox->palette().color(QPalette::Window), QColor(Qt::white));
    // The stored starting top is the ScrollBox's y, the value recentrer brings the whiteboard
    // drawing back to.
    QCOMPARE(p->TopInitialScrollBox, zone.y());
    QCOMPARE(p->PanelPage->palette().color(QPalette::Window), QColor(0, 128, 0));
    // Looks up any button by object name; a missing one gives null.
    auto b = [p](const QString &nom) { return p->findChild<QAbstractButton *>(nom); };
    QCOMPARE(b(QStringLiteral("btnSortie"))->toolTip(), QStringLiteral("Sortie de la leçon"));
    QCOMPARE(b(QStringLiteral("btnReduire"))->toolTip(), QStringLiteral("Sortie de la leçon"));
    QCOMPARE(b(QStringLiteral("btnMileu"))->text(), QStringLiteral("recentrer"));
    QVERIFY(b(QStringLiteral("btnScrollHaut"))->autoRepeat());
    QVERIFY(b(QStringLiteral("btnScrollBas"))->autoRepeat());
    // The help button exists exactly when the page has a guide, and the page profile must agree
    // through its aide field.
    QCOMPARE(b(QStringLiteral("btnAide")) != nullptr, !guide.isEmpty());
    if (!guide.isEmpty()) {
        QCOMPARE(b(QStringLiteral("btnAide"))->toolTip(), QStringLiteral("Aide"));
        QCOMPARE(b(QStringLiteral("btnGuideSyllabe"))->text(), guide);
    } else {
        QVERIFY(!b(QStringLiteral("btnGuideSyllabe")));
    }
    QVERIFY(b(niveau));
    QCOMPARE(b(niveau)->isVisibleTo(p), niveauVisible);
    QCOMPARE(p->profil().aide != AideItems::Aucune, !guide.isEmpty());
}

void TestPagesItems::remiseAuxLectures_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<bool>("niveau1");
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QString>("cible");
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("suffixe");
    // -1: the flag is left as it was (set true beforehand to see it).
    QTest::addColumn<int>("feminin");

    struct Ligne
    {
        const char *classe;
        bool niveau1;
        const char *bouton, *cible, *fichier, *suffixe;
        // -1, 0 or 1; the test expects the flag true for -1 and 1, false for 0.
        int feminin;
    };
    // Every item page and reading button, with the sentence page twice: with Niveau1 set, the
    // title of the reading page adds "niveau 1".
    const Ligne lignes[] = {
        {"TFPageMots1", false, "btnLectureOrdre", "TFLectureOrdreTNI", "16 mots N1.txt", ", mots lecture dans l'ordre niveau 1 ", 0},
        {"TFPageMots1", false, "btnLectureAleat", "TFLectureAleatoireTNI", "16 mots N1.txt", ", mots lecture aléatoire niveau 1 ", 0},
        {"TFPageMots1", false, "btnLectureFlash", "TFLectureAleatoireFlash", "16 mots N1.txt", ", mots lecture flash niveau 1 ", 0},
        {"TFPageMots2", false, "btnLectureOrdre", "TFLectureOrdreTNI", "16 mots N2.txt", ", mots lecture dans l'ordre niveau 2 ", -1},
        {"TFPageMots2", false, "btnLectureAleat", "TFLectureAleatoireTNI", "16 mots N2.txt", ", mots lecture aléatoire niveau 2 ", -1},
        {"TFPageMots2", false, "btnLectureFlash", "TFLectureAleatoireFlash", "16 mots N2.txt", ", mots lecture flash niveau 2 ", -1},
        {"TFPageSyllabes1", false, "btnLectureOrdre", "TFLectureOrdreTNI", "16 syllabes N1.txt", ", syllabes lecture dans l'ordre ", 1},
        {"TFPageSyllabes1", false, "btnLectureAleat", "TFLectureAleatoireTNI", "16 syllabes N1.txt", ", syllabes lecture aléatoire ", 1},
        {"TFPageSyllabes1", false, "btnLectureFlash", "TFLectureAleatoireFlash", "16 syllabes N1.txt", ", syllabes lecture flash ", 1},
        {"TFPhrases", false, "btnLectureOrdre", "TFLecturePhrasesOrdreTNI", "16 phrases N1.txt", ", phrases lecture dans l'ordre ", -1},
        {"TFPhrases", false, "btnLectureAleat", "TFLecturePhrasesAleatoireTNI", "16 phrases N1.txt", ", phrases lecture aléatoire ", -1},
        {"TFPhrases", false, "btnLectureFlash", "TFLectureAleatoireFlashPhrases", "16 phrases N1.txt", ", phrases lecture flash ", -1},
        {"TFPhrases", true, "btnLectureOrdre", "TFLecturePhrasesOrdreTNI", "16 phrases N1.txt", ", phrases niveau 1 lecture dans l'ordre ", -1},
        {"TFPhrases", true, "btnLectureAleat", "TFLecturePhrasesAleatoireTNI", "16 phrases N1.txt", ", phrases niveau 1 lecture aléatoire ", -1},
        {"TFPhrases", true, "btnLectureFlash", "TFLectureAleatoireFlashPhrases", "16 phrases N1.txt", ", phrases niveau 1 lecture flash ", -1},
    };
    for (const Ligne &l : lignes)
        QTest::addRow("%s%s %s", l.classe, l.niveau1 ? " niveau 1" : "", l.bouton)
            << QString::fromLatin1(l.classe) << l.niveau1 << QString::fromLatin1(l.bouton) << QString::fromLatin1(l.cible)
            << QString::fromLatin1(l.fichier) << QString::fromUtf8(l.suffixe) << l.feminin;
}

void TestPagesItems::remiseAuxLectures()
{
    QFETCH(QString, classe);
    QFETCH(bool, niveau1);
    QFETCH(QString, bouton);
    QFETCH(QString, cible);
    QFETCH(QString, fichier);
    QFETCH(QString, suffixe);
    QFETCH(int, feminin);
    ProgrammeTest programme;
    programme.demarrer();
    const QHash<QString, TFLecture *> lectures{
        {QStringLiteral("TFLectureOrdreTNI"), FLectureOrdreTNI},
        {QStringLiteral("TFLectureAleatoireTNI"), FLectureAleatoireTNI},
        {QStringLiteral("TFLectureAleatoireFlash"), FLectureAleatoireFlash},
        {QStringLiteral("TFLecturePhrasesOrdreTNI"), FLecturePhrasesOrdreTNI},
        {QStringLiteral("TFLecturePhrasesAleatoireTNI"), FLecturePhrasesAleatoireTNI},
        {QStringLiteral("TFLectureAleatoireFlashPhrases"), FLectureAleatoireFlashPhrases},
    };
    TFLecture *lecture = lectures.value(cible);
    QVERIFY(lecture);
    TFPageItems *p = page(classe);
    // FPhrases->Niveau1 is written whatever the page, since only the sentence page uses it in the
    // title.
    FPhrases->Niveau1 = niveau1;
    // Set true before the page opens, so a row with -1 sees it unchanged and a row with 0 sees it
    // cleared.
    lecture->LibellesFeminins = true;
    QString fichierVu, titreVu;
    bool femininVu = false;
    QList<Fenetre *> pile;
    pendantAffichage(p, [&] {
        // Set up before the click on the item page that opens the reading page over it.
        pendantAffichage(lecture, [&] {
            fichierVu = lecture->FichierDonnees;
            titreVu = lecture->labelTitre->text();
            femininVu = lecture->LibellesFeminins;
            pile = Fenetre::pileModale();
            lecture->Close();
        });
        cliquer(p, bouton);
        p->Close();
    });
    p->ShowModal();
    // The reading page opens on top of the item page, both modal.
    QCOMPARE(pile, (QList<Fenetre *>{p, lecture}));
    // The reading page is given the item page's file, such as "16 mots N2.txt".
    QCOMPARE(fichierVu, fichier);
    QCOMPARE(titreVu, titre(suffixe));
    QCOMPARE(femininVu, feminin != 0);
    QVERIFY2(programme.erreurs.isEmpty(), qPrintable(programme.erreurs.join(u'\n')));
}

void TestPagesItems::ouvertureRemetLesOutils_data()
{
    QTest::addColumn<QString>("classe");
    for (const char *c : {"TFPageMots1", "TFPageMots2", "TFPageSyllabes1", "TFPageSyllabes2", "TFPhrases", "TFPhrasesN2"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

// Each showing of an item page starts with the black 3-pixel pen and the
// toolbar closed, whatever tool was in hand when the page was last closed.
void TestPagesItems::ouvertureRemetLesOutils()
{
    QFETCH(QString, classe);
    ProgrammeTest programme;
    // Declared after programme, so the page is destroyed before the services it was given.
    std::unique_ptr<TFPageItems> p;
    // A fresh page of the tested class is made here rather than using the globals, so FormCreate
    // builds it with no demarrer.
    if (classe == u"TFPageMots1")
        p = std::make_unique<TFPageMots1>(programme.services());
    else if (classe == u"TFPageMots2")
        p = std::make_unique<TFPageMots2>(programme.services());
    else if (classe == u"TFPageSyllabes1")
        p = std::make_unique<TFPageSyllabes1>(programme.services());
    else if (classe == u"TFPageSyllabes2")
        p = std::make_unique<TFPageSyllabes2>(programme.services());
    else if (classe == u"TFPhrases")
        p = std::make_unique<TFPhrases>(programme.services());
    else
        p = std::make_unique<TFPhrasesN2>(programme.services());
    p->FormCreate();
    OutilsTNI *outils = p->outilsTNI();
    QVERIFY(outils);
    // A missing swatch gives 0x123456, a colour none of the checks below expect, so a missing
    // button fails the comparison.
    const auto pastille = [&](const char *nom) {
        auto *b = outils->panelTni()->findChild<BoutonCouleur *>(QLatin1String(nom));
        return b ? b->couleur() : TCouleur(0x123456);
    };

    pendantAffichage(p.get(), [&] {
        cliquer(p.get(), QStringLiteral("btnEdit"));
        // Each of these buttons is a direct child of the toolbar panel; after them the eraser is
        // on and the stroke width is 40.
        for (const char *b : {"btnSurligne6", "btnEp5", "btnGommer"})
            QTest::mouseClick(outils->panelTni()->findChild<QAbstractButton *>(QLatin1String(b)), Qt::LeftButton);
        QVERIFY(outils->ModeGomme);
        QCOMPARE(outils->EpaisseurTrait, 40);
        // Closing the toolbar leaves the eraser and the 40 width in force until the page closes.
        cliquer(p.get(), QStringLiteral("btnEdit")); // closed, the tool stays in hand
        p->Close();
    });
    p->ShowModal();

    // Proves the second callback ran, since checks inside it would be skipped if the page never
    // showed.
    bool vu = false;
    pendantAffichage(p.get(), [&] {
        vu = true;
        QVERIFY(!outils->estOuvert());
        QCOMPARE(outils->EpaisseurTrait, 3);
        QCOMPARE(outils->CouleurTrait, 0x000000);
        QVERIFY(!outils->ModeGomme);
        QVERIFY(!outils->ModeSurligneur);
        // The first width swatch shows the black pen and the other four show grey; "btnep4" is
        // looked up by that exact name.
        QCOMPARE(pastille("btnEp1"), 0x000000);
        for (const char *b : {"btnEp2", "btnEp3", "btnep4", "btnEp5"})
            QCOMPARE(pastille(b), 0x808080);
        p->Close();
    });
    p->ShowModal();
    QVERIFY(vu);
}

QTEST_MAIN(TestPagesItems)
#include "tst_pagesitems.moc"
