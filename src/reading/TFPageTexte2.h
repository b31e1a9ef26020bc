/*
 * Second text page: TFPageTexte with class name, hence layout and document, TFPageTexte2.
 */
#pragma once

#include "reading/TFPageTexte.h"

class TFPageTexte2 : public TFPageTexte
{
    Q_OBJECT
public:
    explicit TFPageTexte2(Services &services) : TFPageTexte(services, QStringLiteral("TFPageTexte2")) {}
};

inline TFPageTexte2 *FPageTexte2 = nullptr;
