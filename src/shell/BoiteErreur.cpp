#include "shell/BoiteErreur.h"

#include <QApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMessageBox>

#include "shell/Fenetre.h"
#include "shell/ProprietesFenetre.h"

Q_LOGGING_CATEGORY(lcBoiteErreur, "lecon.erreurs")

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
    // Also in the log, for whoever looks after the classroom's machines.
    qCWarning(lcBoiteErreur).noquote() << "error box:" << texte;
    QMessageBox boite(QMessageBox::Critical, titreApplication(), texte, QMessageBox::Ok);
    // The message may quote a line of "param.ini" or a file name: shown as
    // written, never read as markup.
    boite.setTextFormat(Qt::PlainText);
    // As the platform's error box: moved or closed, nothing more, over the
    // page in front. Told to the window manager before it is shown.
    const QList<Fenetre *> pile = Fenetre::pileModale();
    boite.winId();
    decrireDialogue(&boite, BoutonsDeTitre::FermerEtMenu,
                    pile.isEmpty() ? QApplication::activeWindow() : pile.last());
    boite.exec();
}
