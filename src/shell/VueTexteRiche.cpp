#include "shell/VueTexteRiche.h"

#include "core/rtf/LecteurRtf.h"
#include "core/rtf/LiensWeb.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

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
    if (m_detectionLiens)
        marquerLiens();
    // The reader's insertions carried the view's own cursor to the end; a
    // text is first shown from its beginning.
    setTextCursor(QTextCursor(document()));
    return lu;
}

bool VueTexteRiche::chargerFichier(const QString &chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) {
        qCWarning(lcVueTexte) << "cannot read" << chemin;
        document()->clear();
        return false;
    }
    return chargerRtf(fichier.readAll());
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
