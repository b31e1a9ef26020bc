#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QtTest>

#include "Pixels.h"

// Small helpers that the widget tests share.

template <class T = QWidget>
T *enfant(QWidget *parent, const QString &nom)
{
    return parent->findChild<T *>(nom);
}

// The caption of a label or button, or a marker naming what is missing.
inline QString texte(QWidget *p, const char *nom)
{
    if (auto *l = enfant<QLabel>(p, QLatin1String(nom)))
        return l->text();
    if (auto *b = enfant<QAbstractButton>(p, QLatin1String(nom)))
        return b->text();
    return QStringLiteral("<no %1>").arg(QLatin1String(nom));
}

// A click as the user makes it: only on a button that can be seen.
inline void cliquer(QWidget *fenetre, const QString &nom)
{
    auto *b = fenetre->findChild<QAbstractButton *>(nom);
    QVERIFY2(b, qPrintable(nom));
    QVERIFY2(b->isVisible(), qPrintable(nom));
    QTest::mouseClick(b, Qt::LeftButton);
}
