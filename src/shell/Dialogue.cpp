#include "Dialogue.h"

#include <QFrame>

#include "Disposition.h"
#include "Fenetres.h"
#include "Page.h"
#include "TFPagePrincipale.h"

Dialogue::Dialogue(const QString &classe)
{
    setObjectName(classe);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString());
    setFixedSize(318, 172);
    Disposition::appliquer(this, classe);
    Panel1 = findChild<QFrame *>(QStringLiteral("Panel1"));
}

void Dialogue::FormActivate()
{
    colorerFond(this, FPagePrincipale->CouleurFond);
    colorerFond(Panel1, FPagePrincipale->CouleurFond);
}

void Dialogue::showEvent(QShowEvent *event)
{
    if (FPagePrincipale) {
        QRect r = rect();
        r.moveCenter(FPagePrincipale->geometry().center());
        move(r.topLeft());
    }
    Fenetre::showEvent(event);
}
