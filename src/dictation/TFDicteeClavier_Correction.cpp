// Checking an answer, the one-second faces and the end of a dictation.

#include "dictation/TFDicteeClavier.h"

#include <QLabel>
#include <QPlainTextEdit>

#include "core/dictation/CaracteresDictee.h"
#include "core/dictation/ReponseDictee.h"
#include "shell/BoutonImage.h"
#include "shell/Compteur.h"
#include "shell/Minuteur.h"
#include "shell/TFFinExercice.h"

void TFDicteeClavier::btnValidationClick()
{
    // After a failed load there is nothing to compare with.
    if (!m_donneesLues)
        return;
    // A second Enter while a face shows is not an answer: on the emptied box
    // it would turn a right answer into a wrong one, and on the word dictation
    // it would be checked against the next item, which nobody has heard yet.
    // Only a wrong whole text may be corrected within the second.
    if (m_timer->estActif() && !(m_variante.texteEntier && ReponseFausse))
        return;
    const QString saisie = m_memo->toPlainText();
    bool juste = false;
    if (m_variante.texteEntier) {
        juste = reponseJuste(saisie, reponseAttendue(TexteDictee));
        ReponseFausse = !juste;
        if (juste)
            AfficherCaracteresSpeciaux(QString());
    } else {
        const DicteeMots::Verdict verdict = m_dictee.valider(saisie);
        // Every item found: nothing more is counted until the restart.
        if (verdict == DicteeMots::Verdict::Ignoree)
            return;
        juste = verdict == DicteeMots::Verdict::Juste;
    }
    montrerVisage(juste);
    if (!juste)
        return;
    m_memo->clear();
    if (!m_variante.texteEntier)
        ecrireCompteur(m_labelCompteEnc, m_dictee.trouves());
}

void TFDicteeClavier::montrerVisage(bool juste)
{
    // One face at a time, even when a second answer comes within the second.
    m_imageGagnee->setVisible(juste);
    m_imagePerdue->setVisible(!juste);
    m_panelGagnePerdu->raise();
    m_panelGagnePerdu->show();
    qCDebug(lcDictee).noquote() << objectName() << (juste ? "laughing face" : "sad face");
    // A running timer is not restarted: the face goes 1 s after the first answer.
    m_timer->demarrer();
}

void TFDicteeClavier::arreterRetour()
{
    m_timer->arreter();
    m_panelGagnePerdu->hide();
    m_imageGagnee->hide();
    m_imagePerdue->hide();
}

void TFDicteeClavier::timerTimer()
{
    arreterRetour();
    qCDebug(lcDictee).noquote() << objectName() << "face ended";
    const bool fin = m_variante.texteEntier ? !ReponseFausse : m_dictee.termine();
    if (!fin)
        return;
    if (!m_variante.texteEntier) {
        AfficherCaracteresSpeciaux(QString());
        m_btnValidation->setEnabled(false);
    }
    if (FFinExercice)
        FFinExercice->ShowModal();
    ReinitialiserDictee();
}

void TFDicteeClavier::AfficherCaracteresSpeciaux(const QString &texte)
{
    const QStringList visibles = boutonsSpeciauxVisibles(texte);
    for (const CaractereSpecial &c : kCaracteresDictee)
        if (auto *b = controle<BoutonImage>(QString(c.bouton)))
            b->setVisible(visibles.contains(QString(c.bouton)));
}

void TFDicteeClavier::btnCaractereClick(QChar caractere)
{
    QTextCursor curseur = m_memo->textCursor();
    const Insertion apres = insererCaractere(m_memo->toPlainText(), curseur.selectionStart(), caractere);
    m_memo->setPlainText(apres.texte);
    curseur = m_memo->textCursor();
    curseur.setPosition(apres.curseur);
    m_memo->setTextCursor(curseur);
    // Typing goes on in the text box, not on the button.
    m_memo->setFocus();
}
