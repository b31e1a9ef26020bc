/*
 * Keeps two process-wide tables keyed by class name: the windows, and the help page for each
 * opener. Because the entries are QPointer, a destroyed window reads back as nullptr, and so does
 * an unknown key. `oublier` empties both tables.
 */
#include "shell/Registre.h"

#include <QHash>
#include <QPointer>

#include "shell/Fenetre.h"

namespace {
QHash<QString, QPointer<Fenetre>> &fenetres()
{
    // A function-local static, built on first use.
    static QHash<QString, QPointer<Fenetre>> f;
    return f;
}

QHash<QString, QPointer<Fenetre>> &aides()
{
    static QHash<QString, QPointer<Fenetre>> a;
    return a;
}
} // namespace

void Registre::enregistrer(const QString &classe, Fenetre *fenetre)
{
    // Registering a class name a second time replaces the earlier window.
    fenetres().insert(classe, fenetre);
}

Fenetre *Registre::fenetre(const QString &classe)
{
    return fenetres().value(classe);
}

void Registre::enregistrerAide(const QString &classeOuvrante, Fenetre *aide)
{
    aides().insert(classeOuvrante, aide);
}

Fenetre *Registre::aide(const QString &classeOuvrante)
{
    return aides().value(classeOuvrante);
}

void Registre::oublier()
{
    fenetres().clear();
    aides().clear();
}
