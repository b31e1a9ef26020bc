#pragma once

#include <QColor>
#include <QString>

// Colours are kept as the lesson's settings store them: 24-bit integers in the
// byte order $00BBGGRR. These helpers are the only place that knows the order.
using TCouleur = qint32;

QColor versQColor(TCouleur couleur);
TCouleur depuisQColor(const QColor &couleur);

// "$00BBGGRR" or a decimal integer, as written in the page layouts.
TCouleur couleurDepuisTexte(const QString &texte, bool *ok = nullptr);
