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
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(Panel1)}) {
        if (!w)
            continue;
        w->setAutoFillBackground(true);
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, versQColor(FPagePrincipale->CouleurFond));
        w->setPalette(pal);
    }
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
