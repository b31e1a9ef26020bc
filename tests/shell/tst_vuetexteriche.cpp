/*
 * Checks the rich-text view: its fixed settings, that it stays read-only, when the vertical bar
 * shows, how links are found and handed to the desktop's URL handlers, placeholder replacement,
 * one glyph per character, and that a file read ahead gives the same document as one read
 * directly. Before each test, init routes the http, https, mailto and file schemes to a recording
 * navigator. After each test, cleanup removes those handlers and stops the read-ahead workers, so
 * no real browser opens and no planned work is left for the next test. Each read-ahead test builds
 * two views side by side: one reads the file itself, the other takes the prepared document.
 */
#include "shell/VueTexteRiche.h"

#include "core/TravailAvance.h"

#include "TravailCommence.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

// Stands in for the desktop's browser: records what it was asked to open and
// whether the wait cursor was up meanwhile.
class NavigateurTest : public QObject
{
    Q_OBJECT
public:
    // Every URL handed to ouvrir, in order; init empties it before each test.
    QList<QUrl> ouvertes;
    bool curseurAttente = false;
public slots:
    void ouvrir(const QUrl &adresse)
    {
        ouvertes << adresse;
        // Sampled during the handler's call, so lienOuvertParLeBureau can tell that the wait
        // cursor was up while the link opened and, checking again afterwards, that it was taken
        // down.
        curseurAttente = QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
    }
};

class TestVueTexteRiche : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void reglages();
    void lectureSeule();
    void barreSeulementSiLeTexteDepasse();
    void sansBarre();
    void lienOuvertParLeBureau();
    void sansDetectionPasDeLien();
    void adressesRefusees_data();
    void adressesRefusees();
    void remplacer();
    void sansLigatures();
    void pasUnRtf();
    void luEnAvance_data();
    void luEnAvance();
    void luEnAvanceIllisible_data();
    void luEnAvanceIllisible();

private:
    QPoint pointDuTexte(VueTexteRiche &vue, const QString &texte);
    // A member, so it outlives each test's views; init registers it for four schemes and cleanup
    // removes it.
    NavigateurTest m_navigateur;
};

namespace {

// A sentence holding a bare address with no RTF hyperlink field, so any anchor on it comes only
// from the view's own detection; sansDetectionPasDeLien finds none with detection off.
const QByteArray k_lien = "{\\rtf1{\\fonttbl{\\f0 Verdana;}}\\fs36 Le site https://eduscol.education.fr/ propose.}";

// An RTF text of `paragraphes` lines of the word "ligne" at 18 points (RTF's fs counts
// half-points). Two lines fit in the 200-pixel views used here; forty overflow them.
QByteArray long_(int paragraphes)
{
    QByteArray rtf = "{\\rtf1\\fs36 ";
    for (int i = 0; i < paragraphes; ++i)
        rtf += "ligne\\par ";
    return rtf + "}";
}

QString texteRiche(const QString &nom)
{
    return qEnvironmentVariable("LECON_SOURCE_DIR") + QStringLiteral("/resources/textes_riches/") + nom;
}

// Plans the file and returns once a worker has begun it: the view then takes
// the document read ahead instead of reading the file itself.
bool planifierEtCommencer(const QString &chemin)
{
    VueTexteRiche::planifierFichier(chemin);
    return toutEstCommence();
}

// What the reader and the view put into a document, part by part.
struct Contenu
{
    QStringList textes;
    QList<QTextFormat> formats;
    QList<QImage> images;
    QStringList liens;

    // Walks every block, keeping its block and char formats, then each fragment's text and format.
    // Each picture is fetched from the document's resources by its format name. Two documents
    // therefore compare equal only if their pictures were actually loaded, not merely named.
    explicit Contenu(const QTextDocument &document)
    {
        for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next()) {
            formats << bloc.blockFormat() << bloc.charFormat();
            for (auto it = bloc.begin(); !it.atEnd(); ++it) {
                const QTextFragment morceau = it.fragment();
                textes << morceau.text();
                formats << morceau.charFormat();
                if (morceau.charFormat().isImageFormat())
                    images << document.resource(QTextDocument::ImageResource,
                                                QUrl(morceau.charFormat().toImageFormat().name()))
                                  .value<QImage>();
                if (morceau.charFormat().isAnchor())
                    liens << morceau.charFormat().anchorHref();
            }
        }
    }
};

} // namespace

void TestVueTexteRiche::init()
{
    m_navigateur.ouvertes.clear();
    for (const char *schema : {"http", "https", "mailto", "file"})
        QDesktopServices::setUrlHandler(QLatin1String(schema), &m_navigateur, "ouvrir");
}

void TestVueTexteRiche::cleanup()
{
    // Stops the read-ahead workers, so a file planned in one test cannot be taken in the next.
    TravailAvance::arreter();
    for (const char *schema : {"http", "https", "mailto", "file"})
        QDesktopServices::unsetUrlHandler(QLatin1String(schema));
}

QPoint TestVueTexteRiche::pointDuTexte(VueTexteRiche &vue, const QString &texte)
{
    // Finds the first occurrence of `texte` and moves three characters into it, which also drops
    // the selection. The centre of the cursor rectangle there lies inside the word, not on its
    // edge; for "eduscol" it falls between the third and fourth letters.
    QTextCursor c = vue.document()->find(texte);
    c.setPosition(c.selectionStart() + 3);
    return vue.cursorRect(c).center();
}

void TestVueTexteRiche::reglages()
{
    VueTexteRiche vue;
    QCOMPARE(vue.frameShape(), QFrame::NoFrame);
    QCOMPARE(vue.contextMenuPolicy(), Qt::NoContextMenu);
    QVERIFY(vue.isReadOnly());
    QCOMPARE(vue.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!vue.detectionLiens());
}

void TestVueTexteRiche::lectureSeule()
{
    VueTexteRiche vue;
    vue.resize(400, 200);
    vue.show();
    QVERIFY(vue.chargerRtf("{\\rtf1 Un marin}"));
    vue.setFocus();
    // Typing, deleting and pasting must all leave the loaded text as it was.
    QTest::keyClicks(&vue, "abc");
    QTest::keyClick(&vue, Qt::Key_Backspace);
    QTest::keyClick(&vue, Qt::Key_Delete);
    QTest::keyClick(&vue, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(vue.toPlainText(), QStringLiteral("Un marin"));
}

void TestVueTexteRiche::barreSeulementSiLeTexteDepasse()
{
    VueTexteRiche vue;
    vue.resize(400, 200);
    vue.show();
    // Two lines fit, so no bar shows.
    vue.chargerRtf(long_(2));
    QVERIFY(QTest::qWaitForWindowExposed(&vue));
    QVERIFY(!vue.verticalScrollBar()->isVisible());
    // Forty lines overflow. QTRY waits because the bar's visibility follows the relayout.
    vue.chargerRtf(long_(40));
    QTRY_VERIFY(vue.verticalScrollBar()->isVisible());
    // A text is shown from its beginning.
    QCOMPARE(vue.verticalScrollBar()->value(), 0);
    // Replacing text in place must not scroll: the bar stays at the top once the edit is laid out.
    QVERIFY(vue.remplacer(QStringLiteral("ligne"), QStringLiteral("début")));
    QApplication::processEvents();
    QCOMPARE(vue.verticalScrollBar()->value(), 0);
}

void TestVueTexteRiche::sansBarre()
{
    VueTexteRiche vue;
    // With the bar turned off before showing, forty lines that overflow the 200-pixel height still
    // leave it hidden.
    vue.setBarreVerticale(false);
    vue.resize(400, 200);
    vue.chargerRtf(long_(40));
    vue.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vue));
    QVERIFY(!vue.barreVerticale());
    QVERIFY(!vue.verticalScrollBar()->isVisible());
}

void TestVueTexteRiche::lienOuvertParLeBureau()
{
    VueTexteRiche vue;
    vue.setDetectionLiens(true);
    vue.resize(900, 300);
    vue.chargerRtf(k_lien);
    vue.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vue));
    QSignalSpy ouvert(&vue, &VueTexteRiche::lienOuvert);
    const QPoint surLeLien = pointDuTexte(vue, QStringLiteral("eduscol"));
    QVERIFY(!vue.anchorAt(surLeLien).isEmpty());
    // A click on the detected link must do four things: send that one URL to the scheme handler,
    // raise the wait cursor meanwhile, remove the cursor afterwards, and emit lienOuvert once.
    QTest::mouseClick(vue.viewport(), Qt::LeftButton, {}, surLeLien);
    QCOMPARE(m_navigateur.ouvertes, QList<QUrl>{QUrl(QStringLiteral("https://eduscol.education.fr/"))});
    QVERIFY(m_navigateur.curseurAttente);
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(ouvert.size(), 1);
    // Elsewhere in the text nothing opens.
    QTest::mouseClick(vue.viewport(), Qt::LeftButton, {}, pointDuTexte(vue, QStringLiteral("propose")));
    QCOMPARE(m_navigateur.ouvertes.size(), 1);
}

void TestVueTexteRiche::sansDetectionPasDeLien()
{
    VueTexteRiche vue;
    vue.resize(900, 300);
    vue.chargerRtf(k_lien);
    vue.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vue));
    const QPoint surLeLien = pointDuTexte(vue, QStringLiteral("eduscol"));
    QVERIFY(vue.anchorAt(surLeLien).isEmpty());
    QTest::mouseClick(vue.viewport(), Qt::LeftButton, {}, surLeLien);
    QVERIFY(m_navigateur.ouvertes.isEmpty());
}

void TestVueTexteRiche::adressesRefusees_data()
{
    QTest::addColumn<QUrl>("adresse");
    QTest::newRow("fichier") << QUrl(QStringLiteral("file:///etc/passwd"));
    QTest::newRow("script") << QUrl(QStringLiteral("javascript:alert(1)"));
    QTest::newRow("relative") << QUrl(QStringLiteral("page.html"));
}

void TestVueTexteRiche::adressesRefusees()
{
    QFETCH(QUrl, adresse);
    VueTexteRiche vue;
    vue.setDetectionLiens(true);
    // Emits the view's own anchorClicked directly, as a click would, with addresses that detection
    // would never lay out as links. None of them may reach the recording handler, not even the
    // file address, whose scheme has a handler registered.
    emit vue.anchorClicked(adresse);
    QVERIFY(m_navigateur.ouvertes.isEmpty());
}

void TestVueTexteRiche::remplacer()
{
    VueTexteRiche vue;
    // The placeholder sits in a bold second paragraph. The replacement must keep that character
    // format, and remplacer returns false when the text is absent.
    vue.chargerRtf("{\\rtf1 dossier :\\par\\b %DOSSIER%}");
    QVERIFY(vue.remplacer(QStringLiteral("%DOSSIER%"), QStringLiteral("/opt/lecon/textes")));
    QCOMPARE(vue.document()->lastBlock().text(), QStringLiteral("/opt/lecon/textes"));
    QCOMPARE(vue.document()->lastBlock().begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
    QVERIFY(!vue.remplacer(QStringLiteral("%AUTRE%"), QStringLiteral("x")));
}

void TestVueTexteRiche::sansLigatures()
{
    // "ffi" and "fl" would each be one glyph with ligatures.
    VueTexteRiche vue;
    vue.resize(900, 200);
    vue.chargerRtf("{\\rtf1{\\fonttbl{\\f0 Verdana;}}\\fs56 officiel fleur}");
    vue.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vue));
    // Counts the glyphs on the first line. Without ligatures there is one per character: 8 for
    // "officiel", 1 for the space and 5 for "fleur", 14 in all.
    QTextLayout *mise = vue.document()->firstBlock().layout();
    int glyphes = 0;
    for (const QGlyphRun &run : mise->lineAt(0).glyphRuns())
        glyphes += run.glyphIndexes().size();
    QCOMPARE(glyphes, QStringLiteral("officiel fleur").size());
}

void TestVueTexteRiche::pasUnRtf()
{
    VueTexteRiche vue;
    // Text that is not RTF is refused and also clears what was shown before; a missing resource
    // file is refused too.
    vue.chargerRtf("{\\rtf1 avant}");
    QVERIFY(!vue.chargerRtf("du texte"));
    QVERIFY(vue.document()->isEmpty());
    QVERIFY(!vue.chargerFichier(QStringLiteral(":/absent.rtf")));
}

void TestVueTexteRiche::luEnAvance_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<bool>("detection");
    QTest::addColumn<int>("images");
    QTest::addColumn<int>("liens");
    // The first file has two pictures and tab stops and is read with detection off; the second has
    // one link and is read with detection on.
    QTest::newRow("images et tabulations") << QStringLiteral("TFRecommandationsTNI.rtf") << false << 2 << 0;
    QTest::newRow("lien") << QStringLiteral("TFRecommandationsGenerales.rtf") << true << 0 << 1;
}

// A text read ahead shows as the one the view reads itself.
void TestVueTexteRiche::luEnAvance()
{
    QFETCH(QString, fichier);
    QFETCH(bool, detection);
    QFETCH(int, images);
    QFETCH(int, liens);
    const QString chemin = texteRiche(fichier);
    VueTexteRiche directe;
    VueTexteRiche avance;
    for (VueTexteRiche *vue : {&directe, &avance}) {
        vue->setDetectionLiens(detection);
        vue->resize(700, 400);
    }
    QVERIFY(directe.chargerFichier(chemin));
    // Kept to check below that taking the read-ahead result fills this same document rather than
    // swapping in another.
    const QTextDocument *initial = avance.document();
    QVERIFY(planifierEtCommencer(chemin));
    QVERIFY(avance.chargerFichier(chemin));
    // chargerFichier consumed the prepared result: nothing is left under the "rtf:" key.
    QVERIFY(!TravailAvance::prendre(QStringLiteral("rtf:") + chemin));
    // Copied into the view's own document, which a hidden view does not lay
    // out: a page built at start costs no layout until it is shown.
    QCOMPARE(avance.document(), initial);
    for (QTextBlock b = avance.document()->begin(); b.isValid(); b = b.next())
        QVERIFY2(b.layout()->lineCount() == 0, qPrintable(b.text()));

    const Contenu attendu(*directe.document());
    const Contenu lu(*avance.document());
    QCOMPARE(attendu.images.size(), images);
    QCOMPARE(attendu.liens.size(), liens);
    // Each picture must be a real image, not an empty one.
    for (const QImage &image : lu.images)
        QVERIFY(!image.isNull());
    QCOMPARE(lu.textes, attendu.textes);
    QCOMPARE(lu.formats, attendu.formats);
    QCOMPARE(lu.images, attendu.images);
    QCOMPARE(lu.liens, attendu.liens);
    QCOMPARE(avance.toHtml(), directe.toHtml());

    // Document-wide settings and the cursor lie outside the fragment comparison, so they are
    // checked one by one; undo stays off.
    const QTextDocument &d = *avance.document();
    QCOMPARE(d.defaultFont(), directe.document()->defaultFont());
    QCOMPARE(d.documentMargin(), directe.document()->documentMargin());
    QCOMPARE(d.defaultTextOption().tabStopDistance(), directe.document()->defaultTextOption().tabStopDistance());
    QCOMPARE(d.defaultTextOption().wrapMode(), directe.document()->defaultTextOption().wrapMode());
    QVERIFY(!d.isUndoRedoEnabled());
    QCOMPARE(avance.textCursor().position(), 0);
    QVERIFY(!avance.textCursor().hasSelection());

    // Only once both views are shown and laid out can their document sizes be compared.
    for (VueTexteRiche *vue : {&directe, &avance}) {
        vue->show();
        QVERIFY(QTest::qWaitForWindowExposed(vue));
    }
    QCOMPARE(d.size(), directe.document()->size());
}

void TestVueTexteRiche::luEnAvanceIllisible_data()
{
    QTest::addColumn<QString>("chemin");
    // One path that does not exist, and one existing file that is not RTF.
    QTest::newRow("absent") << QStringLiteral("/nulle/part.rtf");
    QTest::newRow("pas un rtf") << texteRiche(QStringLiteral("../layouts.qrc"));
}

// A file that cannot be read ahead leaves the view as reading it there would.
void TestVueTexteRiche::luEnAvanceIllisible()
{
    QFETCH(QString, chemin);
    VueTexteRiche directe;
    VueTexteRiche avance;
    // Both views start with text, so an empty document afterwards shows that the failed load
    // cleared it.
    for (VueTexteRiche *vue : {&directe, &avance})
        QVERIFY(vue->chargerRtf("{\\rtf1 avant}"));
    QVERIFY(!directe.chargerFichier(chemin));
    // The worker still begins on a file it will fail to read.
    QVERIFY(planifierEtCommencer(chemin));
    QVERIFY(!avance.chargerFichier(chemin));
    QVERIFY(directe.document()->isEmpty());
    QVERIFY(avance.document()->isEmpty());
    // A failed read-ahead leaves nothing behind to take.
    QVERIFY(!TravailAvance::prendre(QStringLiteral("rtf:") + chemin));
}

QTEST_MAIN(TestVueTexteRiche)
#include "tst_vuetexteriche.moc"
