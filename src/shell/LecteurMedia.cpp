#include "shell/LecteurMedia.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

Q_LOGGING_CATEGORY(lcSon, "lecon.son")

LecteurMedia::LecteurMedia(QObject *parent) : QObject(parent) {}

LecteurMedia::~LecteurMedia() = default;

void LecteurMedia::creerLecteur()
{
    if (m_lecteur)
        return;
    if (QMediaDevices::audioOutputs().isEmpty())
        qCWarning(lcSon) << "no audio output: sounds will not be heard";
    m_lecteur = new QMediaPlayer(this);
    m_sortie = new QAudioOutput(m_lecteur);
    m_lecteur->setAudioOutput(m_sortie);
    // Errors of the media layer are not the pupil's concern: log them only.
    connect(m_lecteur, &QMediaPlayer::errorOccurred, this,
            [](QMediaPlayer::Error, const QString &texte) { qCInfo(lcSon) << texte; });
}

void LecteurMedia::jouer(const QString &chemin)
{
    creerLecteur();
    // The player ignores a source that is already set, and play() while playing:
    // stop and reset the source so the same file starts again from its beginning.
    m_lecteur->stop();
    m_lecteur->setSource(QUrl());
    m_lecteur->setSource(QUrl::fromLocalFile(chemin));
    m_lecteur->play();
}

void LecteurMedia::arreter()
{
    if (!m_lecteur)
        return;
    if (m_lecteur->playbackState() != QMediaPlayer::StoppedState)
        m_lecteur->stop();
}
