#pragma once

// What the tests of the dictation pages share: the program with its windows,
// opening a page as its opener does, typing, reading the counter.

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>
#include <functional>

#include "Outils.h"
#include "ProgrammeTest.h"
#include "app/TFPagePrincipale.h"
#include "dictation/TFDicteeM.h"
#include "dictation/TFDicteeMAM.h"
#include "dictation/TFDicteeManuscriteMAM.h"
#include "shell/BoiteErreur.h"
#include "shell/Fenetre.h"
#include "shell/Minuteur.h"
#include "shell/TFFinExercice.h"

namespace dictee {

inline bool visible(QWidget *p, const char *nom)
{
    QWidget *w = enfant(p, QLatin1String(nom));
    return w && !w->isHidden();
}

// The special-character buttons shown, in the order of the row.
inline QStringList boutonsSpeciauxVus(QWidget *p)
{
    QStringList vus;
    for (const char *nom : {"btnE1", "btnE2", "btnE4", "btnA1", "btnG1", "btnG2"})
        if (visible(p, nom))
            vus << QLatin1String(nom);
    return vus;
}

inline QPlainTextEdit *memo(QWidget *p)
{
    return enfant<QPlainTextEdit>(p, QStringLiteral("MemoDictee"));
}

// Types as the pupil does, in the text box.
inline void taper(QWidget *p, const QString &saisie)
{
    QPlainTextEdit *m = memo(p);
    QVERIFY(m);
    m->setFocus();
    QTest::keyClicks(m, saisie);
}

inline void effacer(QWidget *p)
{
    memo(p)->selectAll();
    QTest::keyClick(memo(p), Qt::Key_Delete);
}

// The end of the one-second face, without waiting for it.
inline void finDuVisage(TFDicteeClavier *p)
{
    QVERIFY(p->timer()->estActif());
    QCOMPARE(p->timer()->intervalle(), 1000);
    p->timer()->declencher();
}

// Shows `page` modally with its fields written by `confier`; `etapes` runs
// while it is shown, then the page is closed if still open.
template <class P>
void ouvrir(P *page, const std::function<void(P *)> &confier, const std::function<void()> &etapes)
{
    confier(page);
    afficherPendant(page, etapes);
}

// While the returned guard lives, each error box also runs `regarder`, to
// see the page the box shows over.
[[nodiscard]] inline auto regarderSousLaBoite(ProgrammeTest &programme, std::function<void()> regarder)
{
    definirObservateurErreurs([&programme, regarder](const QString &message) {
        programme.erreurs << message;
        regarder();
    });
    return qScopeGuard([&programme] {
        definirObservateurErreurs([&programme](const QString &message) { programme.erreurs << message; });
    });
}

// The face of the last item ends on "exercice terminé", closed as the
// teacher closes it.
inline void finDeLaDictee(TFDicteeClavier *p)
{
    bool fin = false;
    pendantAffichage(FFinExercice, [&] {
        fin = true;
        FFinExercice->Close();
    });
    finDuVisage(p);
    QVERIFY2(fin, "\"exercice terminé\" was not shown");
}

inline void ouvrirClavier(TFDicteeClavier *page, const QString &mots, const QString &texte,
                          const std::function<void()> &etapes)
{
    ouvrir<TFDicteeClavier>(
        page,
        [&](TFDicteeClavier *p) {
            p->FichierDictee = texte;
            p->FichierMots = mots;
        },
        etapes);
}

inline QByteArray lignes(std::initializer_list<const char *> items)
{
    QByteArray o;
    for (const char *i : items)
        o += QByteArray(i) + "\r\n";
    return o;
}

} // namespace dictee
