#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QRegion>
#include <QStyleOption>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

#include "shell/Page.h"
#include "shell/PanneauBordure.h"

#include "Dispositions.h"
#include "Outils.h"

#include "ProgrammeTest.h"
#include "app/TFPagePrincipale.h"
#include "core/Polices.h"
#include "help/BulleAide.h"
#include "help/CalqueFleches.h"
#include "help/GeometrieFleche.h"
#include "help/TFAide.h"
#include "help/TFApp.h"
#include "help/TableAide.h"
#include "shell/BoutonImage.h"
#include "shell/Fond.h"
#include "shell/ImageDifferee.h"
#include "shell/Minuteur.h"
#include "shell/Registre.h"
#include "shell/Services.h"
#include "shell/TFFinProgramme.h"

namespace {
// The picture a label shows once its page is shown (pictures are decoded then).
QPixmap imageAffichee(QLabel *l)
{
    if (auto *d = qobject_cast<ImageDifferee *>(l))
        d->charger();
    return l->pixmap();
}

TCouleur fondDe(const QWidget *w)
{
    return depuisQColor(w->palette().color(QPalette::Window));
}

// A help page at 1000 x 720 with its pictures, seen with and without its
// arrows, in the coordinates of its arrow layer.
struct VuesFleches
{
    QImage avec, sans;
    QPoint decalage;

    explicit VuesFleches(TFAide *page)
    {
        page->resize(1000, 720);
        for (auto *d : page->findChildren<ImageDifferee *>())
            d->charger();
        avec = page->PanelPage->grab().toImage();
        page->calque()->hide();
        sans = page->PanelPage->grab().toImage();
        page->calque()->show();
        decalage = page->calque()->mapTo(page->PanelPage, QPoint(0, 0));
    }
    // How far the arrows change the colour at p, on the largest channel.
    int ecart(QPoint p) const
    {
        const QColor a(avec.pixel(p + decalage)), b(sans.pixel(p + decalage));
        return std::max({qAbs(a.red() - b.red()), qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())});
    }
};

// Records what the desktop is asked to open.
class Navigateur : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> demandes;
    Q_INVOKABLE void ouvrir(const QUrl &adresse) { demandes.append(adresse); }
};

// Where a control draws its own caption, in its coordinates, the way its
// paint routine lays it out; empty when it shows no text.
QRectF rectTexte(QWidget *w)
{
    QStyle *style = w->style();
    const QFontMetrics fm(w->font());
    if (auto *b = qobject_cast<BoutonImage *>(w))
        return b->text().isEmpty() ? QRectF() : b->rectLegende();
    if (auto *c = qobject_cast<QCheckBox *>(w)) {
        if (c->text().isEmpty())
            return {};
        QStyleOptionButton opt;
        opt.initFrom(c);
        opt.text = c->text();
        opt.iconSize = c->iconSize();
        const QRect zone = style->subElementRect(QStyle::SE_CheckBoxContents, &opt, c);
        return style->itemTextRect(fm, zone, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, true, c->text())
               & c->rect();
    }
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        if (c->currentText().isEmpty())
            return {};
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = c->isEditable();
        opt.frame = c->hasFrame();
        opt.currentText = c->currentText();
        const QRect champ = style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        return style->itemTextRect(fm, champ.adjusted(1, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter, true,
                                   c->currentText());
    }
    if (auto *g = qobject_cast<QGroupBox *>(w)) {
        if (g->title().isEmpty())
            return {};
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.lineWidth = 1;
        opt.textAlignment = g->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        return style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    }
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        if (e->text().isEmpty())
            return {};
        return style->itemTextRect(fm, e->contentsRect().adjusted(2, 1, -2, -1), e->alignment(), true, e->text());
    }
    if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        return m->toPlainText().isEmpty() ? QRectF() : QRectF(m->viewport()->geometry());
    if (auto *m = qobject_cast<QTextEdit *>(w))
        return m->toPlainText().isEmpty() ? QRectF() : QRectF(m->viewport()->geometry());
    if (auto *l = qobject_cast<QLabel *>(w)) {
        if (l->text().isEmpty() || !l->pixmap().isNull())
            return {};
        // As a label lays out its text: inside its frame and margin, after
        // its indent (half an "x" for a framed label that sets none).
        const int m = l->margin();
        QRect zone = l->contentsRect().adjusted(m, m, -m, -m);
        int retrait = l->indent();
        if (retrait < 0)
            retrait = l->frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
        const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
        if (retrait > 0) {
            if (a & Qt::AlignLeft)
                zone.setLeft(zone.left() + retrait);
            if (a & Qt::AlignRight)
                zone.setRight(zone.right() - retrait);
            if (a & Qt::AlignTop)
                zone.setTop(zone.top() + retrait);
            if (a & Qt::AlignBottom)
                zone.setBottom(zone.bottom() - retrait);
        }
        const int drapeaux = int(a) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        return style->itemTextRect(fm, zone, drapeaux, true, l->text()) & l->rect();
    }
    return {};
}

// The caption itself, to name it in a message.
QString legende(QWidget *w)
{
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return g->title();
    return w->property("text").toString().simplified();
}

// A caption seen on a window: the control that draws it, and where.
struct TexteVu
{
    QWidget *controle;
    QRectF boite;
};

// What a control shows that an arrow must mind: its caption, or its whole box.
using Zone = QRectF (*)(QWidget *);

QRectF boiteEntiere(QWidget *w)
{
    return QRectF(w->rect());
}

// What is seen of a control on its page: a panel or a bar through what it
// holds, a plain label (no frame, on its parent's colour) by its text, the
// rest by its box.
QRectF partieVue(QWidget *w)
{
    for (QWidget *e : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (e->isVisible() && !e->objectName().startsWith(QLatin1String("qt_")))
            return {};
    if (auto *l = qobject_cast<QLabel *>(w)) {
        const bool surSonParent = !l->autoFillBackground() || !l->parentWidget()
                                  || l->palette().color(QPalette::Window)
                                         == l->parentWidget()->palette().color(QPalette::Window);
        if (l->frameShape() == QFrame::NoFrame && l->pixmap().isNull() && surSonParent)
            return rectTexte(l);
    }
    return QRectF(w->rect());
}

// The zones of the controls that can be seen inside `base` (a page panel, or
// a dialog), in its coordinates: each one cut to what its parents let show.
QList<TexteVu> zonesVues(QWidget *base, Zone zone)
{
    QList<TexteVu> vus;
    for (QWidget *w : base->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        QRectF r = zone(w);
        if (r.isEmpty())
            continue;
        r.translate(w->mapTo(base, QPoint(0, 0)));
        for (QWidget *p = w->parentWidget(); p && p != base; p = p->parentWidget())
            r &= QRectF(p->mapTo(base, QPoint(0, 0)), QSizeF(p->size()));
        if (!r.isEmpty())
            vus.append({w, r});
    }
    return vus;
}

QWidget *panneauDe(QWidget *fenetre)
{
    for (const char *nom : {"PanelPage", "panelPage"})
        if (auto *p = fenetre->findChild<QWidget *>(QLatin1String(nom)))
            return p;
    return nullptr;
}

// The captions (or the boxes) of the controls of the window a help page
// explains, where its screenshot shows them before reduction: the window
// reached from the main page by the help table's road, with the table's
// gestures made. A wait in the gestures is the page's own timers running out:
// they are fired instead.
QList<TexteVu> zonesDeLaCapture(const LigneAide &l, Zone zone)
{
    QList<TexteVu> vus;
    const auto relever = [&](Fenetre *f) {
        for (const QString &g : l.gestes) {
            const QString valeur = g.section(u':', 1);
            if (g.startsWith(QLatin1String("clic:")))
                cliquer(f, valeur);
            else if (g.startsWith(QLatin1String("attente:")))
                for (Minuteur *m : f->findChildren<Minuteur *>())
                    if (m->estActif())
                        m->declencher();
        }
        QCoreApplication::processEvents();
        if (l.origine == QPoint()) {
            vus = zonesVues(panneauDe(f), zone);
            return;
        }
        // The settings dialog over the main page: its captions at the
        // dialog's place, and the page's own where the dialog (and its
        // title bar) leaves them uncovered.
        for (TexteVu v : zonesVues(f, zone)) {
            v.boite.translate(l.origine);
            vus.append(v);
        }
        const QRect cadre(l.origine - QPoint(1, 24), f->size() + QSize(2, 25));
        for (const TexteVu &v : zonesVues(panneauDe(FPagePrincipale), zone))
            for (const QRect &reste : QRegion(v.boite.toAlignedRect()) - QRegion(cadre))
                vus.append({v.controle, QRectF(reste) & v.boite});
        for (TexteVu &v : vus)
            v.boite.translate(-l.origine);
    };
    if (l.chemin.isEmpty()) {
        QCoreApplication::processEvents();
        return zonesVues(panneauDe(FPagePrincipale), zone);
    }
    Fenetre::definirObservateurAffichage([&](Fenetre *f) {
        const int profondeur = int(Fenetre::pileModale().size());
        QTimer::singleShot(0, f, [&, f, profondeur] {
            if (profondeur < l.chemin.size())
                cliquer(f, l.chemin.at(profondeur));
            else
                relever(f);
            f->Close();
        });
    });
    cliquer(FPagePrincipale, l.chemin.first());
    Fenetre::definirObservateurAffichage(nullptr);
    return vus;
}

// A box of the window explained, before reduction, on the help page.
QRectF surAide(const LigneAide &l, const QRectF &r)
{
    const QPointF e(qreal(l.capture.width()) / kLargeurPage, qreal(l.capture.height()) / kHauteurPage);
    const auto point = [&](QPointF p) {
        p += l.origine;
        return QPointF(l.capture.topLeft()) + QPointF(p.x() * e.x(), p.y() * e.y());
    };
    return QRectF(point(r.topLeft()), point(r.bottomRight()));
}

// How far a point lies from a box: 0 inside it.
qreal distance(QPointF p, const QRectF &r)
{
    const qreal dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const qreal dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

// How far a point lies from a segment.
qreal distance(QPointF p, const QLineF &s)
{
    const QPointF d = s.p2() - s.p1();
    const qreal carre = QPointF::dotProduct(d, d);
    const qreal t = carre > 0 ? std::clamp(QPointF::dotProduct(p - s.p1(), d) / carre, 0.0, 1.0) : 0.0;
    return QLineF(p, s.p1() + t * d).length();
}

// How far a closed polygon (an arrow's head) lies from a box: 0 where they
// meet; else the nearest pair is a corner of one and a side of the other.
qreal distance(const QPolygonF &polygone, const QRectF &r)
{
    QPainterPath forme;
    forme.addPolygon(polygone);
    forme.closeSubpath();
    if (forme.intersects(r))
        return 0;
    qreal d = std::numeric_limits<qreal>::max();
    for (int i = 0; i < polygone.size(); ++i) {
        d = std::min(d, distance(polygone.at(i), r));
        const QLineF cote(polygone.at(i), polygone.at((i + 1) % polygone.size()));
        for (QPointF coin : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            d = std::min(d, distance(coin, cote));
    }
    return d;
}

// What an arrow draws on its help page: its line (with the half circle at
// its start, and the dark rim of white lines) and its head.
QPainterPath dessinDeFleche(const QPolygonF &parcours, StyleFleches style)
{
    QPainterPath ligne;
    ligne.addPolygon(parcours);
    if (style != StyleFleches::Rouges) {
        const qreal r = 4;
        const qreal angle = QLineF(parcours.at(0), parcours.at(1)).angle();
        const QRectF cercle(parcours.at(0) - QPointF(r, r), QSizeF(2 * r, 2 * r));
        ligne.arcMoveTo(cercle, angle - 90);
        ligne.arcTo(cercle, angle - 90, 180);
    }
    QPainterPathStroker trait;
    trait.setWidth(style == StyleFleches::BlanchesDemiCercle ? 3.5 : 1.5);
    const QPainterPath trace = trait.createStroke(ligne);
    QPainterPath tete;
    tete.addPolygon(GeometrieFleche::tete(parcours));
    tete.closeSubpath();
    trait.setWidth(1);
    return trace.united(tete).united(trait.createStroke(tete));
}

} // namespace

// The fifteen help pages and the credits screen, built by the real creation
// list with the lesson's data.
class TestPagesAide : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void entete_data();
    void entete();
    void bulles();
    void visagesDeLaDicteeClavier_data();
    void visagesDeLaDicteeClavier();
    void flechesEnRougeJusquAuControle();
    void bullesLisiblesEtEntieres();
    void bullesALaPlusGrandeTailleQuiTient();
    void bulleAjustee_data();
    void bulleAjustee();
    void lignesDesBullesAlignees();
    void flechesAuBordDeLeurControle();
    void flechesVisiblesDeBoutEnBout();
    void flechesFaceAuxAutresControles();
    void flechesCoudeesAAngleDroit();
    void teteDeFlecheCoudeeSurSonDernierTroncon();
    void aideDeChaqueOuvreur_data();
    void aideDeChaqueOuvreur();
    void boutonAideOuvreEtRevient();
    void sortieDemandeAuDessusDeLAide();
    void decalageEtCouleurs();

    void creditsMiseEnPage();
    void creditsLienSurvole();
    void creditsLienOuvreParLeBureau();
    void creditsGardentLaCouleurDuDemarrage();

private:
    // Starts the program and shows its main page, as at start.
    void demarrer()
    {
        m_programme->demarrer();
        FPagePrincipale->show();
    }

    std::unique_ptr<ProgrammeTest> m_programme;
};

void TestPagesAide::init()
{
    m_programme = std::make_unique<ProgrammeTest>();
}

void TestPagesAide::cleanup()
{
    m_programme.reset();
}

void TestPagesAide::entete_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QRect>("boite");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("bordureSimple");

    QTest::newRow("settings") << "TFAIDEParam" << "LMDLabel3" << QRect(254, 16, 404, 44)
                              << "paramétrage du logiciel" << false;
    QTest::newRow("syllables") << "TFAIDEPageSyllabes" << "StaticText1" << QRect(269, 24, 522, 42)
                               << " lecture et écoute des syllabes " << true;
    QTest::newRow("ordered reading") << "TFAIDEPageLectureOrdre" << "LMDLabel3" << QRect(129, 29, 719, 71)
                                     << " lecture des syllabes, des mots, des phrases\n dans l'ordre ou dans un "
                                        "ordre aléatoire "
                                     << false;
    // The screen's "cictée" is mended.
    QTest::newRow("keyboard words") << "TFAIDEPageDicteeMotsClavier" << "LMDLabel3" << QRect(338, 18, 425, 44)
                                    << "dictée des mots au clavier" << false;
    QTest::newRow("letters") << "TFAIDEPageEcriture" << "LMDLabel10" << QRect(283, 13, 410, 50)
                             << "tracé guidé des lettres " << false;
}

void TestPagesAide::entete()
{
    QFETCH(QString, classe);
    QFETCH(QString, nom);
    QFETCH(QRect, boite);
    QFETCH(QString, texte);
    QFETCH(bool, bordureSimple);

    demarrer();
    auto *page = qobject_cast<TFAide *>(Registre::fenetre(classe));
    QVERIFY(page);
    auto *e = page->findChild<QLabel *>(nom);
    QVERIFY(e);
    QCOMPARE(e->geometry(), boite);
    QCOMPARE(e->text(), texte);
    QCOMPARE(e->frameShape(), bordureSimple ? QFrame::Box : QFrame::Panel);
    // The text fits its box, whatever the font stood in for Verdana.
    const QFontMetricsF m(e->font());
    for (const QString &ligne : texte.split(u'\n'))
        QVERIFY2(m.horizontalAdvance(ligne) <= boite.width(), qPrintable(ligne));
    QVERIFY(!page->findChild<QWidget *>(QStringLiteral("btnAide")));
}

void TestPagesAide::bulles()
{
    demarrer();
    // The main page's help: no heading, twelve callouts, its back arrow in the bar.
    auto *page = qobject_cast<TFAide *>(Registre::fenetre(QStringLiteral("TFAIDEPagePrincipale")));
    QVERIFY(page);
    QVERIFY(!page->findChild<QWidget *>(QStringLiteral("StaticText1")));
    QVERIFY(!page->findChild<QWidget *>(QStringLiteral("LMDLabel3")));
    auto *b5 = page->findChild<QLabel *>(QStringLiteral("bulle5"));
    QVERIFY(b5);
    QCOMPARE(b5->geometry(), QRect(17, 483, 208, 55));
    QCOMPARE(b5->text(), QStringLiteral(" pour quitter la leçon,  bouton\n présent sur toutes les pages \n du logiciel\n"));
    QVERIFY(page->findChild<QLabel *>(QStringLiteral("bulle12")));
    QVERIFY(!page->findChild<QLabel *>(QStringLiteral("bulle13")));
    auto *retour = page->findChild<QWidget *>(QStringLiteral("btnPagePrincipale2"));
    QCOMPARE(retour->parentWidget()->objectName(), QStringLiteral("panelButtons"));
    QCOMPARE(retour->geometry(), QRect(939, 1, 35, 40));
    QCOMPARE(page->labelTitre->text(), QStringLiteral(" "));

    // Elsewhere the back arrow lies on the page panel.
    auto *aideMots = Registre::fenetre(QStringLiteral("TFAIDEPageMots"));
    auto *retourMots = aideMots->findChild<QWidget *>(QStringLiteral("btnPagePrincipale2"));
    QCOMPARE(retourMots->parentWidget(), PanneauBordure::interieurDe(qobject_cast<Page *>(aideMots)->PanelPage));
    QCOMPARE(retourMots->geometry(), QRect(935, 654, 40, 40));
    // Its screenshot: the words page reduced to 700 x 502, at 146, 33.
    auto *capture = aideMots->findChild<QLabel *>(QStringLiteral("Image2"));
    QCOMPARE(capture->geometry(), QRect(146, 33, 700, 502));
    QCOMPARE(imageAffichee(capture).size(), QSize(700, 502));
}

void TestPagesAide::visagesDeLaDicteeClavier_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QRect>("boite");
    QTest::newRow("sad") << "ImagePerdue" << QRect(477, 146, 100, 100);
    QTest::newRow("laughing") << "imageGagnee" << QRect(630, 143, 103, 101);
}

// The keyboard word dictation's help shows the very faces the pupils see
// after a validation, each in its box, round as on the dictation page.
void TestPagesAide::visagesDeLaDicteeClavier()
{
    QFETCH(QString, nom);
    QFETCH(QRect, boite);
    demarrer();
    auto *aide = Registre::fenetre(QStringLiteral("TFAIDEPageDicteeMotsClavier"));
    auto *dictee = Registre::fenetre(QStringLiteral("TFDicteeM"));
    QVERIFY(aide && dictee);
    auto *surAide = aide->findChild<QLabel *>(nom);
    auto *surDictee = dictee->findChild<QLabel *>(nom);
    QVERIFY(surAide && surDictee);
    QCOMPARE(surAide->geometry(), boite);
    const QImage vu = imageAffichee(surDictee).toImage();
    QVERIFY(!vu.isNull());
    QCOMPARE(imageAffichee(surAide).toImage(), vu);

    // Drawn alone, without the page under it: the face's round outline
    // spans as many columns as rows, centred across the box.
    QImage rendu(boite.size(), QImage::Format_ARGB32_Premultiplied);
    rendu.fill(Qt::transparent);
    surAide->render(&rendu, QPoint(), QRegion(), QWidget::RenderFlags());
    int gauche = rendu.width(), droite = -1, haut = rendu.height(), bas = -1;
    for (int y = 0; y < rendu.height(); ++y)
        for (int x = 0; x < rendu.width(); ++x)
            if (qAlpha(rendu.pixel(x, y)) > 128) {
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
                haut = std::min(haut, y);
                bas = std::max(bas, y);
            }
    const QString etendue = QStringLiteral("columns %1 to %2, rows %3 to %4").arg(gauche).arg(droite).arg(haut).arg(bas);
    QVERIFY2(droite > gauche && bas > haut, qPrintable(etendue));
    QVERIFY2(qAbs((droite - gauche) - (bas - haut)) <= 1, qPrintable(etendue));
    QVERIFY2(qAbs(gauche - (boite.width() - 1 - droite)) <= 1, qPrintable(etendue));
}

void TestPagesAide::flechesEnRougeJusquAuControle()
{
    demarrer();
    auto *page = qobject_cast<TFAide *>(Registre::fenetre(QStringLiteral("TFAIDEPageSyllabes")));
    QCOMPARE(page->calque()->parcours().size(), 9);
    page->resize(1000, 720);
    const QImage image = page->PanelPage->grab().toImage();
    // The arrow to the back button of the syllables page, aimed at 959, 674
    // of the page: 33 + 674 x 501 / 700 = 515 on the help page. The button
    // (939, 1 in the bar at 3, 653) spans x 942 to 977, so it ends 2 pixels
    // right of 146 + 977 x 700 / 980 = 843.86, coming from the callout on
    // its right.
    const QPolygonF retour = page->calque()->parcours().at(1);
    QCOMPARE(retour.size(), 2);
    const QLineF t(retour.first(), retour.last());
    QVERIFY2(qAbs(t.p2().x() - 845.86) < 0.01 && qAbs(t.p2().y() - 515) < 0.01,
             qPrintable(QStringLiteral("%1, %2").arg(t.p2().x()).arg(t.p2().y())));
    const QPointF dansLaTete = t.p2() + (t.p1() - t.p2()) / t.length() * 5;
    const QColor c(image.pixel(dansLaTete.toPoint()));
    QVERIFY2(c.red() > 200 && c.green() < 80 && c.blue() < 80, qPrintable(c.name()));
    QCOMPARE(page->calque()->style(), StyleFleches::Rouges);
    auto *entiere = qobject_cast<TFAide *>(Registre::fenetre(QStringLiteral("TFAIDEPageDicteeEntiere")));
    QCOMPARE(entiere->calque()->style(), StyleFleches::BlanchesDemiCercle);
}

void TestPagesAide::bullesLisiblesEtEntieres()
{
    demarrer();
    QStringList fautes;
    for (const LigneAide &l : tableAide()) {
        auto *page = qobject_cast<TFAide *>(Registre::fenetre(l.classe));
        QVERIFY(page);
        for (QLabel *b : page->findChildren<QLabel *>()) {
            if (!b->objectName().startsWith(QLatin1String("bulle")) && b->objectName() != l.nomEntete)
                continue;
            // Where the label draws its text: inside the bevel and margin,
            // after the indent a framed label gives left-aligned text.
            const int m = b->margin();
            QRectF zone = QRectF(b->contentsRect()).adjusted(m, m, -m, -m);
            const QFontMetricsF mesure(b->font());
            int retrait = b->indent();
            if (retrait < 0)
                retrait = b->frameWidth() > 0 ? int(mesure.horizontalAdvance(u'x') / 2) : 0;
            if (b->alignment() & Qt::AlignLeft)
                zone.setLeft(zone.left() + retrait);
            QString texte = b->text();
            while (texte.endsWith(u'\n'))
                texte.chop(1);
            const int drapeaux = Qt::AlignLeft | Qt::AlignTop | (b->wordWrap() ? Qt::TextWordWrap : 0);
            const QRectF pris = mesure.boundingRect(QRectF(zone.topLeft(), QSizeF(zone.width(), 1e6)), drapeaux, texte);
            const QString nom = l.classe + u' ' + b->objectName() + u' ' + QString::number(b->font().pixelSize())
                                + QStringLiteral("px ") + texte.left(20);
            // Legible from the back of a classroom: never below 11 pixels.
            if (b->font().pixelSize() < 11)
                fautes << nom + QStringLiteral(": too small");
            if (pris.width() > zone.width() + 0.01 || pris.height() > zone.height() + 0.01)
                fautes << nom + QStringLiteral(": cut (%1 x %2 in %3 x %4)")
                                    .arg(pris.width())
                                    .arg(pris.height())
                                    .arg(zone.width())
                                    .arg(zone.height());
        }
    }
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(u'\n')));
}

// A callout's text as the callout draws it in `police`, laid out by the
// painter that draws it: each line without its leading blanks (they are its
// indent, one blank in from the bevel and margin) and without the trailing
// breaks, wrapped at words in the callout's width. The room it has, and the
// room it takes.
struct PlaceDuTexte
{
    QRectF zone;
    QRectF pris;
};

PlaceDuTexte placeDuTexte(const QLabel *bulle, const QFont &police)
{
    const int m = bulle->margin();
    QRectF zone = QRectF(bulle->contentsRect()).adjusted(m, m, -m, -m);
    zone.setLeft(zone.left() + QFontMetricsF(police).horizontalAdvance(u' '));
    QString texte = bulle->text();
    texte.replace(QRegularExpression(QStringLiteral("(^|\n) +")), QStringLiteral("\\1"));
    texte.replace(QRegularExpression(QStringLiteral("\n+$")), QString());
    QImage feuille(bulle->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&feuille);
    p.setFont(police);
    QRectF pris;
    p.drawText(QRectF(zone.topLeft(), QSizeF(zone.width(), 1e6)), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               texte, &pris);
    return {zone, pris};
}

bool texteDeBulleTient(const QLabel *bulle, const QFont &police)
{
    const PlaceDuTexte place = placeDuTexte(bulle, police);
    return place.pris.width() <= place.zone.width() && place.pris.height() <= place.zone.height();
}

QFont verdanaEnPixels(int pixels)
{
    QFont f = policeVerdana(8);
    f.setPixelSize(pixels);
    return f;
}

// Every callout of the fifteen help pages, named by its page, its number and
// its text; null where the page lacks it.
struct BulleDePage
{
    QString nom;
    QLabel *bulle;
};

QList<BulleDePage> bullesDesPages()
{
    QList<BulleDePage> bulles;
    for (const LigneAide &l : tableAide())
        for (int n = 1; n <= int(l.bulles.size()); ++n) {
            const QString nom = QStringLiteral("bulle%1").arg(n);
            bulles.append({QStringLiteral("%1 %2 \"%3\"").arg(l.classe, nom, l.bulles.at(n - 1).texte.simplified()),
                           Registre::fenetre(l.classe)->findChild<QLabel *>(nom)});
        }
    return bulles;
}

// Each callout shows its text at the largest size that fits: 13 pixels,
// the size the boxes were drawn for, or else one pixel more would not fit.
void TestPagesAide::bullesALaPlusGrandeTailleQuiTient()
{
    demarrer();
    QStringList fautes;
    int reduites = 0;
    for (const auto &[nomBulle, b] : bullesDesPages()) {
        QVERIFY2(b, qPrintable(nomBulle));
        QFont police = b->font();
        const int taille = police.pixelSize();
        const QString nom = nomBulle + QStringLiteral(" at %1 px").arg(taille);
        if (!texteDeBulleTient(b, police))
            fautes << nom + QStringLiteral(": does not fit");
        if (taille > 13)
            fautes << nom + QStringLiteral(": larger than the boxes were drawn for");
        if (taille >= 13)
            continue;
        ++reduites;
        police.setPixelSize(taille + 1);
        if (texteDeBulleTient(b, police))
            fautes << nom + QStringLiteral(": fits at %1 px too").arg(taille + 1);
    }
    // DejaVu Sans runs wider than Verdana: several callouts come down a
    // size, among them the words page's "pour revenir à la page précédente".
    QVERIFY2(reduites >= 3, qPrintable(QString::number(reduites)));
    for (const QString &faute : fautes)
        qWarning().noquote() << faute;
    QVERIFY2(fautes.isEmpty(), qPrintable(QStringLiteral("%1 callouts not at their size").arg(fautes.size())));
}

void TestPagesAide::bulleAjustee_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("largeurPour");  // the box is as wide as the text drawn at this size
    QTest::addColumn<int>("hauteurPour");  // and as high
    QTest::addColumn<int>("attendue");
    QTest::addColumn<bool>("tient");

    // Sizes from 13 down to the floor of 11.
    QTest::newRow("room for its own size") << " aide" << 13 << 13 << 13 << true;
    QTest::newRow("a word with room for 12") << " précédente" << 12 << 13 << 12 << true;
    // A size more takes less than the blank's width more: the blank counts.
    QTest::newRow("a short word with room for 12") << " aide" << 12 << 13 << 12 << true;
    QTest::newRow("a word with room for 11") << " précédente" << 11 << 13 << 11 << true;
    QTest::newRow("two lines high enough for 12") << " un\n deux" << 13 << 12 << 12 << true;
    QTest::newRow("wrapped lines, room for 11") << " pour revenir\n à la page précédente\n" << 11 << 11 << 11
                                               << true;
    // Nothing fits: the floor, as the text still overflows.
    QTest::newRow("nothing fits") << " anticonstitutionnellement" << 8 << 13 << 11 << false;
}

// A callout takes the largest size at which its text fits: made exactly as
// large as its text drawn at a size, it takes that size.
void TestPagesAide::bulleAjustee()
{
    QFETCH(QString, texte);
    QFETCH(int, largeurPour);
    QFETCH(int, hauteurPour);
    QFETCH(int, attendue);
    QFETCH(bool, tient);

    demarrer();
    auto *b = Registre::fenetre(QStringLiteral("TFAIDEPagePrincipale"))->findChild<BulleAide *>(QStringLiteral("bulle7"));
    QVERIFY(b);
    b->setText(texte);
    // Its bevel and margin, and the text's own room drawn at a size, unwrapped.
    const QSize bords = b->size() - b->contentsRect().size() + QSize(2 * b->margin(), 2 * b->margin());
    b->resize(2000, 2000);
    const auto prise = [&](int pixels) {
        const QFont f = verdanaEnPixels(pixels);
        return placeDuTexte(b, f).pris.size() + QSizeF(QFontMetricsF(f).horizontalAdvance(u' '), 0);
    };
    b->resize(bords + QSize(int(std::ceil(prise(largeurPour).width())), int(std::ceil(prise(hauteurPour).height()))));

    b->ajusterPolice(verdanaEnPixels(13), 11);
    QCOMPARE(b->font().pixelSize(), attendue);
    QCOMPARE(texteDeBulleTient(b, b->font()), tient);
    if (attendue < 13)
        QVERIFY(!texteDeBulleTient(b, verdanaEnPixels(attendue + 1)));
}

void TestPagesAide::lignesDesBullesAlignees()
{
    demarrer();
    QStringList fautes;
    int enroulees = 0;
    for (const auto &[nom, b] : bullesDesPages()) {
        QVERIFY2(b, qPrintable(nom));
        const QImage image = b->grab().toImage();
        const QFontMetricsF mesure(b->font());
        const QRect zone = b->contentsRect().adjusted(b->margin(), b->margin(), -b->margin(), -b->margin());
        // The lines as a label stacks them from the top of its text area,
        // each a font height below the last, on a whole pixel; where each
        // one's ink starts.
        QList<int> debuts;
        qreal y = -mesure.leading();
        for (;;) {
            y = std::ceil(y + mesure.leading());
            const int haut = zone.top() + int(y);
            if (haut > zone.bottom())
                break;
            const int bas = int(std::ceil(haut + mesure.height()));
            y += mesure.height();
            int gauche = -1;
            for (int x = zone.left(); x <= zone.right() && gauche < 0; ++x)
                for (int r = haut; r < std::min(bas, zone.bottom() + 1) && gauche < 0; ++r)
                    if (qGray(image.pixel(x, r)) < 128)
                        gauche = x;
            if (gauche < 0)
                continue;
            if (bas > zone.bottom() + 1)
                fautes << nom + QStringLiteral(": line %1 cut by the bottom edge").arg(debuts.size() + 1);
            debuts << gauche;
        }
        if (debuts.size() > b->text().trimmed().split(u'\n').size())
            ++enroulees;
        // One left edge for all lines, wrapped ones included: letters
        // start a pixel apart at most, a stray blank moves a line by a
        // blank's width.
        const auto [min, max] = std::minmax_element(debuts.begin(), debuts.end());
        if (!debuts.isEmpty() && *max - *min >= mesure.horizontalAdvance(u' ') / 2) {
            QStringList x;
            for (int d : debuts)
                x << QString::number(d);
            fautes << nom + QStringLiteral(": lines start at x ") + x.join(QStringLiteral(", "));
        }
    }
    // The words page's "pour revenir à la page précédente" wraps.
    QVERIFY(enroulees >= 1);
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(u'\n')));
}

void TestPagesAide::flechesAuBordDeLeurControle()
{
    demarrer();
    QStringList fautes;
    int auBord = 0;
    for (const LigneAide &l : tableAide()) {
        auto *page = qobject_cast<TFAide *>(Registre::fenetre(l.classe));
        const QJsonArray controles = controlesDe(l.pageExpliquee);
        for (int i = 0; i < int(l.fleches.size()); ++i) {
            const QRect r = rectangleDans(controles, l.fleches.at(i).cible);
            if (r.isNull())
                continue; // an area its page lays out: the arrow points inside it
            // The control on the help page: its corners scaled like the screenshot.
            const auto aide = [&](QPoint p) {
                p += l.origine;
                return QPointF(l.capture.x() + p.x() * qreal(l.capture.width()) / 980,
                               l.capture.y() + p.y() * qreal(l.capture.height()) / 700);
            };
            const QRectF controle(aide(r.topLeft()), aide(r.topLeft() + QPoint(r.width(), r.height())));
            const QPointF bout = page->calque()->parcours().at(i).last();
            const qreal dx = std::max({controle.left() - bout.x(), 0.0, bout.x() - controle.right()});
            const qreal dy = std::max({controle.top() - bout.y(), 0.0, bout.y() - controle.bottom()});
            const QString nom = l.classe + u' ' + l.fleches.at(i).cible;
            // The head stops on the edge: it never covers the control's caption.
            if (controle.contains(bout))
                fautes << nom + QStringLiteral(": ends inside");
            else if (std::hypot(dx, dy) > 3)
                fautes << nom + QStringLiteral(": ends %1 pixels away").arg(std::hypot(dx, dy));
            else
                ++auBord;
        }
    }
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(u'\n')));
    QVERIFY(auBord >= 80);
}

void TestPagesAide::flechesVisiblesDeBoutEnBout()
{
    demarrer();
    QStringList fautes;
    for (const LigneAide &l : tableAide()) {
        auto *page = qobject_cast<TFAide *>(Registre::fenetre(l.classe));
        const VuesFleches vues(page);
        for (int i = 0; i < page->calque()->parcours().size(); ++i) {
            const QPolygonF parcours = page->calque()->parcours().at(i);
            // Along each straight part, from its start to its end: the arrow
            // changes what is seen there, or it is hidden (white on white, or
            // under another callout that seems to be where it starts).
            for (int partie = 1; partie < parcours.size(); ++partie) {
                const QLineF t(parcours.at(partie - 1), parcours.at(partie));
                for (qreal f = 0.1; f < 0.95; f += 0.05) {
                    const QPoint p = t.pointAt(f).toPoint();
                    int ecart = 0;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            ecart = std::max(ecart, vues.ecart(p + QPoint(dx, dy)));
                    if (ecart < 60) {
                        fautes << QStringLiteral("%1 arrow %2 (%3) part %4 unseen at %5 %")
                                      .arg(l.classe)
                                      .arg(i)
                                      .arg(l.fleches.at(i).cible)
                                      .arg(partie)
                                      .arg(qRound(f * 100));
                        break;
                    }
                }
            }
        }
    }
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(u'\n')));
}

// The captions of the window explained that an arrow, drawn as `dessin`,
// runs over: each told in a line.
QStringList textesCroises(const LigneAide &l, int i, const QPainterPath &dessin, const QList<TexteVu> &textes)
{
    QStringList fautes;
    const Fleche &f = l.fleches.at(i);
    for (const TexteVu &t : textes) {
        // The control named, and what lies inside it, are where the arrow goes.
        bool cible = false;
        for (QWidget *w = t.controle; w && !cible; w = w->parentWidget())
            cible = w->objectName() == f.cible;
        if (cible)
            continue;
        const QRectF boite = surAide(l, t.boite);
        if (dessin.intersects(boite))
            fautes << QStringLiteral("%1 arrow %2 (%3) crosses the text of %4 \"%5\" at %6, %7 %8 x %9")
                          .arg(l.classe)
                          .arg(i)
                          .arg(f.cible, t.controle->objectName(), legende(t.controle))
                          .arg(boite.x(), 0, 'f', 1)
                          .arg(boite.y(), 0, 'f', 1)
                          .arg(boite.width(), 0, 'f', 1)
                          .arg(boite.height(), 0, 'f', 1);
    }
    return fautes;
}

// An arrow is read as pointing at the control its head comes nearest to: a
// head on the seam of two touching buttons, or one that slants in over the
// corner of the next button, names either. So the head drawn at its end lies
// nearer to its own control than to any other control seen on the
// screenshot, by this much on the help page (about four pixels of the page
// explained). A head in front of the middle of a button's edge clears its
// neighbours by more, even on the narrow arrow buttons.
constexpr qreal kAvanceSurLesVoisins = 3;

// Whether an arrow's head ends that much nearer to its own control than to
// any other (`boites`: the controls' whole boxes; `vus`: what is seen of
// them): empty if so, else what is wrong.
QString voisinTropProche(const LigneAide &l, int i, const QPolygonF &parcours, const QList<TexteVu> &boites,
                         const QList<TexteVu> &vus)
{
    const Fleche &f = l.fleches.at(i);
    const QPolygonF tete = GeometrieFleche::tete(parcours);
    const QString nom = QStringLiteral("%1 arrow %2 (%3) ending at %4, %5")
                            .arg(l.classe)
                            .arg(i)
                            .arg(f.cible)
                            .arg(parcours.last().x(), 0, 'f', 1)
                            .arg(parcours.last().y(), 0, 'f', 1);
    // The control named, by its whole box: a panel named is pointed at as a
    // whole.
    QList<TexteVu> cibles;
    qreal versCible = std::numeric_limits<qreal>::max();
    for (const TexteVu &c : boites)
        if (c.controle->objectName() == f.cible) {
            cibles << c;
            versCible = std::min(versCible, distance(tete, surAide(l, c.boite)));
        }
    if (cibles.isEmpty())
        return nom + QStringLiteral(": its control is not seen");
    qreal versVoisin = std::numeric_limits<qreal>::max();
    const TexteVu *voisin = nullptr;
    for (const TexteVu &c : vus) {
        // What the control holds or encloses, and a frame drawn round it,
        // are where the arrow goes; the page dimmed under the settings
        // dialog offers nothing to point at.
        const bool sien = std::any_of(cibles.begin(), cibles.end(), [&](const TexteVu &v) {
            return v.controle == c.controle || v.controle->isAncestorOf(c.controle) || v.boite.contains(c.boite)
                   || c.boite.contains(v.boite) || v.controle->window() != c.controle->window();
        });
        const qreal d = distance(tete, surAide(l, c.boite));
        if (!sien && d < versVoisin) {
            versVoisin = d;
            voisin = &c;
        }
    }
    if (!voisin || versVoisin >= versCible + kAvanceSurLesVoisins)
        return {};
    return nom + QStringLiteral(": head %1 px from it, %2 px from %3 \"%4\"")
                     .arg(versCible, 0, 'f', 1)
                     .arg(versVoisin, 0, 'f', 1)
                     .arg(voisin->controle->objectName(), legende(voisin->controle));
}

// Against the other controls of the window explained, as its screenshot
// shows them: no arrow runs over their captions, and each ends in front of
// its own control, not of a neighbour.
void TestPagesAide::flechesFaceAuxAutresControles()
{
    demarrer();
    QStringList fautes;
    int fleches = 0;
    for (const LigneAide &l : tableAide()) {
        auto *page = qobject_cast<TFAide *>(Registre::fenetre(l.classe));
        QVERIFY(page);
        const QList<TexteVu> textes = zonesDeLaCapture(l, rectTexte);
        const QList<TexteVu> boites = zonesDeLaCapture(l, boiteEntiere);
        const QList<TexteVu> vus = zonesDeLaCapture(l, partieVue);
        QVERIFY2(!textes.isEmpty() && !vus.isEmpty(), qPrintable(l.classe));
        for (int i = 0; i < page->calque()->parcours().size(); ++i) {
            ++fleches;
            const QPolygonF parcours = page->calque()->parcours().at(i);
            fautes << textesCroises(l, i, dessinDeFleche(parcours, page->calque()->style()), textes);
            if (const QString faute = voisinTropProche(l, i, parcours, boites, vus); !faute.isEmpty())
                fautes << faute;
        }
    }
    QCOMPARE(fleches, 83);
    // One line each: the whole list would not fit a failure message.
    for (const QString &faute : fautes)
        qWarning().noquote() << faute;
    QVERIFY2(fautes.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(fautes.size())));
}

void TestPagesAide::flechesCoudeesAAngleDroit()
{
    demarrer();
    int coudees = 0;
    for (const LigneAide &l : tableAide()) {
        auto *page = qobject_cast<TFAide *>(Registre::fenetre(l.classe));
        for (const QPolygonF &p : page->calque()->parcours()) {
            QVERIFY2(p.size() == 2 || p.size() == 3, qPrintable(l.classe));
            if (p.size() < 3)
                continue;
            ++coudees;
            // One part across, the other up or down.
            const QPointF a = p.at(1) - p.at(0), b = p.at(2) - p.at(1);
            QVERIFY2(qFuzzyIsNull(a.x() * b.x() + a.y() * b.y()) && (qFuzzyIsNull(a.x()) || qFuzzyIsNull(a.y())),
                     qPrintable(l.classe));
        }
    }
    // At least the letter-writing help's speed arrow, round " tracé en continu".
    QVERIFY(coudees >= 1);
}

// Seen on the screen, not from the routine that draws it: the main page's
// help, the arrow to the minimise button. It leaves its callout (45, 572,
// 187 x 40) at 232, 592, turns at 308, 592 and runs up toward the button's
// centre, 54, 674 of the main page: 308, 516 on the help (269 + 54 x 700 /
// 980, 31 + 674 x 504 / 700, rounded). The button's bottom edge, 694, comes
// to 31 + 694 x 0.72 = 530.68, so the tip is at 308, 532.68 and the head runs
// 10 pixels down from it, 4 either side. Along the chord from 232, 592 it
// would lean 52 degrees to the lower left.
void TestPagesAide::teteDeFlecheCoudeeSurSonDernierTroncon()
{
    demarrer();
    const VuesFleches vues(qobject_cast<TFAide *>(Registre::fenetre(QStringLiteral("TFAIDEPagePrincipale"))));
    const auto change = [&](QPoint p) { return vues.ecart(p) >= 60; };
    const auto rouge = [&](QPoint p) {
        const QColor c(vues.avec.pixel(p + vues.decalage));
        return c.red() > 200 && c.green() < 80 && c.blue() < 80;
    };
    // 7.3 pixels below the tip the head spans 2.9 pixels either side of the
    // line; 13 below it, only the line is left.
    QVERIFY(rouge({306, 540}) && rouge({309, 540}));
    QVERIFY(!change({304, 546}) && !change({311, 546}));
    // All that the arrows change within 12 pixels of the tip lies on the
    // strip of the last part, from the tip down.
    const QPointF pointe(308, 532.68);
    QStringList dehors;
    for (int y = 520; y <= 545; ++y)
        for (int x = 296; x <= 320; ++x) {
            const QPointF centre(x + 0.5, y + 0.5);
            if (QLineF(centre, pointe).length() <= 12 && change({x, y})
                && (qAbs(centre.x() - pointe.x()) > 5 || centre.y() < pointe.y() - 1.5))
                dehors << QStringLiteral("%1,%2").arg(x).arg(y);
        }
    QVERIFY2(dehors.isEmpty(), qPrintable(QStringLiteral("drawn off the last part at ") + dehors.join(u' ')));
}

void TestPagesAide::aideDeChaqueOuvreur_data()
{
    // The buttons clicked from the main page, the page that the last but one
    // opens, and the help page its `btnAide` must bring to the front.
    QTest::addColumn<QStringList>("boutons");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("aide");
    const QStringList syllabes{"btnSyllabes"}, phrases{"btnPhrases"};
    const QStringList prep{"btnPagePrincipale2", "btnDictees", "btnDictee1"};
    const QStringList aide{"btnAide"};
    QTest::newRow("main page") << aide << "TFPagePrincipale" << "TFAIDEPagePrincipale";
    QTest::newRow("settings") << QStringList{"btnParam", "btnAide"} << "TFparam" << "TFAIDEParam";
    QTest::newRow("syllables") << syllabes + aide << "TFPageSyllabes1" << "TFAIDEPageSyllabes";
    QTest::newRow("words") << QStringList{"btnMots", "btnAide"} << "TFPageMots1" << "TFAIDEPageMots";
    QTest::newRow("sentences") << phrases + aide << "TFPhrases" << "TFAIDEPagePhrases";
    QTest::newRow("articulation") << QStringList{"btnArticulons", "btnAide"} << "TFPageArticulonsTNI"
                                  << "TFAIDEPageArticulons";
    QTest::newRow("ordered syllables") << syllabes + QStringList{"btnLectureOrdre", "btnAide"} << "TFLectureOrdreTNI"
                                       << "TFAIDEPageLectureOrdre";
    QTest::newRow("random syllables") << syllabes + QStringList{"btnLectureAleat", "btnAide"}
                                      << "TFLectureAleatoireTNI" << "TFAIDEPageLectureOrdre";
    QTest::newRow("ordered sentences") << phrases + QStringList{"btnLectureOrdre", "btnAide"}
                                       << "TFLecturePhrasesOrdreTNI" << "TFAIDEPageLectureOrdre";
    QTest::newRow("random sentences") << phrases + QStringList{"btnLectureAleat", "btnAide"}
                                      << "TFLecturePhrasesAleatoireTNI" << "TFAIDEPageLectureOrdre";
    QTest::newRow("flash syllables") << syllabes + QStringList{"btnLectureFlash", "btnAide"}
                                     << "TFLectureAleatoireFlash" << "TFAIDEPageLectureFlash";
    QTest::newRow("flash sentences") << phrases + QStringList{"btnLectureFlash", "btnAide"}
                                     << "TFLectureAleatoireFlashPhrases" << "TFAIDEPageLectureFlash";
    QTest::newRow("dictation menu") << QStringList{"btnPagePrincipale2", "btnDictees", "btnAide"} << "TFPageDictees"
                                    << "TFAIDEPage3Dictees";
    for (const char *n : {"1", "2", "3"})
        QTest::addRow("preparation %s", n) << QStringList{"btnPagePrincipale2", "btnDictees",
                                                          QStringLiteral("btnDictee") + QLatin1String(n), "btnAide"}
                                           << QStringLiteral("TFPagePrepDictee") + QLatin1String(n)
                                           << "TFAIDEPageDictee";
    QTest::newRow("keyboard words") << prep + QStringList{"btnDicteeMots", "btnAide"} << "TFDicteeM"
                                    << "TFAIDEPageDicteeMotsClavier";
    QTest::newRow("keyboard whole") << prep + QStringList{"btnDicteeEntiere", "btnAide"} << "TFDicteeMAM"
                                    << "TFAIDEPageDicteeEntiere";
    QTest::newRow("handwritten words") << prep + QStringList{"btnDicteeMotsManuscrite", "btnAide"}
                                       << "TFDicteeManuscriteMAM" << "TFAIDEPageDicteeManuscrite";
    QTest::newRow("handwritten whole") << prep + QStringList{"btnDicteeManuscrite", "btnAide"}
                                       << "TFDicteeManuscriteMAM" << "TFAIDEPageDicteeManuscriteEntiere";
    QTest::newRow("capital D") << QStringList{"btnEcriture1", "btnAide"} << "TFEcritureLettre1"
                               << "TFAIDEPageEcriture";
}

void TestPagesAide::aideDeChaqueOuvreur()
{
    QFETCH(QStringList, boutons);
    QFETCH(QString, page);
    QFETCH(QString, aide);
    demarrer();
    // Each window shown clicks the next button, then closes once that
    // button's window has closed; the last one shown is the help page.
    QStringList enFace;
    int etape = 1;
    Fenetre::definirObservateurAffichage([&](Fenetre *f) {
        QTimer::singleShot(0, f, [&, f] {
            enFace << Fenetre::pileModale().last()->objectName();
            if (etape < boutons.size())
                cliquer(f, boutons.at(etape++));
            f->Close();
        });
    });
    cliquer(FPagePrincipale, boutons.first());
    Fenetre::definirObservateurAffichage(nullptr);
    QVERIFY2(enFace.size() >= 1, qPrintable(enFace.join(u',')));
    QCOMPARE(enFace.last(), aide);
    QCOMPARE(enFace.value(enFace.size() - 2, QStringLiteral("TFPagePrincipale")), page);
}

void TestPagesAide::boutonAideOuvreEtRevient()
{
    demarrer();
    Fenetre *aide = Registre::fenetre(QStringLiteral("TFAIDEPagePrincipale"));
    int vues = 0;
    pendantAffichage(aide, [&] {
        ++vues;
        QTest::keyClick(aide, Qt::Key_Escape);
    });
    cliquer(FPagePrincipale, QStringLiteral("btnAide"));
    QCOMPARE(vues, 1);
    QVERIFY(!aide->estModale());

    // From the syllables page, closed with the back arrow: the page is still open.
    Fenetre *syllabes = Registre::fenetre(QStringLiteral("TFPageSyllabes1"));
    Fenetre *aideSyllabes = Registre::fenetre(QStringLiteral("TFAIDEPageSyllabes"));
    bool pageToujoursOuverte = false;
    pendantAffichage(syllabes, [&] {
        pendantAffichage(aideSyllabes, [&] { cliquer(aideSyllabes, QStringLiteral("btnPagePrincipale2")); });
        cliquer(syllabes, QStringLiteral("btnAide"));
        pageToujoursOuverte = syllabes->estModale() && !aideSyllabes->estModale();
        syllabes->Close();
    });
    cliquer(FPagePrincipale, QStringLiteral("btnSyllabes"));
    QVERIFY(pageToujoursOuverte);
}

void TestPagesAide::sortieDemandeAuDessusDeLAide()
{
    demarrer();
    Fenetre *aide = Registre::fenetre(QStringLiteral("TFAIDEPageMots"));
    bool question = false, resteOuverte = false;
    pendantAffichage(aide, [&] {
        pendantAffichage(FFinProgramme, [&] {
            question = true;
            cliquer(FFinProgramme, QStringLiteral("btnNon"));
        });
        cliquer(aide, QStringLiteral("btnSortie"));
        resteOuverte = aide->estModale();
        aide->Close();
    });
    aide->ShowModal();
    QVERIFY(question);
    QVERIFY(resteOuverte);
}

void TestPagesAide::decalageEtCouleurs()
{
    m_programme->ecrireParam("40\r\n30\r\n255\r\n0\r\n16777215\r\n");
    demarrer();
    auto *page = qobject_cast<TFAide *>(Registre::fenetre(QStringLiteral("TFAIDEPagePhrases")));
    QCOMPARE(page->PanelPage->pos(), QPoint(40, 30));
    QCOMPARE(fondDe(page), 255);
    QCOMPARE(fondDe(page->PanelPage), 0x00FFFFFF);
}

void TestPagesAide::creditsMiseEnPage()
{
    demarrer();
    QVERIFY(FApp);
    QCOMPARE(FApp->findChild<QLabel *>(QStringLiteral("LabelVersion"))->text(),
             QStringLiteral("version 2.0  août 2015"));
    QVERIFY(!FApp->labelTitre);
    QCOMPARE(fondDe(FApp->PanelPage), 0x00FFFFFF);
    // Each picture at the size of its box.
    const std::pair<const char *, QSize> images[] = {
        {"Image1", {200, 82}},  {"Image2", {100, 138}}, {"Image3", {400, 268}}, {"Image6", {100, 106}},
        {"Image7", {100, 79}},  {"Image8", {100, 91}},  {"Image9", {100, 87}},  {"Image10", {100, 91}},
        {"Image11", {100, 120}}, {"Image12", {150, 113}}, {"Image13", {100, 92}},
    };
    for (const auto &[nom, taille] : images) {
        auto *l = FApp->findChild<QLabel *>(QLatin1String(nom));
        QVERIFY2(l, nom);
        QCOMPARE(imageAffichee(l).size(), taille);
        QCOMPARE(l->size(), taille);
    }
    const QString credits = FApp->findChild<QLabel *>(QStringLiteral("Label4"))->text();
    QCOMPARE(credits.count(u'\n'), 2);
    QVERIFY(credits.section(u'\n', 2).startsWith(QStringLiteral("Graphisme : ")));
    QVERIFY(FApp->findChild<QLabel *>(QStringLiteral("Label5"))->text().contains(QStringLiteral("démonstration")));

    // Esc and the back arrow both return to the main page.
    pendantAffichage(FApp, [] { QTest::keyClick(FApp, Qt::Key_Escape); });
    cliquer(FPagePrincipale, QStringLiteral("btnApp"));
    QVERIFY(!FApp->estModale());
    pendantAffichage(FApp, [] { cliquer(FApp, QStringLiteral("btnPagePrincipale2")); });
    cliquer(FPagePrincipale, QStringLiteral("btnApp"));
    QVERIFY(!FApp->estModale());
}

void TestPagesAide::creditsLienSurvole()
{
    demarrer();
    auto *lien = FApp->findChild<BoutonImage *>(QStringLiteral("btnLink"));
    QCOMPARE(lien->text(), QStringLiteral("https://eduscol.education.fr/"));
    QCOMPARE(lien->couleurTexte(), QColor(Qt::black));
    QEvent entree(QEvent::Enter);
    QCoreApplication::sendEvent(lien, &entree);
    QCOMPARE(lien->couleurTexte(), QColor(Qt::blue));
    QCOMPARE(lien->cursor().shape(), Qt::PointingHandCursor);
    QEvent sortie(QEvent::Leave);
    QCoreApplication::sendEvent(lien, &sortie);
    QCOMPARE(lien->couleurTexte(), QColor(Qt::black));
    QCOMPARE(lien->cursor().shape(), Qt::ArrowCursor);
}

void TestPagesAide::creditsLienOuvreParLeBureau()
{
    demarrer();
    Navigateur navigateur;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &navigateur, "ouvrir");
    bool resteOuvert = false;
    pendantAffichage(FApp, [&] {
        cliquer(FApp, QStringLiteral("btnLink"));
        resteOuvert = FApp->estModale();
        FApp->Close();
    });
    cliquer(FPagePrincipale, QStringLiteral("btnApp"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(navigateur.demandes, QList<QUrl>{QUrl(QStringLiteral("https://eduscol.education.fr"))});
    QVERIFY(resteOuvert);
}

void TestPagesAide::creditsGardentLaCouleurDuDemarrage()
{
    m_programme->ecrireParam("0\r\n0\r\n14145495\r\n255\r\n16777215\r\n");
    demarrer();
    QCOMPARE(fondDe(FApp), 14145495);
    // A colour saved later reaches the main page only.
    colorerFond(FPagePrincipale, 255);
    QCOMPARE(fondDe(FApp), 14145495);
}

QTEST_MAIN(TestPagesAide)
#include "tst_pagesaide.moc"
