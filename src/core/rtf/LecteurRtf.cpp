/*
 * Reads an RTF byte stream into a QTextDocument. LexiqueRtf cuts the stream into tokens, and
 * Interprete walks them with a stack of group states: a copy of the top state is pushed at each
 * opening brace and popped at each closing one. The current destination routes bytes to the text,
 * the font table or a picture buffer. Text is buffered while its character format stays the same
 * and is inserted in runs at one QTextCursor. Each \par applies the formats in force at that mark
 * to the current block and then opens a new block. A picture is gathered as hex and inserted when
 * its group closes, or at the end of the stream.
 */
#include "core/rtf/LecteurRtf.h"

#include "core/rtf/EtatRtf.h"
#include "core/Fichiers.h"
#include "core/Images.h"
#include "core/rtf/LexiqueRtf.h"

#include <QHash>
#include <QImage>
#include <QLoggingCategory>
#include <QSet>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <cctype>
#include <optional>
#include <vector>

Q_LOGGING_CATEGORY(lcRtf, "lecon.rtf")

namespace {

using EtatRtf::Caractere;
using EtatRtf::Paragraphe;
using Genre = LexiqueRtf::Genre;
using Jeton = LexiqueRtf::Jeton;

enum class Destination { Texte, Ignoree, TablePolices, Image };

// One entry per open group. Because it is copied on each opening brace, a group inherits its
// parent's formatting and destination, and closing the group restores them.
struct Etat
{
    Caractere caractere;
    Paragraphe paragraphe;
    int octetsParUnicode = 1; // \uc
    Destination destination = Destination::Texte;
};

struct Image
{
    bool png = false;
    int largeur = 0; // \picwgoal, \pichgoal in twips
    int hauteur = 0;
    QByteArray hex;
    // Stack size at the moment \pict was read. When the stack is back at this size and a brace
    // closes, the picture is complete.
    size_t profondeur = 0; // the group that holds \pict
};

// Counts hex digits, so the decoded picture holds at most half this many bytes.
constexpr qsizetype k_imageMax = 32 * 1024 * 1024; // hex digits
constexpr int k_policesMax = 1000;

// Destinations that hold no text to show.
const QSet<QByteArray> &destinationsIgnorees()
{
    static const QSet<QByteArray> noms{
        "colortbl", "stylesheet", "info",      "header",     "headerl",     "headerr",  "headerf",
        "footer",   "footerl",    "footerr",   "footerf",    "footnote",    "annotation", "object",
        "fldinst",  "listtable",  "listoverridetable",       "revtbl",      "rsidtbl",  "generator",
        "xmlnstbl", "themedata",  "colorschememapping",      "latentstyles", "datastore", "nonshppict",
        "ftnsep",   "ftnsepc",    "ftncn",     "aftnsep",    "aftnsepc",    "aftncn",   "pntxta",
        "pntxtb",   "picprop",   "mmathPr",    "userprops", "docvar",     "template",    "bkmkstart", "bkmkend"};
    return noms;
}

// Destinations marked \* that are read all the same: the picture wrapper.
const QSet<QByteArray> &destinationsEtoileeLues()
{
    static const QSet<QByteArray> noms{"shppict"};
    return noms;
}

class Interprete
{
public:
    // This state belongs to the root group, whose opening brace the caller has already removed.
    explicit Interprete(QTextDocument &document)
        : m_document(document)
        , m_curseur(&document)
    {
        m_pile.push_back(Etat{});
    }

    void lire(const QByteArray &source)
    {
        LexiqueRtf lexique(source);
        // The opening brace was checked by the caller; it is the root group.
        for (Jeton j = lexique.suivant(); j.genre != Genre::Fin && !m_fini; j = lexique.suivant())
            traiter(j);
        terminer();
    }

private:
    Etat &etat() { return m_pile.back(); }

    void traiter(const Jeton &j)
    {
        // The group-start and star flags are captured and cleared before anything else. They
        // therefore apply only to the very next token: \* counts only right after a brace, and it
        // marks only the word that follows it.
        const bool debutGroupe = m_debutGroupe;
        const bool etoile = m_etoile;
        m_debutGroupe = false;
        m_etoile = false;

        // Over the depth limit, braces are only counted and every other token is dropped. The
        // closing brace that brings the count back to 0 matches the brace that was refused, which
        // was never pushed.
        if (m_exces > 0) {
            if (j.genre == Genre::Ouvrante)
                ++m_exces;
            else if (j.genre == Genre::Fermante)
                --m_exces;
            return;
        }
        switch (j.genre) {
        case Genre::Ouvrante:
            ouvrir();
            return;
        case Genre::Fermante:
            fermer();
            return;
        case Genre::Fin:
            return;
        default:
            break;
        }
        // Braces inside an ignored group are still handled above, so the stack stays balanced
        // while the content is dropped.
        if (etat().destination == Destination::Ignoree)
            return;
        if (m_aSauter > 0) {
            // The characters that stand in for a \u character in older readers.
            if (j.genre == Genre::Octet || j.genre == Genre::Binaire || j.genre == Genre::Mot || j.genre == Genre::Symbole) {
                --m_aSauter;
                return;
            }
        }
        switch (j.genre) {
        case Genre::Symbole:
            symbole(j.nom.at(0), debutGroupe);
            return;
        case Genre::Mot:
            mot(j, etoile);
            return;
        case Genre::Octet:
            octet(j.octet);
            return;
        case Genre::Binaire:
            // Binary picture data goes through the same hex buffer as written hex, so both are
            // decoded the same way.
            if (etat().destination == Destination::Image && m_image)
                m_image->hex += j.donnees.toHex();
            return;
        default:
            return;
        }
    }

    void ouvrir()
    {
        // For example, with the limit at 200, the 200th nested opening brace is refused and
        // skipping begins.
        if (static_cast<int>(m_pile.size()) >= LecteurRtf::k_profondeurMax) {
            m_exces = 1;
            return;
        }
        m_pile.push_back(m_pile.back());
        m_debutGroupe = true;
        m_aSauter = 0;
    }

    void fermer()
    {
        m_aSauter = 0;
        // Only the root state remains, so this brace closes the root group.
        if (m_pile.size() == 1) {
            // The root group ends the document; what follows is not read.
            m_fini = true;
            return;
        }
        // Covers a font entry that closes without a ';'. After a ';' the name is already cleared,
        // so the call stores nothing.
        if (etat().destination == Destination::TablePolices)
            enregistrerPolice();
        // Runs before the pop, while the stack size still equals the depth recorded by \pict.
        if (m_image && m_image->profondeur == m_pile.size())
            insererImage();
        m_pile.pop_back();
    }

    void symbole(char c, bool debutGroupe)
    {
        switch (c) {
        case '*':
            // Outside a group start, \* is ignored.
            m_etoile = debutGroupe;
            return;
        case '~':
            texte(QChar(0x00A0));
            return;
        case '_':
            texte(QChar(0x2011));
            return;
        default:
            return; // \- (optional hyphen) and the rest show nothing
        }
    }

    void mot(const Jeton &j, bool etoile)
    {
        // A starred destination this reader does not know is skipped whole. The picture wrapper
        // passes through here and falls through to motTexte, which changes nothing, so its inner
        // \pict is still read.
        if (etoile && !destinationsEtoileeLues().contains(j.nom)) {
            etat().destination = Destination::Ignoree;
            return;
        }
        if (destinationsIgnorees().contains(j.nom)) {
            etat().destination = Destination::Ignoree;
            return;
        }
        if (j.nom == "fonttbl") {
            etat().destination = Destination::TablePolices;
            return;
        }
        // Inside the font table, only \f matters: it chooses the index under which the next name
        // is stored.
        if (etat().destination == Destination::TablePolices) {
            if (j.nom == "f")
                m_policeEnCours = j.parametre;
            return;
        }
        if (j.nom == "pict") {
            // A picture inside a picture is not one: skip it whole.
            if (m_image) {
                etat().destination = Destination::Ignoree;
                return;
            }
            etat().destination = Destination::Image;
            m_image = Image{};
            // Each picture group read while a picture is pending is skipped by the nesting check
            // above, so at most one picture is gathered at a time.
            m_image->profondeur = m_pile.size();
            return;
        }
        if (etat().destination == Destination::Image) {
            if (m_image)
                motImage(j);
            return;
        }
        motTexte(j);
    }

    void motImage(const Jeton &j)
    {
        if (j.nom == "pngblip")
            m_image->png = true;
        else if (j.nom == "picwgoal")
            m_image->largeur = qBound(0, j.parametre, 0x7FFF);
        else if (j.nom == "pichgoal")
            m_image->hauteur = qBound(0, j.parametre, 0x7FFF);
    }

    void motTexte(const Jeton &j)
    {
        // Formatting words are tried first. The rest of this method handles only words that
        // produce text or change the reader's own settings.
        if (EtatRtf::appliquer(etat().caractere, etat().paragraphe, j.nom, j.aParametre, j.parametre,
                               m_policeParDefaut))
            return;
        const int n = j.parametre;
        const QByteArray &m = j.nom;
        if (m == "par")
            finirParagraphe();
        else if (m == "line")
            texte(QString(QChar(QChar::LineSeparator)));
        else if (m == "tab")
            texte(QStringLiteral("\t"));
        else if (m == "u")
            unicode(n);
        else if (m == "uc")
            etat().octetsParUnicode = qBound(0, n, 8);
        else if (m == "deff")
            m_policeParDefaut = n;
        else if (m == "deftab" && n > 0)
            tabulationParDefaut(n);
        else if (m == "lquote")
            texte(QChar(0x2018));
        else if (m == "rquote")
            texte(QChar(0x2019));
        else if (m == "ldblquote")
            texte(QChar(0x201C));
        else if (m == "rdblquote")
            texte(QChar(0x201D));
        else if (m == "endash")
            texte(QChar(0x2013));
        else if (m == "emdash")
            texte(QChar(0x2014));
        else if (m == "bullet")
            texte(QChar(0x2022));
        // Any other word changes nothing that this reader shows.
    }

    void unicode(int n)
    {
        // \u takes a signed 16-bit number: negative values stand above 32767.
        const int code = n < 0 ? n + 65536 : n;
        if (code > 0 && code <= 0xFFFF)
            texte(QChar(static_cast<char16_t>(code)));
        m_aSauter = etat().octetsParUnicode;
    }

    void octet(unsigned char o)
    {
        switch (etat().destination) {
        case Destination::TablePolices:
            // A ';' ends a font name. Names are cut at 256 bytes.
            if (o == ';')
                enregistrerPolice();
            else if (m_nomPolice.size() < 256)
                m_nomPolice.append(static_cast<char>(o));
            return;
        case Destination::Image:
            // Only hex digits are kept, so blanks inside the picture's hex are dropped. Digits
            // beyond the cap are dropped too.
            if (m_image && m_image->hex.size() < k_imageMax && std::isxdigit(o))
                m_image->hex.append(static_cast<char>(o));
            return;
        case Destination::Texte:
            // Control bytes other than tab are dropped. Every other byte is decoded from code page
            // 1252 on its own.
            if (o == '\t')
                texte(QStringLiteral("\t"));
            else if (o >= 0x20)
                texte(decoderWindows1252(QByteArray(1, static_cast<char>(o))));
            return;
        case Destination::Ignoree:
            return;
        }
    }

    void enregistrerPolice()
    {
        const QString nom = decoderWindows1252(m_nomPolice).trimmed();
        m_nomPolice.clear();
        // A name read before any \f index, or a blank name, is discarded.
        if (m_policeEnCours < 0 || nom.isEmpty())
            return;
        // Once the table holds 1000 fonts, only names for indices already present can be replaced.
        if (m_polices.size() < k_policesMax || m_polices.contains(m_policeEnCours))
            m_polices.insert(m_policeEnCours, nom);
        m_policeEnCours = -1;
    }

    QString famille(const Caractere &c) const
    {
        // With no font set, the \deff index is used. An unknown index gives an empty family, and
        // formatCaractere then sets none.
        const int index = c.police >= 0 ? c.police : m_policeParDefaut;
        return m_polices.value(index);
    }

    void texte(const QString &s)
    {
        if (etat().destination != Destination::Texte)
            return;
        // A change of character format flushes the run already buffered, so each run is inserted
        // with a single format.
        if (!m_enAttente.isEmpty() && !(m_formatEnAttente == etat().caractere))
            vider();
        m_formatEnAttente = etat().caractere;
        m_enAttente += s;
    }

    void vider()
    {
        if (m_enAttente.isEmpty())
            return;
        // The format is taken from the buffered run, not from the current state, which may already
        // differ.
        m_curseur.insertText(m_enAttente, EtatRtf::formatCaractere(m_formatEnAttente, famille(m_formatEnAttente)));
        m_enAttente.clear();
    }

    // The paragraph takes the formats in force at its mark; its mark's
    // character format sizes the paragraph when it is empty.
    void formaterParagraphe()
    {
        // Flushing first puts pending text into the current block before its format is set.
        vider();
        m_curseur.setBlockFormat(EtatRtf::formatParagraphe(etat().paragraphe));
        m_curseur.setBlockCharFormat(EtatRtf::formatCaractere(etat().caractere, famille(etat().caractere)));
    }

    void finirParagraphe()
    {
        formaterParagraphe();
        m_curseur.insertBlock();
    }

    void insererImage()
    {
        Image image = *m_image;
        // Reset before the PNG check, so a non-PNG picture still ends the pending picture and a
        // later \pict can be read.
        m_image.reset();
        if (!image.png)
            return; // only PNG pictures are carried
        const QImage png = lirePng(QByteArray::fromHex(image.hex));
        if (png.isNull()) {
            qCWarning(lcRtf) << "unreadable picture left out";
            return;
        }
        vider();
        // The counter makes each resource name unique within the document: rtf-image:1,
        // rtf-image:2, and so on.
        const QString nom = QStringLiteral("rtf-image:%1").arg(++m_images);
        m_document.addResource(QTextDocument::ImageResource, QUrl(nom), png);
        QTextImageFormat format;
        format.setName(nom);
        // A goal in twips takes precedence: \picwgoal1440 gives 96 px. Without a goal, the PNG's
        // own pixel size is used.
        format.setWidth(image.largeur > 0 ? EtatRtf::pixels(image.largeur) : png.width());
        format.setHeight(image.hauteur > 0 ? EtatRtf::pixels(image.hauteur) : png.height());
        m_curseur.insertImage(format);
    }

    void tabulationParDefaut(int twips)
    {
        QTextOption option = m_document.defaultTextOption();
        // Bounded to the range 15 to 14400 twips, that is 1 to 960 px.
        option.setTabStopDistance(EtatRtf::pixels(qBound(15, twips, EtatRtf::k_retraitMax)));
        m_document.setDefaultTextOption(option);
    }

    void terminer()
    {
        // A stream that ends inside a picture group still yields its picture.
        if (m_image)
            insererImage();
        // The last paragraph has no \par, so it is formatted here but no new block is opened.
        formaterParagraphe();
    }

    QTextDocument &m_document;
    QTextCursor m_curseur;
    std::vector<Etat> m_pile;
    int m_exces = 0;        // depth of the groups skipped beyond the limit
    bool m_debutGroupe = false;
    bool m_etoile = false;
    bool m_fini = false;
    int m_aSauter = 0;
    QHash<int, QString> m_polices;
    int m_policeParDefaut = 0;
    int m_policeEnCours = -1;
    QByteArray m_nomPolice;
    std::optional<Image> m_image;
    int m_images = 0;
    QString m_enAttente;
    Caractere m_formatEnAttente;
};

} // namespace

bool LecteurRtf::lire(const QByteArray &rtf, QTextDocument &document) const
{
    // Cleared first, so a rejected stream leaves the document empty.
    document.clear();
    const QByteArray debut = rtf.trimmed().left(5);
    if (debut != "{\\rtf") {
        qCWarning(lcRtf) << "not an RTF document";
        return false;
    }
    Interprete interprete(document);
    // Bytes start after the first '{'. That brace is the root group's, so the root group's closing
    // brace is handled as the end of the document.
    interprete.lire(rtf.mid(rtf.indexOf('{') + 1));
    return true;
}
