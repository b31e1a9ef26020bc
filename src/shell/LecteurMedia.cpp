/*
 * Loads the sound module on the first sound, keeps the player it makes and passes play and stop to
 * it; after a failed load, sounds are silently skipped.
 */
#include "shell/LecteurMedia.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QLoggingCategory>

#include "shell/LecteurMediaQt.h"

Q_LOGGING_CATEGORY(lcSon, "lecon.son")

LecteurMedia::LecteurMedia(QString dossierModule) : m_dossierModule(std::move(dossierModule)) {}

LecteurMedia::~LecteurMedia() = default;

Son *LecteurMedia::lecteur()
{
    // Loads at most once: a player already made and a failure already recorded both return at
    // once.
    if (m_lecteur || m_echec)
        return m_lecteur.get();
    const QString dossier = m_dossierModule.isEmpty() ? QCoreApplication::applicationDirPath() : m_dossierModule;
    // Never unloaded: the player lives until the end of the program.
    QLibrary module(QDir(dossier).filePath(QLatin1String(k_moduleSon)));
    // The entry takes no arguments and returns a new player, owned from here by m_lecteur.
    const auto creer = reinterpret_cast<Son *(*)()>(module.resolve(k_entreeModuleSon));
    if (!creer) {
        // Told once; the lesson goes on in silence.
        m_echec = true;
        qCWarning(lcSon) << "no sound player:" << module.errorString();
        return nullptr;
    }
    m_lecteur.reset(creer());
    return m_lecteur.get();
}

void LecteurMedia::jouer(const QString &chemin)
{
    if (Son *son = lecteur())
        son->jouer(chemin);
}

void LecteurMedia::arreter()
{
    // Stopping never loads the module: with no player yet, nothing can be playing.
    if (m_lecteur)
        m_lecteur->arreter();
}
