/*
 * Reads a window's layout from the JSON resource `:/layouts/<classe>.json` and works out where a
 * named control sits inside `PanelPage`. It gets there by adding up the offsets of the control's
 * parents, one parent at a time.
 */
#pragma once

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>

// A window's layout as the tests read it, apart from the program's reader.
inline QJsonArray controlesDe(const QString &classe)
{
    QFile f(QStringLiteral(":/layouts/%1.json").arg(classe));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // A missing `controles` key gives an empty array, the same result as a missing resource.
    return QJsonDocument::fromJson(f.readAll())[QLatin1String("controles")].toArray();
}

// The control's rectangle inside `PanelPage` (or the dialog), from a layout.
inline QRect rectangleDans(const QJsonArray &controles, const QString &nom)
{
    // If two entries share a name, `insert` keeps the later one.
    QHash<QString, QJsonObject> parNom;
    for (const QJsonValue &v : controles)
        parNom.insert(v[QLatin1String("nom")].toString(), v.toObject());
    if (!parNom.contains(nom))
        return {};
    QRect r;
    QString courant = nom;
    bool premier = true;
    // The walk also stops at a parent absent from the layout, such as an empty `parent`. The
    // rectangle is then relative to that parent.
    while (parNom.contains(courant) && courant != QLatin1String("PanelPage") && courant != QLatin1String("panelPage")) {
        const QJsonObject c = parNom.value(courant);
        const QJsonArray g = c[QLatin1String("geo")].toArray();
        // A malformed `geo` anywhere in the chain gives an empty rectangle.
        if (g.size() != 4)
            return {};
        // Only the control itself supplies the size. Example: `geo` [10,20,80,24] inside a frame
        // at [100,50,…] whose parent is `PanelPage` gives QRect(110,70,80,24).
        if (premier)
            r = QRect(g[0].toInt(), g[1].toInt(), g[2].toInt(), g[3].toInt());
        else
            r.translate(g[0].toInt(), g[1].toInt());
        premier = false;
        courant = c[QLatin1String("parent")].toString();
    }
    return r;
}
