/*
 * Checks the guide pages, which are TFGuide windows built from a ProfilGuide, and the buttons of
 * other windows that open them. Tests that need a page on screen pass actions to pendantAffichage
 * and then call ShowModal; those actions end by closing the page (Close, Esc or the back button),
 * so the modal call returns. Link clicks reach NavigateurTest through
 * QDesktopServices::setUrlHandler, which is removed after each such test. The typography test
 * reads every RTF resource and every help callout. The layout tests lay the document out at the
 * view's width before they measure it.
 */
#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextImageFormat>
#include <QtTest>

#include "Outils.h"
#include "ProgrammeTest.h"
#include "app/Fenetres.h"
#include "app/TFPagePrincipale.h"
#include "app/TFPagePrincipale2.h"
#include "core/Chemins.h"
#include "core/Couleur.h"
#include "core/rtf/LecteurRtf.h"
#include "help/TableAide.h"
#include "help/TFGuideDictee.h"
#include "help/TFGuideMots.h"
#include "help/TFGuidePhrases.h"
#include "help/TFGuideSyllabes.h"
#include "help/TFGuideTextes.h"
#include "help/TFRecommandationsGenerales.h"
#include "help/TFRecommandationsTNI.h"
#include "reading/TFPageArticulonsTNI.h"
#include "reading/TFPageMots1.h"
#include "reading/TFPageSyllabes1.h"
#include "reading/TFPageTexte1.h"
#include "reading/TFPageTexte2.h"
#include "reading/TFPhrases.h"
#include "shell/Registre.h"
#include "shell/Services.h"
#include "shell/VueTexteRiche.h"

namespace {

const ProfilGuide &profilDe(const QString &classe)
{
    // Only these seven profiles are searched, and the class text must match a profile's class
    // exactly.
    for (const ProfilGuide *p : {&ProfilsGuides::textes, &ProfilsGuides::syllabes, &ProfilsGuides::mots,
                                 &ProfilsGuides::phrases, &ProfilsGuides::dictee, &ProfilsGuides::generales,
                                 &ProfilsGuides::tni})
        if (classe == QLatin1String(p->classe))
            return *p;
    // qFatal does not return, so a misspelt class in a data row ends the whole run instead of
    // failing one row.
    qFatal("no guide %s", qPrintable(classe));
}

std::unique_ptr<TFGuide> construire(Services &services, const QString &classe)
{
    // The page holds a reference to the test's Services, so the ProgrammeTest must outlive it.
    auto page = std::make_unique<TFGuide>(services, profilDe(classe));
    // The tests read the page's controls only after FormCreate has run.
    page->FormCreate();
    return page;
}

// The browser of the tests: records the addresses the desktop is asked to open.
class NavigateurTest : public QObject
{
    Q_OBJECT
public:
    // Each address the https handler receives, in the order it was asked for.
    QList<QUrl> ouvertes;
public slots:
    // setUrlHandler names this slot by the string "ouvrir", so its name and its QUrl parameter
    // must stay as they are.
    void ouvrir(const QUrl &adresse) { ouvertes << adresse; }
};

} // namespace

class TestGuides : public QObject
{
    Q_OBJECT
private slots:
    void pages_data();
    void pages();
    void activationRemetLeCadre();
    void echapDepuisLaVue();
    void sansBarreLeTexteTient_data();
    void sansBarreLeTexteTient();
    void lienOuvertParLeBureau();
    void guidesSansLien();
    void recommandationsTNI();
    void dossierPrisPourUnLien();
    void ouvreurs_data();
    void ouvreurs();
    void typographieFrancaise_data();
    void typographieFrancaise();
    void siteDuMinisterePourCeQuIlEst();
    void tiretsAlignes_data();
    void tiretsAlignes();
};

void TestGuides::pages_data()
{
    // "titre" is compared exactly, leading and trailing blanks included, and only when
    // titreVisible is true.
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<bool>("titreVisible");
    // Object name of the label that serves as the heading, since it differs between pages.
    QTest::addColumn<QString>("entete");
    QTest::addColumn<QString>("texteEntete");
    QTest::addColumn<QRect>("placeEntete");
    // Expected geometry of ScrollBox; its top must not lie above the heading's bottom.
    QTest::addColumn<QRect>("cadre");
    QTest::addColumn<QRect>("vue");
    // Whether the rich view shows a vertical scroll bar; the rows with false are the ones
    // sansBarreLeTexteTient checks.
    QTest::addColumn<bool>("barre");
    QTest::addColumn<bool>("liens");

    QTest::newRow("textes") << "TFGuideTextes" << " recommandations lecture de textes " << true << "LMDLabel3"
                            << "lecture des textes" << QRect(320, 16, 335, 44) << QRect(43, 100, 878, 537)
                            << QRect(10, 8, 868, 519) << true << false;
    QTest::newRow("syllabes") << "TFGuideSyllabes" << " recommandations lecture de syllabes " << true << "StaticText2"
                              << "lecture des syllabes" << QRect(258, 53, 460, 42) << QRect(21, 120, 932, 496)
                              << QRect(8, 9, 917, 477) << false << false;
    QTest::newRow("mots") << "TFGuideMots" << " recommandations lecture de mots " << true << "StaticText2"
                          << "lecture des mots" << QRect(280, 26, 415, 42) << QRect(22, 73, 932, 548)
                          << QRect(8, 9, 917, 531) << true << false;
    QTest::newRow("phrases") << "TFGuidePhrases" << " recommandations lecture de phrases " << true << "StaticText2"
                             << "lecture des phrases supplémentaires " << QRect(151, 47, 674, 42)
                             << QRect(43, 100, 889, 179) << QRect(10, 7, 868, 165) << false << false;
    QTest::newRow("dictée") << "TFGuideDictee" << " recommandations dictee " << true << "StaticText2" << "la dictée"
                            << QRect(380, 31, 188, 42) << QRect(43, 100, 878, 544) << QRect(10, 7, 868, 527) << true
                            << false;
    QTest::newRow("générales") << "TFRecommandationsGenerales" << " " << false << "LMDLabel3"
                               << "recommandations générales" << QRect(208, 46, 559, 44) << QRect(22, 100, 932, 527)
                               << QRect(12, 9, 917, 507) << true << true;
    QTest::newRow("TNI") << "TFRecommandationsTNI" << "" << false << "LMDLabel3" << "utilisation avec un TNI"
                         << QRect(256, 33, 464, 44) << QRect(22, 91, 932, 553) << QRect(12, 9, 917, 533) << true
                         << true;
}

void TestGuides::pages()
{
    QFETCH(QString, classe);
    QFETCH(QString, entete);
    QFETCH(QRect, cadre);
    QFETCH(bool, titreVisible);
    ProgrammeTest programme(ProgrammeTest::Donnees::Aucune);
    // Set before the page is built; PanelPage is expected at exactly this offset.
    programme.services().Decalage = QPoint(5, 9);
    auto page = construire(programme.services(), classe);
    // Any names listed make the failure message, joined by commas.
    QVERIFY2(page->nomsManquants().isEmpty(), qPrintable(page->nomsManquants().join(u',')));
    if (titreVisible)
        QTEST(page->labelTitre->text(), "titre");
    QCOMPARE(page->labelTitre->isVisibleTo(page.get()), titreVisible);
    QCOMPARE(page->PanelPage->pos(), QPoint(5, 9));
    QCOMPARE(page->PanelPage->palette().color(QPalette::Window), versQColor(programme.services().CouleurFond));
    auto *labelEntete = page->findChild<QLabel *>(entete);
    QVERIFY(labelEntete);
    QTEST(labelEntete->text(), "texteEntete");
    QTEST(labelEntete->geometry(), "placeEntete");
    // No text box lies under its page's heading.
    QVERIFY(cadre.top() >= labelEntete->geometry().bottom());
    QCOMPARE(page->ScrollBox->geometry(), cadre);
    QCOMPARE(page->ScrollBox->palette().color(QPalette::Window), versQColor(programme.services().CouleurBlanc));
    QTEST(page->wwDBRichEdit1->geometry(), "vue");
    QTEST(page->wwDBRichEdit1->barreVerticale(), "barre");
    QTEST(page->wwDBRichEdit1->detectionLiens(), "liens");
    QVERIFY(page->wwDBRichEdit1->isReadOnly());
    // More than 200 characters shows that the guide's text was actually loaded, not merely that
    // the view exists.
    QVERIFY(page->wwDBRichEdit1->toPlainText().size() > 200);
}

// On the first showing the text is scrolled halfway and the frame is moved to y 300;
// btnPagePrincipale2 closes the page. On the second showing the frame must be back at y 100, the
// TFGuideTextes row's frame top, while the scroll value is kept.
void TestGuides::activationRemetLeCadre()
{
    ProgrammeTest programme(ProgrammeTest::Donnees::Aucune);
    auto page = construire(programme.services(), QStringLiteral("TFGuideTextes"));
    QScrollBar *barre = page->wwDBRichEdit1->verticalScrollBar();
    pendantAffichage(page.get(), [&] {
        // The scroll range exists only once the shown document has been laid out, so this waits
        // for it.
        QTRY_VERIFY(barre->maximum() > 0);
        barre->setValue(barre->maximum() / 2);
        page->ScrollBox->move(page->ScrollBox->x(), 300);
        cliquer(page.get(), QStringLiteral("btnPagePrincipale2"));
    });
    page->ShowModal();
    // Read after the first ShowModal has returned, so this is the position the page kept while
    // hidden.
    const int lue = barre->value();
    QVERIFY(lue > 0);
    pendantAffichage(page.get(), [&] {
        // The frame goes home; the text stays where the reader left it.
        QCOMPARE(page->ScrollBox->y(), 100);
        QCOMPARE(barre->value(), lue);
        page->Close();
    });
    page->ShowModal();
}

void TestGuides::echapDepuisLaVue()
{
    ProgrammeTest programme(ProgrammeTest::Donnees::Aucune);
    auto page = construire(programme.services(), QStringLiteral("TFGuideMots"));
    const QString avant = page->wwDBRichEdit1->toPlainText();
    pendantAffichage(page.get(), [&] {
        page->wwDBRichEdit1->setFocus();
        // The view is read-only, so these keys must leave the text unchanged; Esc must then close
        // the page.
        QTest::keyClicks(page->wwDBRichEdit1, "abc");
        QTest::keyClick(page->wwDBRichEdit1, Qt::Key_Escape);
    });
    page->ShowModal();
    // Only Esc closed the page here, since the actions call no Close.
    QVERIFY(!page->isVisible());
    QCOMPARE(page->wwDBRichEdit1->toPlainText(), avant);
}

void TestGuides::sansBarreLeTexteTient_data()
{
    QTest::addColumn<QString>("classe");
    QTest::newRow("syllabes") << "TFGuideSyllabes";
    QTest::newRow("phrases") << "TFGuidePhrases";
}

void TestGuides::sansBarreLeTexteTient()
{
    // Without a scroll bar, the whole text must be readable in the view.
    QFETCH(QString, classe);
    ProgrammeTest programme(ProgrammeTest::Donnees::Aucune);
    auto page = construire(programme.services(), classe);
    pendantAffichage(page.get(), [&] {
        // Until the window is exposed, the viewport may not have its final height.
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        const qreal hauteur = page->wwDBRichEdit1->document()->documentLayout()->documentSize().height();
        // The message gives the document height when it is too tall.
        QVERIFY2(hauteur <= page->wwDBRichEdit1->viewport()->height(), qPrintable(QString::number(hauteur)));
        page->Close();
    });
    page->ShowModal();
}

void TestGuides::lienOuvertParLeBureau()
{
    ProgrammeTest programme(ProgrammeTest::Donnees::Aucune);
    auto page = construire(programme.services(), QStringLiteral("TFRecommandationsGenerales"));
    NavigateurTest navigateur;
    // Routes https addresses to navigateur.ouvrir instead of a real browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &navigateur, "ouvrir");
    VueTexteRiche *vue = page->wwDBRichEdit1;
    pendantAffichage(page.get(), [&] {
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QTextCursor adresse = vue->document()->find(QStringLiteral("eduscol"));
        QVERIFY(!adresse.isNull());
        QVERIFY(adresse.charFormat().isAnchor());
        // Two characters into the anchor, so the click lands inside the link and not on its edge.
        adresse.setPosition(adresse.selectionStart() + 2);
        vue->ensureCursorVisible();
        vue->setTextCursor(adresse);
        vue->ensureCursorVisible();
        // cursorRect is taken after the view has scrolled, so its centre is a point in the
        // viewport's current coordinates.
        QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->cursorRect(adresse).center());
        page->Close();
    });
    page->ShowModal();
    // Removed before comparing, so a failing comparison cannot leave the handler installed for
    // later tests.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // Exactly one request, with the address ending in a slash.
    QCOMPARE(navigateur.ouvertes, QList<QUrl>{QUrl(QStringLiteral("https://eduscol.education.fr/"))});
}

void TestGuides::guidesSansLien()
{
    ProgrammeTest programme(ProgrammeTest::Donnees::Aucune);
    // These five are the rows whose "liens" column is false; none of their fragments may carry an
    // anchor.
    for (const char *classe : {"TFGuideTextes", "TFGuideSyllabes", "TFGuideMots", "TFGuidePhrases", "TFGuideDictee"}) {
        auto page = construire(programme.services(), QLatin1String(classe));
        for (QTextBlock b = page->wwDBRichEdit1->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                QVERIFY2(!it.fragment().charFormat().isAnchor(), classe);
    }
}

void TestGuides::recommandationsTNI()
{
    ProgrammeTest programme(ProgrammeTest::Donnees::Aucune);
    auto page = construire(programme.services(), QStringLiteral("TFRecommandationsTNI"));
    const QTextDocument *doc = page->wwDBRichEdit1->document();
    // The text ends with this program's own data folder.
    QCOMPARE(doc->lastBlock().text(), QDir::toNativeSeparators(programme.repertoire() + QStringLiteral("textes")));
    // The toolbar picture (755 x 283) and btnEdit inline (41 x 42).
    QList<QSizeF> images;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
                // Sizes are collected in document order, so the comparison below also checks their
                // order.
                images << QSizeF(f.width(), f.height());
                // Each image the text names must be registered as a resource of the document;
                // otherwise it would draw as nothing.
                QVERIFY(!doc->resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>().isNull());
            }
    QCOMPARE(images, (QList<QSizeF>{QSizeF(755, 283), QSizeF(41, 42)}));
    // Shown from its beginning, although the path went in at its end.
    pendantAffichage(page.get(), [&] {
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        // Waits for a scroll range, so a value of 0 means the top and not a view that cannot
        // scroll.
        QTRY_VERIFY(page->wwDBRichEdit1->verticalScrollBar()->maximum() > 0);
        QCOMPARE(page->wwDBRichEdit1->verticalScrollBar()->value(), 0);
        page->Close();
    });
    page->ShowModal();
}

void TestGuides::dossierPrisPourUnLien()
{
    // A folder's name that looks like an address is only text.
    ProgrammeTest programme(ProgrammeTest::Donnees::Aucune);
    // Set after ProgrammeTest but before construire, so the page builds its last line from this
    // folder.
    definirRepertoireProgramme(QStringLiteral("/opt/www.ecole.fr/"));
    auto page = construire(programme.services(), QStringLiteral("TFRecommandationsTNI"));
    const QTextBlock dernier = page->wwDBRichEdit1->document()->lastBlock();
    QCOMPARE(dernier.text(), QDir::toNativeSeparators(QStringLiteral("/opt/www.ecole.fr/textes")));
    for (auto it = dernier.begin(); !it.atEnd(); ++it)
        QVERIFY(!it.fragment().charFormat().isAnchor());
}

void TestGuides::ouvreurs_data()
{
    // The window that holds the button, the button's object name, and the window it must open.
    QTest::addColumn<QString>("ouvreur");
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QString>("ouverte");
    QTest::newRow("articulons") << "TFPagePrincipale" << "btnArticulons" << "TFPageArticulonsTNI";
    QTest::newRow("recommandations générales")
        << "TFPagePrincipale" << "btnRecommandationsGenerales" << "TFRecommandationsGenerales";
    QTest::newRow("recommandations TNI") << "TFPagePrincipale" << "btnREcommandationTNI" << "TFRecommandationsTNI";
    QTest::newRow("texte 1") << "TFPagePrincipale2" << "btnTexte1" << "TFPageTexte1";
    QTest::newRow("texte 2") << "TFPagePrincipale2" << "btnTexte2" << "TFPageTexte2";
    QTest::newRow("guide des textes") << "TFPageTexte1" << "btnRecommandationsGenerales" << "TFGuideTextes";
    QTest::newRow("guide des syllabes") << "TFPageSyllabes1" << "btnGuideSyllabe" << "TFGuideSyllabes";
    QTest::newRow("guide des mots") << "TFPageMots1" << "btnGuideSyllabe" << "TFGuideMots";
    QTest::newRow("guide des phrases") << "TFPhrases" << "btnGuideSyllabe" << "TFGuidePhrases";
    QTest::newRow("guide de la dictée") << "TFPageDictees" << "btnRecommandationsGenerales" << "TFGuideDictee";
}

void TestGuides::ouvreurs()
{
    QFETCH(QString, ouvreur);
    QFETCH(QString, bouton);
    QFETCH(QString, ouverte);
    // Built with its default data and started, since these windows come from the real creation
    // list.
    ProgrammeTest programme;
    programme.demarrer();
    Fenetre *depart = Registre::fenetre(ouvreur);
    Fenetre *cible = Registre::fenetre(ouverte);
    QVERIFY(depart && cible);
    bool vue = false;
    // The target only records that it was shown and closes, which lets the opener's click return.
    pendantAffichage(cible, [&] {
        vue = true;
        cible->Close();
    });
    // The main page is shown without ShowModal: it is shown, clicked and hidden again. Every other
    // opener is shown modally, clicks, and then closes.
    if (depart == FPagePrincipale) {
        FPagePrincipale->show();
        cliquer(FPagePrincipale, bouton);
        FPagePrincipale->hide();
    } else {
        pendantAffichage(depart, [&] {
            cliquer(depart, bouton);
            depart->Close();
        });
        depart->ShowModal();
    }
    // False if the button opened any other window, or none.
    QVERIFY(vue);
}

void TestGuides::typographieFrancaise_data()
{
    QTest::addColumn<QStringList>("textes");
    // Rows come only from the .rtf files found in this folder, plus the callout row below.
    const QDir dossier(qEnvironmentVariable("LECON_SOURCE_DIR") + QStringLiteral("/resources/textes_riches"));
    for (const QString &nom : dossier.entryList({QStringLiteral("*.rtf")})) {
        QFile f(dossier.filePath(nom));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QTextDocument d;
        // lire returns false when it cannot read the file.
        QVERIFY(LecteurRtf().lire(f.readAll(), d));
        // The raw text: the plain text turns no-break spaces into blanks.
        QTest::newRow(qPrintable(nom)) << d.toRawText().split(QChar::ParagraphSeparator);
    }
    QStringList bulles;
    // Every callout of every help page is checked together as one row.
    for (const LigneAide &l : tableAide())
        for (const Bulle &b : l.bulles)
            bulles << b.texte;
    QTest::newRow("help callouts") << bulles;
}

void TestGuides::typographieFrancaise()
{
    // A no-break space before ":" ";" "!" "?" and inside guillemets, so that
    // no line starts with one of them and no "«" ends a line. A colon in an
    // address ("https://") is no punctuation.
    QFETCH(QStringList, textes);
    // The ordinary no-break space and the narrow one are both accepted.
    const QString insecables = QStringLiteral("\u00A0\u202F");
    QStringList fautes;
    for (const QString &t : textes)
        for (int i = 0; i < t.size(); ++i) {
            const QChar c = t.at(i);
            // Outside the text a newline stands in, which is not a no-break space; so "!" at the
            // very start, or "«" at the very end, counts as a fault.
            const QChar avant = i > 0 ? t.at(i - 1) : QChar(u'\n');
            const QChar apres = i + 1 < t.size() ? t.at(i + 1) : QChar(u'\n');
            bool faute = false;
            if (QStringLiteral(":;!?").contains(c) && !(c == u':' && apres == u'/'))
                faute = !insecables.contains(avant);
            else if (c == u'«')
                faute = !insecables.contains(apres);
            else if (c == u'»')
                faute = !insecables.contains(avant);
            if (faute)
                fautes << t.mid(std::max(0, i - 15), 20);
        }
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral(" | "))));
}

void TestGuides::siteDuMinisterePourCeQuIlEst()
{
    // The ministry's site is a general portal for teachers, not a companion
    // to this lesson.
    ProgrammeTest programme(ProgrammeTest::Donnees::Aucune);
    auto page = construire(programme.services(), QStringLiteral("TFRecommandationsGenerales"));
    const QTextDocument *doc = page->wwDBRichEdit1->document();
    // The block of the first "eduscol" found; an invalid block means the word is absent.
    const QTextBlock site = doc->find(QStringLiteral("eduscol")).block();
    QVERIFY(site.isValid());
    QVERIFY2(site.text().contains(QStringLiteral("portail")), qPrintable(site.text()));
    QVERIFY2(!doc->toPlainText().contains(QStringLiteral("chaque leçon")), qPrintable(site.text()));
}

void TestGuides::tiretsAlignes_data()
{
    QTest::addColumn<QString>("classe");
    QTest::newRow("textes") << "TFGuideTextes";
    QTest::newRow("dictée") << "TFGuideDictee";
}

void TestGuides::tiretsAlignes()
{
    // Each list item's dash stands where its wrapped lines start.
    QFETCH(QString, classe);
    ProgrammeTest programme(ProgrammeTest::Donnees::Aucune);
    auto page = construire(programme.services(), classe);
    QTextDocument *doc = page->wwDBRichEdit1->document();
    // Wrapped at the viewport's width, so the lines break as the reader sees them.
    doc->setTextWidth(page->wwDBRichEdit1->viewport()->width());
    doc->documentLayout()->documentSize(); // lays the document out
    int items = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        // Only tab-dash items that wrap are useful, since alignment needs a second line to
        // compare.
        if (!b.text().startsWith(QStringLiteral("\t-")) || b.layout()->lineCount() < 2)
            continue;
        // Position 1 is just after the tab, so this is the x where the dash begins.
        const qreal tiret = b.layout()->lineAt(0).cursorToX(1);
        const QTextLine seconde = b.layout()->lineAt(1);
        // The second line's first character must start within half a pixel of the dash.
        QVERIFY2(qAbs(tiret - seconde.cursorToX(seconde.textStart())) < 0.5, qPrintable(b.text().left(30)));
        ++items;
    }
    // At least three wrapped items, so the check cannot pass merely because the list was never
    // found.
    QVERIFY(items >= 3);
}

QTEST_MAIN(TestGuides)
#include "tst_guides.moc"
