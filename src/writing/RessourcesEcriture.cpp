/*
 * Registers the letter pages' two extra control kinds with Disposition once, and loads the letter
 * pictures from the resources.
 */
#include "writing/RessourcesEcriture.h"

#include <QCheckBox>
#include <QLoggingCategory>

#include "core/Images.h"
#include "shell/Disposition.h"
#include "writing/ImageLettre.h"

Q_LOGGING_CATEGORY(lcRessourcesEcriture, "lecon.ecriture.ressources")

void preparerRessourcesEcriture()
{
    // A function-local static runs the lambda only on the first call, so repeated calls never
    // register the kinds twice.
    static const bool fait = [] {
        Disposition::enregistrerType(QStringLiteral("ImageLettre"),
                                     [](QWidget *parent) { return new ImageLettre(parent); });
        Disposition::enregistrerType(QStringLiteral("Case"),
                                     [](QWidget *parent) { return new QCheckBox(parent); });
        return true;
    }();
    Q_UNUSED(fait);
}

QList<QImage> imagesLettres()
{
    preparerRessourcesEcriture();
    QList<QImage> images;
    // The loops give majuscule_modele, majuscule_entrainement, majuscule_termine, then the same
    // three for minuscule, for six entries in all.
    for (const char *lettre : {"majuscule", "minuscule"})
        for (const char *role : {"modele", "entrainement", "termine"}) {
            const QString chemin = QStringLiteral(":/writing/%1_%2.png").arg(QLatin1String(lettre), QLatin1String(role));
            const QImage image = lirePng(chemin);
            // A picture that cannot be read is still appended as a null image, so every later
            // picture keeps its item number.
            if (image.isNull())
                qCWarning(lcRessourcesEcriture) << "missing picture" << chemin;
            images.append(image);
        }
    return images;
}
