#include "app/TFPagePrincipale2.h"

#include "dictation/TFPageDictees.h"
#include "shell/BoutonImage.h"
#include "shell/Services.h"

TFPagePrincipale2::TFPagePrincipale2(Services &services) : Page(services, QStringLiteral("TFPagePrincipale2"))
{
    if (auto *b = controle<BoutonImage>(QStringLiteral("btnDictees")))
        connect(b, &QAbstractButton::clicked, this, [] {
            if (FPageDictees)
                FPageDictees->ShowModal();
        });
}

QString TFPagePrincipale2::titreCreation() const
{
    return u' ' + services().TitrePage31 + u' ';
}

void TFPagePrincipale2::preparer()
{
    for (const char *nom : {"btnTexte1", "btnTexte2", "btnDictees"})
        services().ColorerBouton(controle<BoutonImage>(QLatin1String(nom)));
}
