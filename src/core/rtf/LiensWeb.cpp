/*
 * Finds web and mail addresses in plain text and gives their position, their length and the URL to
 * open. Each regex match is rejected when it is glued to a preceding letter or digit. Trailing
 * punctuation is trimmed, and the match is kept only if its URL is valid and passes ouvrable.
 */
#include "core/rtf/LiensWeb.h"

#include <QRegularExpression>

namespace LiensWeb {

QList<Lien> reperer(const QString &texte)
{
    static const QRegularExpression motif(QStringLiteral(R"((?:https?://|mailto:|www\.)[^\s<>"«»]+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    QList<Lien> liens;
    for (auto it = motif.globalMatch(texte); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // An address glued after a letter ("xhttp://") is not one.
        if (m.capturedStart() > 0 && texte.at(m.capturedStart() - 1).isLetterOrNumber())
            continue;
        QString adresse = m.captured();
        // The sentence's own punctuation after an address is not part of it.
        while (!adresse.isEmpty() && QStringLiteral(".,;:!?)'’").contains(adresse.back()))
            adresse.chop(1);
        if (adresse.compare(QStringLiteral("www."), Qt::CaseInsensitive) == 0)
            continue;
        QUrl url = QUrl::fromUserInput(adresse);
        if (adresse.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
            url = QUrl(QStringLiteral("http://") + adresse);
        if (!url.isValid() || !ouvrable(url))
            continue;
        // The length is that of the trimmed address, so the link never covers the punctuation that
        // follows it.
        liens.append(Lien{m.capturedStart(), adresse.size(), url});
    }
    return liens;
}

bool ouvrable(const QUrl &adresse)
{
    if (!adresse.isValid())
        return false;
    const QString schema = adresse.scheme().toLower();
    // The scheme is compared in lower case. A web address must name a host, and a mailto address
    // must name a recipient.
    if (schema == QLatin1String("http") || schema == QLatin1String("https"))
        return !adresse.host().isEmpty();
    if (schema == QLatin1String("mailto"))
        return !adresse.path().isEmpty();
    return false;
}

} // namespace LiensWeb
