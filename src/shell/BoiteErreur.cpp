#include "shell/BoiteErreur.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace {
ObservateurErreurs &observateur()
{
    static ObservateurErreurs o;
    return o;
}
} // namespace

QString titreApplication()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

void definirObservateurErreurs(ObservateurErreurs o)
{
    observateur() = std::move(o);
}

void afficherErreur(const QString &message)
{
    const QString texte = messageBoiteErreur(message);
    if (observateur()) {
        observateur()(texte);
        return;
    }
    QMessageBox boite(QMessageBox::Critical, titreApplication(), texte, QMessageBox::Ok);
    boite.exec();
}
