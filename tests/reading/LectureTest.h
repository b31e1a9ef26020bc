#pragma once

// What the tests of the reading pages share: finding a page, opening it with
// a data file as its openers do, clicking, reading the display.

#include <QApplication>
#include <QLabel>
#include <QtTest>

#include "Outils.h"
#include <functional>
#include <optional>

#include "shell/Services.h"
#include "shell/BoutonImage.h"
#include "app/Fenetres.h"
#include "shell/Minuteur.h"
#include "ProgrammeTest.h"
#include "shell/TFFinExercice.h"
#include "reading/TFLecture.h"
#include "reading/TFLectureAleatoireFlash.h"
#include "reading/TFLectureAleatoireFlashPhrases.h"
#include "reading/TFLectureAleatoireTNI.h"
#include "reading/TFLectureOrdreTNI.h"
#include "reading/TFLecturePhrasesAleatoireTNI.h"
#include "reading/TFLecturePhrasesOrdreTNI.h"
#include "app/TFPagePrincipale.h"

namespace lecture {

inline const QStringList &toutesLesPages()
{
    static const QStringList pages{
        QStringLiteral("TFLectureOrdreTNI"),        QStringLiteral("TFLectureAleatoireTNI"),
        QStringLiteral("TFLecturePhrasesOrdreTNI"), QStringLiteral("TFLecturePhrasesAleatoireTNI"),
        QStringLiteral("TFLectureAleatoireFlash"),  QStringLiteral("TFLectureAleatoireFlashPhrases"),
    };
    return pages;
}

// The page through its global reference, as its openers reach it.
inline TFLecture *page(const QString &classe)
{
    const QHash<QString, TFLecture *> references{
        {QStringLiteral("TFLectureOrdreTNI"), static_cast<TFLecture *>(FLectureOrdreTNI)},
        {QStringLiteral("TFLectureAleatoireTNI"), static_cast<TFLecture *>(FLectureAleatoireTNI)},
        {QStringLiteral("TFLecturePhrasesOrdreTNI"), static_cast<TFLecture *>(FLecturePhrasesOrdreTNI)},
        {QStringLiteral("TFLecturePhrasesAleatoireTNI"), static_cast<TFLecture *>(FLecturePhrasesAleatoireTNI)},
        {QStringLiteral("TFLectureAleatoireFlash"), static_cast<TFLecture *>(FLectureAleatoireFlash)},
        {QStringLiteral("TFLectureAleatoireFlashPhrases"), static_cast<TFLecture *>(FLectureAleatoireFlashPhrases)},
    };
    TFLecture *p = references.value(classe);
    // The reference must be the page of that class, created at start.
    if (p && p->metaObject()->className() != classe)
        return nullptr;
    return p;
}

// The counter as the pupil reads it: "2 sur 3".
inline QString compteur(QWidget *p)
{
    return texte(p, "labelCompteEnc") + u' ' + texte(p, "Label5") + u' ' + texte(p, "labelMax");
}

inline bool visible(QWidget *p, const char *nom)
{
    QWidget *w = enfant(p, QLatin1String(nom));
    return w && !w->isHidden();
}

inline Minuteur *minuteur(QWidget *p, const char *nom)
{
    return enfant<Minuteur>(p, QLatin1String(nom));
}

// The half-second display of the item pages, without waiting for it.
inline void laisserPasserLeDelai(TFLecture *p)
{
    if (!p->variante().affichageDiffere)
        return;
    Minuteur *t = minuteur(p, "Timer1");
    QVERIFY(t);
    QVERIFY(t->estActif());
    t->declencher();
}

// Opens the page as an opener does: hand-over, title, modal show; `etapes`
// runs while it is shown, then the page is closed if still open.
// `feminins` unset: the flag is not written, as the preparation pages do.
inline void ouvrir(TFLecture *p, const QString &fichier, const std::function<void()> &etapes,
                   std::optional<bool> feminins = false)
{
    p->FichierDonnees = fichier;
    if (feminins)
        p->LibellesFeminins = *feminins;
    FPagePrincipale->services().AfficherTitre(p->labelTitre, QStringLiteral(" essai, lecture "));
    afficherPendant(p, etapes);
}

// Clicks "suivant" on the last item and answers "exercice terminé".
inline void finirLaSerie(TFLecture *p)
{
    bool fin = false;
    pendantAffichage(FFinExercice, [&] {
        fin = true;
        FFinExercice->Close();
    });
    cliquer(p, "btnSuivant");
    QVERIFY2(fin, "the end-of-exercise dialog was not shown");
}

inline QByteArray lignes(std::initializer_list<const char *> items)
{
    QByteArray o;
    for (const char *i : items)
        o += QByteArray(i) + "\r\n";
    return o;
}

} // namespace lecture
