#include "shell/VueTexteRiche.h"

#include "core/TravailAvance.h"
#include "core/rtf/LecteurRtf.h"
#include "core/rtf/LiensWeb.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QThread>

#include <memory>
#include <optional>

Q_LOGGING_CATEGORY(lcVueTexte, "lecon.vuetexte")

namespace {

// The wait cursor for as long as the desktop takes to start the browser.
class CurseurAttente
{
public:
    CurseurAttente() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CurseurAttente() { QGuiApplication::restoreOverrideCursor(); }
    CurseurAttente(const CurseurAttente &) = delete;
    CurseurAttente &operator=(const CurseurAttente &) = delete;
};

// A file read ahead: its document, already handed to the interface thread.
struct DocumentLu
{
    std::unique_ptr<QTextDocument> document;
    bool lu = false;
};

QString cleAvance(const QString &chemin)
{
    return QStringLiteral("rtf:") + chemin;
}

std::optional<QByteArray> contenu(const QString &chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return std::nullopt;
    return fichier.readAll();
}

} // namespace

VueTexteRiche::VueTexteRiche(QWidget *parent)
    : QTextBrowser(parent)
{
    setFrameShape(QFrame::NoFrame);
    setContextMenuPolicy(Qt::NoContextMenu);
    setReadOnly(true);
    setUndoRedoEnabled(false);
    // Links are opened here, by the desktop, never followed inside the view.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBarreVerticale(true);
    document()->setDocumentMargin(2);
    // Pupils read these texts: letters are drawn one by one, never as
    // ligatures, which a letter spacing other than zero turns off.
    QFont police = document()->defaultFont();
    police.setLetterSpacing(QFont::AbsoluteSpacing, 0.02);
    document()->setDefaultFont(police);
    connect(this, &QTextBrowser::anchorClicked, this, &VueTexteRiche::ouvrirLien);
}

bool VueTexteRiche::chargerRtf(const QByteArray &rtf)
{
    // The documents name Verdana and MS Sans Serif; the program's font
    // substitutions stand the free fonts in for them.
    const bool lu = LecteurRtf().lire(rtf, *document());
    afficherDepuisLeDebut();
    return lu;
}

void VueTexteRiche::afficherDepuisLeDebut()
{
    if (m_detectionLiens)
        marquerLiens();
    // The reader's insertions carried the view's own cursor to the end; a
    // text is first shown from its beginning.
    setTextCursor(QTextCursor(document()));
}

void VueTexteRiche::adopter(const QTextDocument &lu)
{
    // Copied into the view's own document rather than put in its place: a
    // view given a new document lays it all out at once, while its own is
    // laid out when first shown.
    QTextDocument &cible = *document();
    cible.clear();
    for (QTextBlock bloc = lu.begin(); bloc.isValid(); bloc = bloc.next())
        for (auto it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextImageFormat image = it.fragment().charFormat().toImageFormat();
            if (image.isValid())
                cible.addResource(QTextDocument::ImageResource, QUrl(image.name()),
                                  lu.resource(QTextDocument::ImageResource, QUrl(image.name())));
        }
    QTextOption option = cible.defaultTextOption();
    option.setTabStopDistance(lu.defaultTextOption().tabStopDistance());
    cible.setDefaultTextOption(option);
    QTextCursor(&cible).insertFragment(QTextDocumentFragment(&lu));
    // The paragraphs a fragment opens and ends in keep the formats of those
    // they land in: each paragraph takes its own again.
    for (QTextBlock de = lu.begin(), vers = cible.begin(); de.isValid() && vers.isValid();
         de = de.next(), vers = vers.next()) {
        if (vers.blockFormat() == de.blockFormat() && vers.charFormat() == de.charFormat())
            continue;
        QTextCursor paragraphe(vers);
        paragraphe.setBlockFormat(de.blockFormat());
        paragraphe.setBlockCharFormat(de.charFormat());
    }
    afficherDepuisLeDebut();
}

QString VueTexteRiche::documentDe(const QString &classe)
{
    return QStringLiteral(":/textes_riches/") + classe + QStringLiteral(".rtf");
}

void VueTexteRiche::planifierFichier(const QString &chemin)
{
    QThread *interface = QThread::currentThread();
    TravailAvance::planifier(cleAvance(chemin), [chemin, interface]() -> TravailAvance::Resultat {
        const auto rtf = contenu(chemin);
        if (!rtf)
            return {};
        auto lu = std::make_shared<DocumentLu>();
        lu->document = std::make_unique<QTextDocument>();
        lu->lu = LecteurRtf().lire(*rtf, *lu->document);
        lu->document->moveToThread(interface);
        return lu;
    });
}

bool VueTexteRiche::chargerFichier(const QString &chemin)
{
    if (const auto avance = TravailAvance::prendre<DocumentLu>(cleAvance(chemin))) {
        adopter(*avance->document);
        return avance->lu;
    }
    const auto rtf = contenu(chemin);
    if (!rtf) {
        qCWarning(lcVueTexte) << "cannot read" << chemin;
        document()->clear();
        return false;
    }
    return chargerRtf(*rtf);
}

void VueTexteRiche::setBarreVerticale(bool barre)
{
    setVerticalScrollBarPolicy(barre ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

bool VueTexteRiche::barreVerticale() const
{
    return verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

void VueTexteRiche::setDetectionLiens(bool detection)
{
    m_detectionLiens = detection;
    if (detection)
        marquerLiens();
}

bool VueTexteRiche::remplacer(const QString &marque, const QString &texte)
{
    QTextCursor trouve = document()->find(marque);
    if (trouve.isNull())
        return false;
    trouve.insertText(texte);
    setTextCursor(QTextCursor(document()));
    return true;
}

void VueTexteRiche::marquerLiens()
{
    for (QTextBlock bloc = document()->begin(); bloc.isValid(); bloc = bloc.next()) {
        for (const LiensWeb::Lien &lien : LiensWeb::reperer(bloc.text())) {
            QTextCursor curseur(document());
            curseur.setPosition(bloc.position() + lien.debut);
            curseur.setPosition(bloc.position() + lien.debut + lien.longueur, QTextCursor::KeepAnchor);
            QTextCharFormat format;
            format.setAnchor(true);
            format.setAnchorHref(lien.adresse.toString());
            format.setFontUnderline(true);
            format.setForeground(palette().color(QPalette::Link));
            curseur.mergeCharFormat(format);
        }
    }
}

void VueTexteRiche::ouvrirLien(const QUrl &adresse)
{
    if (!m_detectionLiens || !LiensWeb::ouvrable(adresse)) {
        qCWarning(lcVueTexte) << "link not opened" << adresse;
        return;
    }
    {
        const CurseurAttente attente;
        if (!QDesktopServices::openUrl(adresse))
            qCWarning(lcVueTexte) << "the desktop could not open" << adresse;
    }
    emit lienOuvert(adresse);
}
