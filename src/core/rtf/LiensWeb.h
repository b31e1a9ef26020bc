#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// Web addresses recognised in running text, as a rich-text view with link
// detection shows them: an address begins with "http://", "https://",
// "mailto:" or "www." and runs to the next blank; punctuation that ends the
// sentence around it is not part of it.
namespace LiensWeb {

struct Lien
{
    qsizetype debut = 0;
    qsizetype longueur = 0;
    QUrl adresse; // "www." addresses are opened as http
    bool operator==(const Lien &) const = default;
};

QList<Lien> reperer(const QString &texte);

// Only web pages and mail addresses are handed to the desktop: never a local
// file or another program's scheme, whatever a text might hold.
bool ouvrable(const QUrl &adresse);

} // namespace LiensWeb
