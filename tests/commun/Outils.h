#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QtTest>

#include "Pixels.h"

// Small helpers that the widget tests share.

// A click as the user makes it: only on a button that can be seen.
inline void cliquer(QWidget *fenetre, const QString &nom)
{
    auto *b = fenetre->findChild<QAbstractButton *>(nom);
    QVERIFY2(b, qPrintable(nom));
    QVERIFY2(b->isVisible(), qPrintable(nom));
    QTest::mouseClick(b, Qt::LeftButton);
}
