#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "shell/Son.h"

class Fenetre;
class Services;

// What the program asked of its sound channel.
struct JournalSon
{
    QStringList joues;
    int arrets = 0;
};

// The sound channel of the tests: it records what is asked of it.
class SonEnregistre : public Son
{
public:
    explicit SonEnregistre(std::shared_ptr<JournalSon> journal);
    void jouer(const QString &chemin) override;
    void arreter() override;

private:
    std::shared_ptr<JournalSon> m_journal;
};

// The whole program built in a temporary program directory: the lesson's data
// (or fixture files), a recording sound channel, recorded error boxes, and a
// watchdog that closes stray modal windows so a failing test cannot hang.
class ProgrammeTest
{
public:
    enum class Donnees { Lecon, Aucune };
    explicit ProgrammeTest(Donnees donnees = Donnees::Lecon);
    ~ProgrammeTest();

    QString repertoire() const;
    // A data file under "textes/", given as its Windows-1252 bytes.
    void ecrireTexte(const QString &nom, const QByteArray &octets);
    void supprimerTexte(const QString &nom);
    // An (empty) sound file under "sons/".
    void ecrireSon(const QString &nom);
    void ecrireParam(const QByteArray &contenu);

    // The shared values and services the pages are given (sound recorded).
    Services &services() { return *m_services; }

    // Creates every window, as the program does at start.
    void demarrer();

    QStringList erreurs;
    std::shared_ptr<JournalSon> son = std::make_shared<JournalSon>();

private:
    QTemporaryDir m_dossier;
    std::unique_ptr<Services> m_services;
    bool m_demarre = false;
};

// Runs `action` inside the next modal show of `fenetre`, once its activation
// step has run (the nested loop is then running).
void pendantAffichage(Fenetre *fenetre, std::function<void()> action);
// Forgets the pending actions.
void oublierAffichages();
// Shows `fenetre` modally; `etapes` runs while it is shown, then it is closed
// if still open. Fails unless it was shown and has left its modal show.
void afficherPendant(Fenetre *fenetre, const std::function<void()> &etapes);
