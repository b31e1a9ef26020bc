#include "BoiteErreur.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace {
ObservateurErreurs &observateur()
{
    static ObservateurErreurs o;
    return o;
}

// The box adds a full stop when the message's last character sorts after ".".
QString avecPoint(const QString &message)
{
    if (!message.isEmpty() && message.back() > QChar(u'.'))
        return message + u'.';
    return message;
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
    const QString texte = avecPoint(message);
    if (observateur()) {
        observateur()(texte);
        return;
    }
    QMessageBox boite(QMessageBox::Critical, titreApplication(), texte, QMessageBox::Ok);
    boite.exec();
}
