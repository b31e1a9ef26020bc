/*
 * Holds numbered screen cursors and builds cursors from the program's PNG resources. Each cursor's
 * hot spot comes from a fixed table of names.
 */
#include "shell/Curseurs.h"

#include <QHash>
#include <QPixmap>
#include <array>

#include "core/Images.h"

namespace {
QHash<int, QCursor> &registre()
{
    static QHash<int, QCursor> r;
    return r;
}

struct PointChaud
{
    const char *nom;
    int x;
    int y;
};

// Hot spots of the cursors carried by the program.
constexpr std::array<PointChaud, 8> pointsChauds{{
    {"STYL", 2, 29},
    {"GOM", 15, 15},
    {"SURL", 15, 15},
    {"SURLIGNET1", 15, 15},
    {"SURLIGNET2", 15, 15},
    {"SURLIGNET3", 15, 15},
    {"SURLIGNET4", 15, 15},
    {"SURLIGNET5", 15, 15},
}};
} // namespace

void enregistrerCurseur(int numero, const QCursor &curseur)
{
    registre().insert(numero, curseur);
}

QCursor curseurEcran(int numero)
{
    // Registering a number again replaces its cursor, because QHash::insert overwrites.
    return registre().value(numero, QCursor(Qt::ArrowCursor));
}

namespace {
QString cheminCurseur(const QString &nom)
{
    return QStringLiteral(":/curseurs/%1.png").arg(nom);
}
} // namespace

void planifierCurseurs()
{
    // Schedules only the table's names; any other cursor is decoded when it is loaded.
    for (const auto &p : pointsChauds)
        planifierPixmapPng(cheminCurseur(QLatin1String(p.nom)));
}

QCursor chargerCurseur(const QString &nom)
{
    // A name missing from the table keeps (15,15); STYL is the only entry with its own point,
    // (2,29).
    QPoint chaud(15, 15);
    for (const auto &p : pointsChauds)
        if (nom == QLatin1String(p.nom))
            chaud = QPoint(p.x, p.y);
    const QPixmap image = pixmapPng(cheminCurseur(nom));
    // A picture that cannot be loaded gives the arrow instead of an empty cursor.
    if (image.isNull())
        return QCursor(Qt::ArrowCursor);
    return QCursor(image, chaud.x(), chaud.y());
}

void oublierCurseurs()
{
    registre().clear();
}
