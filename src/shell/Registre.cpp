#include "shell/Registre.h"

#include <QHash>
#include <QPointer>

#include "shell/Fenetre.h"

namespace {
QHash<QString, QPointer<Fenetre>> &fenetres()
{
    static QHash<QString, QPointer<Fenetre>> f;
    return f;
}
} // namespace

void Registre::enregistrer(const QString &classe, Fenetre *fenetre)
{
    fenetres().insert(classe, fenetre);
}

Fenetre *Registre::fenetre(const QString &classe)
{
    return fenetres().value(classe);
}

void Registre::oublier()
{
    fenetres().clear();
}
