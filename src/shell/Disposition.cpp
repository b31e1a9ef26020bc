/*
 * Builds a window's child controls from the JSON layout ":/layouts/<classe>.json". The document is
 * either the one read ahead by planifier and handed over through TravailAvance, or it is read on
 * the spot. appliquer walks the "controles" array in order. For each entry, creer makes the widget
 * for its "type", and proprietesCommunes then applies geometry, font, colours, text, tooltip and
 * visibility. A parent is found by name among the controls already built, so a parent must come
 * before its children in the array. Kinds that are not built in come from the registry filled by
 * enregistrerType.
 */
#include "shell/Disposition.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLoggingCategory>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSpinBox>

#include "core/Couleur.h"
#include "core/Polices.h"
#include "core/TravailAvance.h"
#include "shell/BoutonCouleur.h"
#include "shell/BoutonImage.h"
#include "shell/Etiquette.h"
#include "shell/Fond.h"
#include "shell/ImageDifferee.h"
#include "shell/PanneauBordure.h"
#include "shell/VueTexteRiche.h"

Q_LOGGING_CATEGORY(lcDisposition, "lecon.disposition")

namespace {

// The registry is a function-local static, so it is constructed on first use, whichever
// translation unit registers first.
QHash<QString, Disposition::Fabrique> &fabriques()
{
    static QHash<QString, Disposition::Fabrique> f;
    return f;
}

// The layouts name a few fonts many times over: each is built once, and its
// copies share one font (and one lookup of the font files).
QFont police(const QJsonObject &p)
{
    // Missing keys fall back to Verdana, 8 points, not bold, and pixels -1, which means no pixel
    // size is forced.
    const QString famille = p.value(u"famille").toString(QStringLiteral("Verdana"));
    const int points = p.value(u"points").toInt(8);
    const bool gras = p.value(u"gras").toBool();
    const int pixels = p.value(u"pixels").toInt(-1);
    static QHash<QString, QFont> connues;
    // No font may outlive the application's font cache.
    if (connues.isEmpty() && QCoreApplication::instance())
        QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] { connues.clear(); });
    // Example: famille "Arial", points 10, no pixels, gras true gives the key "Arial/10/-1g", so
    // every layout naming that font reuses one QFont.
    const QString cle = famille + u'/' + QString::number(points) + u'/' + QString::number(pixels) + (gras ? u'g' : u'n');
    auto it = connues.constFind(cle);
    if (it == connues.constEnd()) {
        // The leading :: reaches the global police from core/Polices.h, which this local function
        // of the same name hides.
        QFont f = ::police(famille, points, gras);
        // A pixel size of 0 or more overrides the point size the font was built with.
        if (pixels >= 0)
            f.setPixelSize(pixels);
        it = connues.insert(cle, f);
    }
    return *it;
}

// Any other value, including a missing key (empty string), gives left alignment, vertically
// centred.
Qt::Alignment alignement(const QString &a)
{
    if (a == u"centre")
        return Qt::AlignCenter;
    if (a == u"droite")
        return Qt::AlignRight | Qt::AlignVCenter;
    if (a == u"haut")
        return Qt::AlignLeft | Qt::AlignTop;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Pictures are decoded when first shown: every page is built at start.
QString cheminImage(const QJsonObject &d)
{
    // Example: "image": "fleche" gives ":/images/fleche.png"; callers check for the key first,
    // since without it the path would be ":/images/.png".
    return QStringLiteral(":/images/") + d.value(u"image").toString() + QStringLiteral(".png");
}

// Built-in type names are tested before the registry, so a factory registered under one of these
// names is never used; an unknown type with no factory gives nullptr.
QWidget *creer(const QString &type, QWidget *parent, const QJsonObject &d)
{
    if (type == u"Panel" || type == u"Zone") {
        // "bordure": true chooses PanneauBordure over a plain QFrame.
        QFrame *panneau = d.value(u"bordure").toBool() ? new PanneauBordure(parent) : new QFrame(parent);
        // A panel paints its colour, its parent's when it has none of its
        // own, so that it hides what passes under it (a work area scrolled
        // under the bottom bar); only a panel said transparent lets it show.
        panneau->setAutoFillBackground(!d.value(u"transparent").toBool());
        return panneau;
    }
    if (type == u"Titre" || type == u"Label") {
        auto *l = new QLabel(parent);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(alignement(d.value(u"alignement").toString()));
        l->setWordWrap(d.value(u"multiligne").toBool());
        return l;
    }
    if (type == u"Etiquette") {
        auto *e = new Etiquette(parent);
        e->definirTailleAuto(d.value(u"auto").toBool());
        e->setAlignment(alignement(d.value(u"alignement").toString()));
        e->setWordWrap(d.value(u"multiligne").toBool());
        return e;
    }
    if (type == u"Bouton") {
        auto *b = new BoutonImage(parent);
        b->setAutoRepeat(d.value(u"repetition").toBool());
        b->definirTransparent(d.value(u"transparent").toBool());
        if (d.value(u"coteImage").toString() == u"droite")
            b->definirCoteImage(BoutonImage::CoteImage::Droite);
        if (d.contains(u"image"))
            b->definirImageDifferee(cheminImage(d));
        return b;
    }
    if (type == u"Pastille") {
        auto *p = new BoutonCouleur(parent);
        p->definirTag(d.value(u"tag").toInt());
        return p;
    }
    if (type == u"Image")
        return new ImageDifferee(d.contains(u"image") ? cheminImage(d) : QString(), parent);
    if (type == u"TexteRiche")
        return new VueTexteRiche(parent);
    if (type == u"Spin") {
        auto *s = new QSpinBox(parent);
        // With no "min" or "max" in the layout, the range is 0 to 99.
        s->setRange(d.value(u"min").toInt(0), d.value(u"max").toInt(99));
        return s;
    }
    if (type == u"Groupe") {
        auto *g = new QGroupBox(parent);
        g->setTitle(d.value(u"texte").toString());
        return g;
    }
    if (type == u"Memo") {
        // A borderless plain-text box: what is typed is compared as text.
        auto *m = new QPlainTextEdit(parent);
        m->setFrameShape(QFrame::NoFrame);
        return m;
    }
    if (type == u"Combo") {
        auto *c = new QComboBox(parent);
        // An element that is not a JSON string is added as an empty item.
        for (const auto &e : d.value(u"elements").toArray())
            c->addItem(e.toString());
        return c;
    }
    // value() gives an empty std::function for an unregistered type, which tests false.
    if (const auto f = fabriques().value(type))
        return f(parent);
    return nullptr;
}

void proprietesCommunes(QWidget *w, const QJsonObject &d)
{
    // "geo" is [x, y, width, height]; an array of any other length leaves the geometry untouched.
    const QJsonArray geo = d.value(u"geo").toArray();
    if (geo.size() == 4)
        w->setGeometry(geo[0].toInt(), geo[1].toInt(), geo[2].toInt(), geo[3].toInt());
    if (d.contains(u"police"))
        w->setFont(police(d.value(u"police").toObject()));
    if (d.contains(u"couleur")) {
        // A colour pastille keeps the colour as its own value; any other control has its
        // background painted with it.
        const TCouleur c = couleurDepuisTexte(d.value(u"couleur").toString());
        if (auto *b = qobject_cast<BoutonCouleur *>(w))
            b->definirCouleur(c);
        else
            colorerFond(w, c);
    }
    if (d.contains(u"couleurTexte")) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::WindowText,
                     versQColor(couleurDepuisTexte(d.value(u"couleurTexte").toString())));
        w->setPalette(pal);
    }
    if (d.contains(u"texte")) {
        const QString texte = d.value(u"texte").toString();
        // Buttons are tested first, and Etiquette before QLabel because an Etiquette is also a
        // QLabel; this way definirTexte runs and re-fits an auto-sized label.
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            b->setText(texte);
        else if (auto *e = qobject_cast<Etiquette *>(w))
            e->definirTexte(texte);
        else if (auto *l = qobject_cast<QLabel *>(w))
            l->setText(texte);
    }
    if (d.contains(u"bulle"))
        w->setToolTip(d.value(u"bulle").toString());
    // Controls start hidden only when their layout says so; the window decides
    // when it is itself shown.
    w->setVisible(d.value(u"visible").toBool(true));
}

} // namespace

// Registering a type name again replaces its earlier factory.
void Disposition::enregistrerType(const QString &type, Fabrique fabrique)
{
    fabriques().insert(type, std::move(fabrique));
}

QString Disposition::cheminDisposition(const QString &classe)
{
    // Example: "TFPageMots1" gives ":/layouts/TFPageMots1.json".
    return QStringLiteral(":/layouts/") + classe + QStringLiteral(".json");
}

namespace {
QString cleAvance(const QString &classe)
{
    // planifier stores the prepared document under this key and appliquer looks it up under the
    // same key, so both must build it the same way.
    return QStringLiteral("disposition:") + classe;
}

// The layout's document; a null one, and why, when it cannot be read.
QJsonDocument lire(const QString &classe, QString &pourquoi)
{
    QFile fichier(Disposition::cheminDisposition(classe));
    // A layout missing from the resources is reported as "no layout for <classe>".
    if (!fichier.open(QIODevice::ReadOnly)) {
        pourquoi = QStringLiteral("no layout for ") + classe;
        return {};
    }
    QJsonParseError erreur;
    QJsonDocument doc = QJsonDocument::fromJson(fichier.readAll(), &erreur);
    // A JSON syntax error gives a null document and the parser's message; a valid document whose
    // root is not an object is not null but yields no controls.
    if (doc.isNull())
        pourquoi = classe + u' ' + erreur.errorString();
    return doc;
}
} // namespace

// Reads the file directly and never looks at the document prepared by planifier. The first control
// whose name matches and whose "geo" has four entries decides the result; otherwise the QSize is
// invalid.
QSize Disposition::tailleLue(const QString &classe, const QString &nom)
{
    QString pourquoi;
    const QJsonDocument doc = lire(classe, pourquoi);
    for (const auto &v : doc.object().value(u"controles").toArray()) {
        const QJsonObject d = v.toObject();
        const QJsonArray geo = d.value(u"geo").toArray();
        if (d.value(u"nom").toString() == nom && geo.size() == 4)
            return QSize(geo[2].toInt(), geo[3].toInt());
    }
    return {};
}

void Disposition::planifier(const QString &classe)
{
    // classe is captured by value because the work runs later on another core, after the caller's
    // string may be gone.
    TravailAvance::planifier(cleAvance(classe), [classe]() -> TravailAvance::Resultat {
        QString pourquoi;
        const QJsonDocument doc = lire(classe, pourquoi);
        // A layout that cannot be read is read again by its window, which says why.
        return doc.isNull() ? nullptr : std::make_shared<QJsonDocument>(doc);
    });
}

bool Disposition::appliquer(QWidget *fenetre, const QString &classe)
{
    QJsonDocument doc;
    // A document prepared ahead is used when TravailAvance has one under this class's key;
    // otherwise the file is read here, and any failure is logged and returns false before any
    // control is built.
    if (const auto lu = TravailAvance::prendre<QJsonDocument>(cleAvance(classe))) {
        doc = std::move(*lu);
    } else {
        QString pourquoi;
        doc = lire(classe, pourquoi);
        if (doc.isNull()) {
            qCCritical(lcDisposition).noquote() << pourquoi;
            return false;
        }
    }
    // Maps each built control's name to its widget so that later entries can name it as their
    // parent.
    QHash<QString, QWidget *> parNom;
    bool complet = true;
    for (const auto &v : doc.object().value(u"controles").toArray()) {
        const QJsonObject d = v.toObject();
        const QString nom = d.value(u"nom").toString();
        const QString nomParent = d.value(u"parent").toString();
        // Children go into PanneauBordure::interieurDe of their parent; parNom.value gives nullptr
        // for a name not built earlier in the array.
        QWidget *parent = nomParent.isEmpty() ? fenetre : PanneauBordure::interieurDe(parNom.value(nomParent));
        QWidget *w = parent ? creer(d.value(u"type").toString(), parent, d) : nullptr;
        // A control that cannot be built is logged and skipped, and the controls after it are
        // still built; only the return value reports the gap.
        if (!w) {
            qCCritical(lcDisposition) << classe << "cannot build" << nom;
            complet = false;
            continue;
        }
        // The page classes find their controls by this objectName.
        w->setObjectName(nom);
        proprietesCommunes(w, d);
        // A repeated name replaces the earlier entry, so later children attach to the last control
        // built under that name.
        parNom.insert(nom, w);
    }
    // False when any control was skipped, even though the others are in place.
    return complet;
}
