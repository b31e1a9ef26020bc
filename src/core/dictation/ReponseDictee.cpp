/*
 * Builds the expected answer from a data line and checks a typed answer against it: "$le chat "
 * expects "le chat".
 */
#include "core/dictation/ReponseDictee.h"

#include "core/ListeItems.h"

QString reponseAttendue(const QString &texte)
{
    return Rogner(DeleteAllChars(texte, u'$'));
}

bool reponseJuste(const QString &saisie, const QString &attendue)
{
    return Rogner(saisie).normalized(QString::NormalizationForm_C)
           == attendue.normalized(QString::NormalizationForm_C);
}
