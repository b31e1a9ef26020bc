#pragma once

#include <QTextBrowser>

class QTextDocument;
class QUrl;

// The read-only rich-text view of the text, guide and recommendation pages:
// borderless, without a context menu of its own, filled once from a carried
// RTF document. With link detection on, web addresses in the text are shown
// as links, and a click on one opens it through the desktop.
class VueTexteRiche : public QTextBrowser
{
    Q_OBJECT
public:
    explicit VueTexteRiche(QWidget *parent = nullptr);

    // Replaces the content with an RTF document; false (and an empty view)
    // when it is not one.
    bool chargerRtf(const QByteArray &rtf);
    // The same from a file or a resource (":/..."); the document read ahead
    // when the file was planned.
    bool chargerFichier(const QString &chemin);
    // Reads the file into a document on another core, for the first view
    // that loads it.
    static void planifierFichier(const QString &chemin);
    // The rich text a page carries, under its class name.
    static QString documentDe(const QString &classe);

    // The vertical scroll bar, shown only while the text is longer than the view.
    void setBarreVerticale(bool barre);
    bool barreVerticale() const;

    void setDetectionLiens(bool detection);
    bool detectionLiens() const { return m_detectionLiens; }

    // Puts texte in place of the first occurrence of marque, in its format.
    bool remplacer(const QString &marque, const QString &texte);

signals:
    // A link was handed to the desktop (tests and logs follow it).
    void lienOuvert(const QUrl &adresse);

private:
    void adopter(const QTextDocument &lu);
    void afficherDepuisLeDebut();
    void marquerLiens();
    void ouvrirLien(const QUrl &adresse);

    bool m_detectionLiens = false;
};
