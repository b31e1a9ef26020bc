#pragma once

#include "shell/Page.h"
#include "whiteboard/Defilement.h"

class QWidget;
class Etiquette;
class OutilsTNI;
class TFLecture;

// What tells the three preparation pages apart.
struct VariantePrepDictee
{
    const char *classe;
    int numero;         // the digit in every file name the page uses
    const char *phrase; // the sentence shown, as captioned on the page
};

// The preparation page of one dictation: its sentence, spoken when clicked,
// under the whiteboard tools, and seven buttons that open the three readings
// of the dictation's words and its four dictations on the dictation's own
// files. The three pages are this one page built three times.
class TFPagePrepDictee : public Page
{
    Q_OBJECT
public:
    TFPagePrepDictee(Services &services, const VariantePrepDictee &variante);
    ~TFPagePrepDictee() override;

    int numero() const { return m_variante.numero; }
    OutilsTNI *outils() const { return m_outils; }

    void lmdLabelExempleClick();
    void btnLectureOrdreClick();
    void btnLectureAleatClick();
    void btnLectureFlashClick();
    void btnDicteeMotsClick();
    void btnDicteeEntiereClick();
    void btnDicteeMotsManuscriteClick();
    void btnDicteeManuscriteClick();
    void btnScrollHautClick();
    void btnScrollBasClick();
    void btnMileuClick();

protected:
    QString titreCreation() const override;
    bool panneauEnCouleurFond() const override { return true; }
    void preparer() override;
    void FormActivate() override;
    void FormClose() override;

private:
    void cabler();
    // NumLecon + " prep dicteeN" + suffix.
    QString fichier(const QString &suffixe) const;
    QString titre(const QString &suffixe) const;
    void lecture(TFLecture *page, const QString &suffixeTitre);
    void dicteeManuscrite(bool entiere);

    VariantePrepDictee m_variante;
    QWidget *m_zone = nullptr;
    Etiquette *m_labelTexte = nullptr;
    OutilsTNI *m_outils = nullptr;
    Defilement m_defilement;
};
