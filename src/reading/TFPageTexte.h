#pragma once

#include "reading/PageBoiteTNI.h"

class VueTexteRiche;

// The two text pages: one short story of the lesson, carried as an RTF
// document, in the read-only view `wwDBRichEdit1` inside the movable box.
// They differ only in their class name (hence layout) and document.
class TFPageTexte : public PageBoiteTNI
{
    Q_OBJECT
public:
    static constexpr int HautAccueil = 51;

    TFPageTexte(Services &services, const QString &classe);

    VueTexteRiche *wwDBRichEdit1 = nullptr;

    void btnRecommandationsGeneralesClick();

protected:
    QString titreCreation() const override;
    void preparer() override;
};
