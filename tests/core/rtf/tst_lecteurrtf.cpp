/*
 * Checks the RTF reader against small hand-written documents: the text it yields, paragraph and
 * character formats, pictures, and input that is not RTF or is broken. Each case reads bytes into
 * a fresh QTextDocument and inspects its blocks, cursors and resources. The fuzz case damages the
 * lesson's RTF files at random and checks that every read ends and keeps the paragraphs completed
 * before the damage.
 */
#include "core/rtf/LecteurRtf.h"

#include <cctype>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTest>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

namespace {

// The document's paragraphs as plain text, one string each.
QStringList paragraphes(const QTextDocument &d)
{
    // A QTextDocument always has at least one block, so the list is never empty.
    QStringList p;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        p << b.text();
    return p;
}

// Returns a new document that the caller owns; every caller here wraps it in a unique_ptr. When ok
// is given, it receives whether the reader accepted the bytes.
QTextDocument *lire(const QByteArray &rtf, bool *ok = nullptr)
{
    auto *d = new QTextDocument;
    const bool lu = LecteurRtf().lire(rtf, *d);
    if (ok)
        *ok = lu;
    return d;
}

// Format of the character at position in the paragraph.
QTextCharFormat formatA(const QTextDocument &d, int paragraphe, int position)
{
    const QTextBlock b = d.findBlockByNumber(paragraphe);
    QTextCursor c(b);
    // QTextCursor::charFormat gives the format of the character before the cursor, so the cursor
    // goes one past the wanted position.
    c.setPosition(b.position() + position + 1);
    return c.charFormat();
}

QByteArray pngHex(int largeur, int hauteur)
{
    // A plain red picture of the given size, saved as PNG and hex-encoded, the form an RTF \pict
    // group carries its bytes in.
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return png.toHex();
}

} // namespace

class TestLecteurRtf : public QObject
{
    Q_OBJECT
private slots:
    void texte_data();
    void texte();
    void champ_data();
    void champ();
    void paragraphe_data();
    void paragraphe();
    void caractere_data();
    void caractere();
    void paragrapheVideGardeSaTaille();
    void image();
    void imageSansTailleVoulue();
    void tabulationDefautEtTirets();
    void retraitSuspenduAligneLeTiret();
    void imageIlliseible_data();
    void imageIlliseible();
    void pasUnRtf_data();
    void pasUnRtf();
    void documentsCasses();
    void fuzz();
};

void TestLecteurRtf::texte_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("attendu");

    QTest::newRow("simple") << QByteArray("{\\rtf1 Un marin}") << QStringList{"Un marin"};
    // A final \par opens one last, empty paragraph.
    QTest::newRow("paragraphes") << QByteArray("{\\rtf1 un\\par deux\\par}") << QStringList{"un", "deux", ""};
    QTest::newRow("sauts de ligne du source ignorés") << QByteArray("{\\rtf1 un\r\nmarin}") << QStringList{"unmarin"};
    // The space after a control word is its delimiter, not text.
    QTest::newRow("espace après un mot de contrôle mangé") << QByteArray("{\\rtf1 \\b gras}") << QStringList{"gras"};
    QTest::newRow("hex 1252") << QByteArray("{\\rtf1 r\\'eave \\'ab \\'80 \\'85}")
                              << QStringList{QString::fromUtf8("rêve « € …")};
    QTest::newRow("hex majuscules") << QByteArray("{\\rtf1 \\'C9t\\'E9}") << QStringList{QString::fromUtf8("Été")};
    QTest::newRow("octets 8 bits bruts") << QByteArray("{\\rtf1 march\xe9}") << QStringList{QString::fromUtf8("marché")};
    QTest::newRow("unicode et repli sauté") << QByteArray("{\\rtf1 a\\u8364?b}") << QStringList{QString::fromUtf8("a€b")};
    QTest::newRow("unicode négatif") << QByteArray("{\\rtf1 \\u-4064?}") << QStringList{QString(QChar(0xF020))};
    QTest::newRow("uc2 saute deux") << QByteArray("{\\rtf1\\uc2 \\u233\\'65\\'27x}") << QStringList{QString::fromUtf8("éx")};
    QTest::newRow("uc0 ne saute rien") << QByteArray("{\\rtf1\\uc0 \\u233 x}") << QStringList{QString::fromUtf8("éx")};
    QTest::newRow("uc revient à la sortie du groupe")
        << QByteArray("{\\rtf1{\\uc2 a}\\u233?b}") << QStringList{QString::fromUtf8("aéb")};
    QTest::newRow("le repli s'arrête à l'accolade") << QByteArray("{\\rtf1\\uc3 \\u233{b}}") << QStringList{QString::fromUtf8("éb")};
    QTest::newRow("accolades et barre échappées") << QByteArray("{\\rtf1 \\{a\\}\\\\}") << QStringList{"{a}\\"};
    QTest::newRow("tabulation et saut de ligne")
        << QByteArray("{\\rtf1 \\tab -\\line x}") << QStringList{QStringLiteral("\t-") + QChar(QChar::LineSeparator) + "x"};
    QTest::newRow("espace insécable") << QByteArray("{\\rtf1 a\\~!}") << QStringList{QStringLiteral("a\u00A0!")};
    QTest::newRow("tiret conditionnel invisible") << QByteArray("{\\rtf1 pa\\-pa}") << QStringList{"papa"};
    QTest::newRow("mot inconnu ignoré") << QByteArray("{\\rtf1 \\inconnu12 a\\zz b}") << QStringList{"ab"};
    // A group starting with \* and an unknown word is skipped together with all its nested groups.
    QTest::newRow("destination étoilée sautée")
        << QByteArray("{\\rtf1{\\*\\generator Riched20 10.0;}a{\\*\\inconnue {x}y}b}") << QStringList{"ab"};
    QTest::newRow("tables et info sautées")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Verdana;}}{\\colortbl ;\\red0\\green0\\blue0;}{\\stylesheet{x}}{\\info{\\title t}}a}")
        << QStringList{"a"};
    QTest::newRow("champ: résultat montré")
        << QByteArray("{\\rtf1{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt lien}}}") << QStringList{"lien"};
    QTest::newRow("guillemets nommés") << QByteArray("{\\rtf1\\ldblquote a\\rdblquote\\rquote}")
                                       << QStringList{QString::fromUtf8("“a”’")};
    // A backslash followed by a line feed acts as \par, unlike a bare line feed.
    QTest::newRow("barre oblique inverse avant fin de ligne = paragraphe")
        << QByteArray("{\\rtf1 a\\\nb}") << QStringList{"a", "b"};
    // Reading stops at the root group's closing brace.
    QTest::newRow("ce qui suit le groupe racine ignoré") << QByteArray("{\\rtf1 a}b{c}") << QStringList{"a"};
    QTest::newRow("tirets demi-cadratin et cadratin")
        << QByteArray("{\\rtf1 a\\endash b\\emdash c}") << QStringList{QString::fromUtf8("a–b—c")};
    // \bin3 takes the next three bytes as binary data, never as text.
    QTest::newRow("binaire ignoré dans le texte") << QByteArray("{\\rtf1 a\\bin3 xyzb}") << QStringList{"ab"};
}

void TestLecteurRtf::texte()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QStringList, attendu);
    std::unique_ptr<QTextDocument> d(lire(rtf));
    QCOMPARE(paragraphes(*d), attendu);
}

void TestLecteurRtf::champ_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("attendu");

    // A field's instruction is written with or without \*, in one group or
    // in groups of its own; only its result is text.
    QTest::newRow("lien, instruction marquée \\*")
        << QByteArray("{\\rtf1 voir {\\field{\\*\\fldinst HYPERLINK \"https://www.exemple.fr/lecon16\"}"
                      "{\\fldrslt le site}} ici}")
        << QStringList{"voir le site ici"};
    QTest::newRow("lien, instruction sans \\*")
        << QByteArray("{\\rtf1 voir {\\field{\\fldinst HYPERLINK \"https://www.exemple.fr/lecon16\"}"
                      "{\\fldrslt le site}} ici}")
        << QStringList{"voir le site ici"};
    QTest::newRow("instruction en groupes, résultat mis en forme")
        << QByteArray("{\\rtf1{\\field{\\fldinst{\\f0 HYPERLINK }{\\f0 \"https://www.exemple.fr/\\'e9cole\"}}"
                      "{\\fldrslt{\\ul\\cf1 www.exemple.fr}}}\\par}")
        << QStringList{"www.exemple.fr", ""};
    QTest::newRow("instruction avec caractères et paragraphe")
        << QByteArray("{\\rtf1{\\field{\\fldinst PAGE \\\\* MERGEFORMAT \\u233?\\tab\\par}{\\fldrslt 3}}}")
        << QStringList{"3"};
}

// A field shows its result, never its instruction.
void TestLecteurRtf::champ()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QStringList, attendu);
    std::unique_ptr<QTextDocument> d(lire(rtf));
    QCOMPARE(paragraphes(*d), attendu);
    // None of the instruction's words may appear anywhere in the document's text.
    for (const char *instruction : {"HYPERLINK", "https", "PAGE", "MERGEFORMAT"})
        QVERIFY2(!d->toPlainText().contains(QLatin1String(instruction)), instruction);
}

void TestLecteurRtf::paragraphe_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("numero");
    QTest::addColumn<int>("alignement");
    QTest::addColumn<qreal>("gauche");
    QTest::addColumn<qreal>("droite");
    QTest::addColumn<qreal>("premiereLigne");
    QTest::addColumn<int>("typeInterligne");
    QTest::addColumn<qreal>("interligne");
    QTest::addColumn<QList<qreal>>("tabulations");

    const int simple = QTextBlockFormat::SingleHeight;
    const int proportion = QTextBlockFormat::ProportionalHeight;
    // Twips at 96 dpi: 15 twips a pixel.
    QTest::newRow("défaut") << QByteArray("{\\rtf1 a}") << 0 << int(Qt::AlignLeft) << 0.0 << 0.0 << 0.0 << simple << 0.0
                            << QList<qreal>{};
    QTest::newRow("centré") << QByteArray("{\\rtf1\\qc a}") << 0 << int(Qt::AlignHCenter) << 0.0 << 0.0 << 0.0 << simple
                            << 0.0 << QList<qreal>{};
    // \ri240 is 240 / 15 = 16 pixels.
    QTest::newRow("justifié, retrait droit 240")
        << QByteArray("{\\rtf1\\qj\\ri240 a}") << 0 << int(Qt::AlignJustify) << 0.0 << 16.0 << 0.0 << simple << 0.0
        << QList<qreal>{};
    QTest::newRow("à droite") << QByteArray("{\\rtf1\\qr a}") << 0 << int(Qt::AlignRight) << 0.0 << 0.0 << 0.0 << simple
                              << 0.0 << QList<qreal>{};
    // The first line's tab stops at the left indent.
    QTest::newRow("liste: retrait négatif de première ligne")
        << QByteArray("{\\rtf1\\fi-360\\li360 a}") << 0 << int(Qt::AlignLeft) << 24.0 << 0.0 << -24.0 << simple << 0.0
        << QList<qreal>{24.0};
    // \sl360 with \slmult1 is 360 / 240 = 1.5 lines, a proportional height of 150 percent.
    QTest::newRow("interligne 1,5") << QByteArray("{\\rtf1\\sl360\\slmult1 a}") << 0 << int(Qt::AlignLeft) << 0.0 << 0.0
                                    << 0.0 << proportion << 150.0 << QList<qreal>{};
    // 396 / 240 = 1.65, so 165 percent.
    QTest::newRow("interligne 1,65") << QByteArray("{\\rtf1\\sl396\\slmult1 a}") << 0 << int(Qt::AlignLeft) << 0.0 << 0.0
                                     << 0.0 << proportion << 165.0 << QList<qreal>{};
    // A negative \sl with \slmult0 is an exact height: 300 / 15 = 20 pixels.
    QTest::newRow("interligne exact") << QByteArray("{\\rtf1\\sl-300\\slmult0 a}") << 0 << int(Qt::AlignLeft) << 0.0 << 0.0
                                      << 0.0 << int(QTextBlockFormat::FixedHeight) << 20.0 << QList<qreal>{};
    // \tx200 gives 200 / 15, about 13.33 pixels; \tx1500 gives 100.
    QTest::newRow("tabulations") << QByteArray("{\\rtf1\\tx200\\tx1500 a}") << 0 << int(Qt::AlignLeft) << 0.0 << 0.0 << 0.0
                                 << simple << 0.0 << QList<qreal>{200 / 15.0, 100.0};
    // A paragraph takes the formats in force at its \par, so a \qc written after the text still
    // centres it.
    QTest::newRow("formats pris à la marque du paragraphe")
        << QByteArray("{\\rtf1 a\\qc\\par b}") << 0 << int(Qt::AlignHCenter) << 0.0 << 0.0 << 0.0 << simple << 0.0
        << QList<qreal>{};
    // \pard clears the alignment, right indent and tab stop for paragraph 1.
    QTest::newRow("pard remet à zéro")
        << QByteArray("{\\rtf1\\qc\\ri240\\tx200 a\\par\\pard b}") << 1 << int(Qt::AlignLeft) << 0.0 << 0.0 << 0.0 << simple
        << 0.0 << QList<qreal>{};
    // Without \pard, the second paragraph keeps the justification and the 16-pixel right indent.
    QTest::newRow("sans pard, le paragraphe suivant garde")
        << QByteArray("{\\rtf1\\qj\\ri240 a\\par b}") << 1 << int(Qt::AlignJustify) << 0.0 << 16.0 << 0.0 << simple << 0.0
        << QList<qreal>{};
    // The closing brace restores the paragraph state from before the group, so the \qc inside it
    // does not reach "a".
    QTest::newRow("le groupe rend l'état") << QByteArray("{\\rtf1{\\qc}a}") << 0 << int(Qt::AlignLeft) << 0.0 << 0.0 << 0.0
                                           << simple << 0.0 << QList<qreal>{};
    // The left indent and the first-line indent are bounded at 960 pixels either way, and the
    // negative right indent reads as 0. The tab stop added at the left indent follows the bounded
    // value.
    QTest::newRow("retraits énormes bornés")
        << QByteArray("{\\rtf1\\li99999999999\\ri-5\\fi-99999999 a}") << 0 << int(Qt::AlignLeft) << 960.0 << 0.0 << -960.0
        << simple << 0.0 << QList<qreal>{960.0};
}

void TestLecteurRtf::paragraphe()
{
    QFETCH(QByteArray, rtf);
    QFETCH(int, numero);
    std::unique_ptr<QTextDocument> d(lire(rtf));
    const QTextBlockFormat f = d->findBlockByNumber(numero).blockFormat();
    // QTEST compares against the named column of the current row.
    QTEST(int(f.alignment()), "alignement");
    QTEST(f.leftMargin(), "gauche");
    QTEST(f.rightMargin(), "droite");
    QTEST(f.textIndent(), "premiereLigne");
    QTEST(f.lineHeightType(), "typeInterligne");
    QFETCH(qreal, interligne);
    // With single height the stored line height carries no meaning, so it is compared only for the
    // other types.
    if (f.lineHeightType() != QTextBlockFormat::SingleHeight)
        QCOMPARE(f.lineHeight(), interligne);
    QList<qreal> tabs;
    for (const QTextOption::Tab &t : f.tabPositions())
        tabs << t.position;
    QTEST(tabs, "tabulations");
}

void TestLecteurRtf::caractere_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("gras");
    QTest::addColumn<bool>("italique");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QString>("famille");

    const QByteArray polices("{\\fonttbl{\\f0\\fswiss\\fcharset0 Verdana;}{\\f1\\fnil MS Sans Serif;}}");
    // Half-points to pixels at 96 dpi: 28 pt is 37 px, 18 pt 24 px, 8 pt 11 px.
    QTest::newRow("défaut 12 pt") << QByteArray("{\\rtf1 a}") << 0 << false << false << 16 << QString();
    QTest::newRow("28 pt gras") << QByteArray("{\\rtf1\\b\\fs56 a}") << 0 << true << false << 37 << QString();
    QTest::newRow("b0 éteint") << QByteArray("{\\rtf1\\b a\\b0 b}") << 1 << false << false << 16 << QString();
    QTest::newRow("italique dans un groupe") << QByteArray("{\\rtf1 a{\\i b}c}") << 1 << false << true << 16 << QString();
    QTest::newRow("i0 éteint") << QByteArray("{\\rtf1\\i a\\i0 b}") << 1 << false << false << 16 << QString();
    QTest::newRow("après le groupe") << QByteArray("{\\rtf1 a{\\i b}c}") << 2 << false << false << 16 << QString();
    QTest::newRow("police par défaut")
        << (QByteArray("{\\rtf1\\deff0") + polices + "\\fs36 a}") << 0 << false << false << 24 << QString("Verdana");
    QTest::newRow("police 1") << (QByteArray("{\\rtf1\\deff0") + polices + "\\f1\\fs16 a}") << 0 << false << false << 11
                              << QString("MS Sans Serif");
    // \plain turns off bold, brings the size back to 12 pt (16 px) and returns to the \deff0 font.
    QTest::newRow("plain revient à la police par défaut")
        << (QByteArray("{\\rtf1\\deff0") + polices + "\\f1\\b\\fs16 a\\plain b}") << 1 << false << false << 16
        << QString("Verdana");
    QTest::newRow("nom de police en 1252")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Ar\\'efal;}}a}") << 0 << false << false << 16 << QString::fromUtf8("Arïal");
    // \f7 is not in the table, so no family is set on the character.
    QTest::newRow("police inconnue: celle du document")
        << (QByteArray("{\\rtf1") + polices + "\\f7 a}") << 0 << false << false << 16 << QString();
    // Sizes are bounded: an enormous \fs gives 2184 pixels, and \fs0 gives 1.
    QTest::newRow("taille énorme bornée") << QByteArray("{\\rtf1\\fs999999999999 a}") << 0 << false << false << 2184
                                          << QString();
    QTest::newRow("taille nulle bornée") << QByteArray("{\\rtf1\\fs0 a}") << 0 << false << false << 1 << QString();
}

void TestLecteurRtf::caractere()
{
    QFETCH(QByteArray, rtf);
    QFETCH(int, position);
    QFETCH(QString, famille);
    std::unique_ptr<QTextDocument> d(lire(rtf));
    const QTextCharFormat f = formatA(*d, 0, position);
    QTEST(f.fontWeight() == QFont::Bold, "gras");
    QTEST(f.fontItalic(), "italique");
    // Read as the raw pixel-size property, since the expected sizes are whole pixels.
    QTEST(f.property(QTextFormat::FontPixelSize).toInt(), "pixels");
    QCOMPARE(f.fontFamilies().toStringList().value(0), famille);
}

void TestLecteurRtf::paragrapheVideGardeSaTaille()
{
    // An empty paragraph is as tall as its mark: 8 pt here, 28 pt before it.
    std::unique_ptr<QTextDocument> d(lire("{\\rtf1\\fs56 titre\\par\\fs16}"));
    QCOMPARE(paragraphes(*d), (QStringList{"titre", ""}));
    // The empty second paragraph's block format carries the 11 pixels of \fs16, not the 37 of the
    // title.
    QCOMPARE(d->findBlockByNumber(0).charFormat().property(QTextFormat::FontPixelSize).toInt(), 37);
    QCOMPARE(d->findBlockByNumber(1).charFormat().property(QTextFormat::FontPixelSize).toInt(), 11);
}

void TestLecteurRtf::image()
{
    // 615 x 630 twips: 41 x 42 pixels, whatever the picture's own size.
    const QByteArray rtf = "{\\rtf1 voir {\\*\\shppict{\\pict\\pngblip\\picw72\\pich83\\picwgoal615\\pichgoal630\n" +
                           pngHex(72, 83) + "}}{\\nonshppict{\\pict\\wmetafile8 0102}} fin}";
    std::unique_ptr<QTextDocument> d(lire(rtf));
    QCOMPARE(paragraphes(*d), QStringList{QStringLiteral("voir \uFFFC fin")});
    // Position 5 is the picture, right after "voir ".
    const QTextCharFormat f = formatA(*d, 0, 5);
    QVERIFY(f.isImageFormat());
    const QTextImageFormat image = f.toImageFormat();
    // The display size comes from the goal sizes. A single U+FFFC in the text shows that the
    // \nonshppict alternative is not read as a second picture.
    QCOMPARE(image.width(), 41.0);
    QCOMPARE(image.height(), 42.0);
    // The resource stored under the image's name is the decoded picture at its own 72 × 83 pixels.
    const QImage ressource = d->resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
    QCOMPARE(ressource.size(), QSize(72, 83));
}

void TestLecteurRtf::imageSansTailleVoulue()
{
    // Without \\picwgoal and \\pichgoal the picture keeps its own size.
    std::unique_ptr<QTextDocument> d(lire("{\\rtf1 {\\pict\\pngblip\\picw30\\pich20 " + pngHex(30, 20) + "}}"));
    const QTextImageFormat image = formatA(*d, 0, 0).toImageFormat();
    // Position 0 is the picture itself, with no text before it.
    QVERIFY(image.isValid());
    QCOMPARE(image.width(), 30.0);
    QCOMPARE(image.height(), 20.0);
}

void TestLecteurRtf::tabulationDefautEtTirets()
{
    // \\deftab720: half an inch, 48 pixels between default stops.
    std::unique_ptr<QTextDocument> d(lire("{\\rtf1\\deftab720 a}"));
    // 720 / 15 = 48 pixels.
    QCOMPARE(d->defaultTextOption().tabStopDistance(), 48.0);
    // A zero or missing value leaves the default alone.
    std::unique_ptr<QTextDocument> sans(lire("{\\rtf1\\deftab0 a}"));
    QCOMPARE(sans->defaultTextOption().tabStopDistance(), QTextDocument().defaultTextOption().tabStopDistance());
}

void TestLecteurRtf::retraitSuspenduAligneLeTiret()
{
    // A list item as word processors lay it out: the first line starts 24
    // pixels left of the others, and its tab reaches the left indent, so the
    // dash stands where the wrapped lines start.
    std::unique_ptr<QTextDocument> d(lire("{\\rtf1\\fi-360\\li360 \\tab - un deux trois quatre cinq six sept "
                                          "huit neuf dix onze douze treize quatorze quinze seize}"));
    // A width of 220 makes the long item wrap at least once.
    d->setTextWidth(220);
    d->documentLayout()->documentSize(); // lays the document out
    const QTextBlock b = d->firstBlock();
    const QTextLayout *mise = b.layout();
    QVERIFY(mise->lineCount() >= 2);
    const QTextLine premiere = mise->lineAt(0), seconde = mise->lineAt(1);
    const int tiret = b.text().indexOf(u'-');
    // The dash on the first line and the first character of the second line must start within half
    // a pixel of each other.
    const qreal xTiret = premiere.cursorToX(tiret);
    const qreal xSeconde = seconde.cursorToX(seconde.textStart());
    QVERIFY2(qAbs(xTiret - xSeconde) < 0.5, qPrintable(QStringLiteral("%1 / %2").arg(xTiret).arg(xSeconde)));
}

void TestLecteurRtf::imageIlliseible_data()
{
    QTest::addColumn<QByteArray>("rtf");
    const QByteArray hex = pngHex(8, 8);
    // Half the hex plus one digit gives a cut-off PNG with an odd number of digits.
    QTest::newRow("hex tronqué") << ("{\\rtf1 a{\\pict\\pngblip " + hex.left(hex.size() / 2 + 1) + "}b}");
    QTest::newRow("pas du png") << QByteArray("{\\rtf1 a{\\pict\\pngblip 0102030405}b}");
    // Metafile pictures are not decoded, even when the bytes are a valid PNG.
    QTest::newRow("métafichier non lu") << ("{\\rtf1 a{\\pict\\wmetafile8 " + hex + "}b}");
    QTest::newRow("image dans une image") << ("{\\rtf1 a{\\pict\\pngblip{\\pict\\pngblip " + hex + "}0102}b}");
    // The input ends inside the picture, with no closing braces at all.
    QTest::newRow("image jamais fermée") << QByteArray("{\\rtf1 a{\\pict\\pngblip 89504e");
}

void TestLecteurRtf::imageIlliseible()
{
    QFETCH(QByteArray, rtf);
    std::unique_ptr<QTextDocument> d(lire(rtf));
    // An unreadable picture leaves no placeholder, and the text before it survives.
    QVERIFY(!d->toPlainText().contains(QChar::ObjectReplacementCharacter));
    QVERIFY(d->toPlainText().startsWith('a'));
}

void TestLecteurRtf::pasUnRtf_data()
{
    QTest::addColumn<QByteArray>("donnees");
    QTest::newRow("vide") << QByteArray();
    QTest::newRow("texte") << QByteArray("Un marin rêve");
    QTest::newRow("accolade seule") << QByteArray("{");
    QTest::newRow("autre format") << QByteArray("{\\rtx1 a}");
    QTest::newRow("fermante d'abord") << QByteArray("}{\\rtf1 a}");
}

void TestLecteurRtf::pasUnRtf()
{
    QFETCH(QByteArray, donnees);
    QTextDocument d;
    // The old content must be gone even though the read fails.
    d.setPlainText(QStringLiteral("ancien contenu"));
    // Each row is rejected: empty input, plain text, a lone brace, another header word, or a
    // closing brace first.
    QVERIFY(!LecteurRtf().lire(donnees, d));
    QVERIFY(d.isEmpty());
}

void TestLecteurRtf::documentsCasses()
{
    struct Cas
    {
        const char *nom;
        QByteArray rtf;
        QStringList attendu;
    };
    const QList<Cas> cas{
        {"accolades jamais fermées", "{\\rtf1 a{\\b b{\\i c", {"abc"}},
        {"fermantes en trop", "{\\rtf1 a}}}}}", {"a"}},
        {"hex tronqué en fin", "{\\rtf1 a\\'4", {"a4"}},
        {"hex invalide", "{\\rtf1 a\\'zzb}", {"azzb"}},
        {"barre oblique finale", "{\\rtf1 a\\", {"a"}},
        {"nombres immenses", "{\\rtf1{\\uc99999999999999 \\u99999999999 xyz}a\\u-99999999999?b}", {"ab"}},
        {"bin plus long que le reste", "{\\rtf1 a\\bin999999 xyz}", {"a"}},
        {"mot de contrôle interminable", "{\\rtf1 \\" + QByteArray(100000, 'x') + " a}", {"a"}},
        {"profondeur immense", "{\\rtf1 a" + QByteArray(100000, '{') + "b" + QByteArray(100000, '}') + "c}", {"ac"}},
        {"table des polices sans fin", "{\\rtf1{\\fonttbl{\\f0 Verdana", {""}},
        {"nom de police sans point-virgule", "{\\rtf1{\\fonttbl{\\f0 Verdana}}a}", {"a"}},
    };
    for (const Cas &c : cas) {
        std::unique_ptr<QTextDocument> d(lire(c.rtf));
        // QVERIFY2 names the failing case, since all cases share this one test function.
        QVERIFY2(paragraphes(*d) == c.attendu, c.nom);
    }
}

void TestLecteurRtf::fuzz()
{
    // The carried documents, damaged at random: every read must end, and keep
    // the paragraphs that came before the damage. A fixed seed keeps a
    // failure reproducible.
    const QDir dossier(qEnvironmentVariable("LECON_SOURCE_DIR") + QStringLiteral("/resources/textes_riches"));
    const QStringList noms = dossier.entryList({QStringLiteral("*.rtf")});
    // The test needs the lesson's RTF files, and fails rather than passing on an empty folder.
    QVERIFY(!noms.isEmpty());
    // Silences the reader's warning category, which damaged input would otherwise flood.
    QLoggingCategory::setFilterRules(QStringLiteral("lecon.rtf.warning=false"));
    QRandomGenerator hasard(16);
    // Bytes with meaning in RTF syntax, inserted to break groups, control words, hex escapes and
    // numbers.
    const QByteArray speciaux("{}\\'*;0123456789- ");
    for (const QString &nom : noms) {
        QFile f(dossier.filePath(nom));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray original = f.readAll();
        // 200 damaged copies of each file, with one to eight damages each.
        for (int essai = 0; essai < 200; ++essai) {
            QByteArray abime = original;
            // Nothing before the first damaged byte changes.
            qsizetype intact = abime.size();
            const int retouches = 1 + hasard.bounded(8);
            for (int r = 0; r < retouches && !abime.isEmpty(); ++r) {
                const int pos = hasard.bounded(int(abime.size()));
                // Every kind of damage leaves the bytes before pos as they were, so the lowest pos
                // over all damages bounds the unchanged prefix.
                intact = std::min<qsizetype>(intact, pos);
                // Five kinds of damage: overwrite a byte with any value, insert a syntax byte,
                // delete up to 15 bytes, cut the rest off, or insert a copy of up to 63 bytes
                // taken from elsewhere in the data.
                switch (hasard.bounded(5)) {
                case 0:
                    abime[pos] = char(hasard.bounded(256));
                    break;
                case 1:
                    abime.insert(pos, speciaux.at(hasard.bounded(int(speciaux.size()))));
                    break;
                case 2:
                    abime.remove(pos, hasard.bounded(16));
                    break;
                case 3:
                    abime.truncate(pos);
                    break;
                default:
                    abime.insert(pos, abime.mid(hasard.bounded(int(abime.size())), hasard.bounded(64)));
                    break;
                }
            }
            QTextDocument d;
            LecteurRtf().lire(abime, d);
            // The paragraphs ended before the damage are read as in the
            // undamaged document: a fault further on never loses them.
            // The last \\par whose delimiter, too, lies before the damage.
            qsizetype fin = intact - 4;
            // Searches backwards from just before intact − 4 for a "\par" lying wholly before the
            // damage. A match is refused if its delimiter at fin + 4 is at or past intact, or is a
            // letter or digit as in \pard. For example, with intact = 100 and "\par" at 90, 90 + 5
            // = 95 ≤ 100, and a space at 94 accepts it.
            do
                fin = fin > 0 ? original.lastIndexOf("\\par", fin - 1) : -1;
            while (fin > 0 && (fin + 5 > intact || std::isalnum(static_cast<unsigned char>(original.at(fin + 4)))));
            const QStringList lus = paragraphes(d);
            if (fin > 0) {
                // The original up to and including that "\par", closed with "}", gives the
                // finished paragraphs plus the empty one the last \par opens.
                std::unique_ptr<QTextDocument> avant(lire(original.left(fin + 4) + '}'));
                QStringList entiers = paragraphes(*avant);
                entiers.removeLast(); // the one the cut opened
                // The damaged read must begin with exactly those paragraphs; later ones may
                // differ.
                QVERIFY2(lus.mid(0, entiers.size()) == entiers,
                         qPrintable(nom + QStringLiteral(" damaged at %1").arg(intact)));
            }
            // Even a badly damaged file must leave at least one paragraph.
            QVERIFY(!lus.isEmpty());
        }
    }
}

QTEST_MAIN(TestLecteurRtf)
#include "tst_lecteurrtf.moc"
