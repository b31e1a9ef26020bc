// The media player itself, built as a module of its own (liblecon_son) beside
// the program and loaded by LecteurMedia on the first sound: Qt Multimedia and
// the system's sound libraries stay out of the start.
#include <QAudioDevice>
#include <QAudioOutput>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include "shell/LecteurMediaQt.h"

Q_LOGGING_CATEGORY(lcSonQt, "lecon.son")

namespace {

// Plays one MP3 file at a time through Qt's media player.
class LecteurMediaQt : public Son
{
public:
    LecteurMediaQt()
    {
        if (QMediaDevices::audioOutputs().isEmpty())
            qCWarning(lcSonQt) << "no audio output: sounds will not be heard";
        m_lecteur.setAudioOutput(&m_sortie);
        // Errors of the media layer are not the pupil's concern: log them only.
        QObject::connect(&m_lecteur, &QMediaPlayer::errorOccurred, &m_lecteur,
                         [](QMediaPlayer::Error, const QString &texte) { qCInfo(lcSonQt) << texte; });
    }

    void jouer(const QString &chemin) override
    {
        // The player ignores a source that is already set, and play() while
        // playing: stop and reset the source so the same file starts again
        // from its beginning.
        m_lecteur.stop();
        m_lecteur.setSource(QUrl());
        m_lecteur.setSource(QUrl::fromLocalFile(chemin));
        m_lecteur.play();
    }

    void arreter() override
    {
        if (m_lecteur.playbackState() != QMediaPlayer::StoppedState)
            m_lecteur.stop();
    }

private:
    // Declared first: the player is destroyed before its output.
    QAudioOutput m_sortie;
    QMediaPlayer m_lecteur;
};

} // namespace

extern "C" Q_DECL_EXPORT Son *lecon_creer_son()
{
    return new LecteurMediaQt;
}
