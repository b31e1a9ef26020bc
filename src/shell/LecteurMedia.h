#pragma once

#include <QObject>

#include "shell/Son.h"

class QAudioOutput;
class QMediaPlayer;

// Plays one MP3 file at a time through Qt's media player. The player is made
// on first use: creating it can take a while and start-up must not wait.
class LecteurMedia : public QObject, public Son
{
    Q_OBJECT
public:
    explicit LecteurMedia(QObject *parent = nullptr);
    ~LecteurMedia() override;

    void jouer(const QString &chemin) override;
    void arreter() override;

private:
    void creerLecteur();

    QMediaPlayer *m_lecteur = nullptr;
    QAudioOutput *m_sortie = nullptr;
};
