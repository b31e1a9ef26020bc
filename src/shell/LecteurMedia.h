#pragma once

#include <QString>
#include <memory>

#include "shell/Son.h"

// The program's sound: Qt's media player, in a module of its own loaded on the
// first sound. Qt Multimedia and the system's sound libraries take tens of
// milliseconds to load, and the first page needs none of them.
class LecteurMedia : public Son
{
public:
    // The module is looked for in `dossierModule`, the program's folder by default.
    explicit LecteurMedia(QString dossierModule = {});
    ~LecteurMedia() override;

    void jouer(const QString &chemin) override;
    void arreter() override;

private:
    Son *lecteur();

    QString m_dossierModule;
    std::unique_ptr<Son> m_lecteur;
    bool m_echec = false;
};
