/*
 * First text page: TFPageTexte with class name, hence layout and document, TFPageTexte1.
 */
#pragma once

#include "reading/TFPageTexte.h"

class TFPageTexte1 : public TFPageTexte
{
    Q_OBJECT
public:
    explicit TFPageTexte1(Services &services) : TFPageTexte(services, QStringLiteral("TFPageTexte1")) {}
};

inline TFPageTexte1 *FPageTexte1 = nullptr;
