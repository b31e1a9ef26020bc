// The counter panel of every page that counts (the dictations and the reading
// exercises): with the longest list a file may give, 999 items, "999 sur 999"
// shows whole, each number inside its own label.

#include <QFontMetricsF>

#include "DicteeTest.h"
#include "reading/TFLecture.h"
#include "shell/Registre.h"

using namespace dictee;

namespace {

constexpr int k_plusLongueListe = 999;

QByteArray milleMoinsUn()
{
    QByteArray o;
    for (int i = 1; i <= k_plusLongueListe; ++i)
        o += QByteArray::number(i) + "\r\n";
    return o;
}

// The number as the label draws it, in its own font, laid out in its own
// rectangle: nothing of it may fall outside.
void verifierEntier(QWidget *page, const char *nom)
{
    auto *label = enfant<QLabel>(page, QLatin1String(nom));
    QVERIFY2(label, nom);
    QCOMPARE(label->text(), QString::number(k_plusLongueListe));
    const QRectF place = label->contentsRect();
    const QFontMetricsF mesure(label->font());
    const QRectF dessine = mesure.boundingRect(place, int(label->alignment()), label->text());
    QVERIFY2(place.contains(dessine),
             qPrintable(QStringLiteral("%1: \"%2\" drawn %3 wide in %4 pixels")
                            .arg(QLatin1String(nom), label->text())
                            .arg(dessine.width())
                            .arg(place.width())));
}

} // namespace

class TestCompteurs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void neufCentQuatreVingtDixNeuf_data();
    void neufCentQuatreVingtDixNeuf();

private:
    std::unique_ptr<ProgrammeTest> m_programme;
};

void TestCompteurs::initTestCase()
{
    m_programme = std::make_unique<ProgrammeTest>(ProgrammeTest::Donnees::Aucune);
    m_programme->ecrireTexte(QStringLiteral("mille.txt"), milleMoinsUn());
    m_programme->ecrireTexte(QStringLiteral("texte.txt"), lignes({"1 2 3"}));
    m_programme->demarrer();
    FPagePrincipale->show();
}

void TestCompteurs::cleanup()
{
    oublierAffichages();
    QVERIFY(Fenetre::pileModale().isEmpty());
}

void TestCompteurs::neufCentQuatreVingtDixNeuf_data()
{
    QTest::addColumn<QString>("classe");
    // Every page of the program with a counter, those to come too.
    QStringList classes;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (enfant<QLabel>(w, QStringLiteral("labelCompteEnc")) && enfant<QLabel>(w, QStringLiteral("labelMax")))
            classes.append(w->objectName());
    classes.sort();
    // Three dictations and six reading exercises.
    QVERIFY2(classes.size() >= 9, qPrintable(classes.join(u' ')));
    for (const QString &c : std::as_const(classes))
        QTest::newRow(qPrintable(c)) << c;
}

void TestCompteurs::neufCentQuatreVingtDixNeuf()
{
    QFETCH(QString, classe);
    Fenetre *fenetre = Registre::fenetre(classe);
    QVERIFY(fenetre);
    const auto verifier = [fenetre] {
        verifierEntier(fenetre, "labelMax");
        verifierEntier(fenetre, "labelCompteEnc");
    };

    if (auto *p = qobject_cast<TFDicteeClavier *>(fenetre)) {
        ouvrirClavier(p, QStringLiteral("mille.txt"), QStringLiteral("texte.txt"), [&] {
            QCOMPARE(p->NbMots(), k_plusLongueListe);
            if (p->variante().texteEntier) {
                // Before any listening, the previous item is the last one.
                cliquer(p, "btnMotPrecedent");
            } else {
                // The word dictation counts the items found.
                for (int i = 1; i <= k_plusLongueListe; ++i) {
                    if (i > 1)
                        finDuVisage(p);
                    memo(p)->setPlainText(QString::number(i));
                    cliquer(p, "btnValidation");
                    QVERIFY(visible(p, "imageGagnee"));
                }
            }
            verifier();
            p->timer()->arreter();
        });
    } else if (auto *p = qobject_cast<TFDicteeManuscriteMAM *>(fenetre)) {
        ouvrir<TFDicteeManuscriteMAM>(
            p,
            [](TFDicteeManuscriteMAM *m) {
                m->FichierDictee = QStringLiteral("texte.txt");
                m->FichierMots = QStringLiteral("mille.txt");
                m->ModeEntiere = true;
            },
            [&] {
                cliquer(p, "btnMotPrecedent");
                verifier();
            });
    } else if (auto *p = qobject_cast<TFLecture *>(fenetre)) {
        ouvrir<TFLecture>(
            p,
            [](TFLecture *l) {
                l->Confier(QStringLiteral("mille.txt"), QStringLiteral(" essai, lecture "));
            },
            [&] {
                QCOMPARE(p->NbItems, k_plusLongueListe);
                // Straight to the last but one item; "suivant" shows the last.
                p->IndexCourant = k_plusLongueListe - 2;
                cliquer(p, "btnSuivant");
                if (auto *delai = enfant<Minuteur>(p, QStringLiteral("Timer1")); delai && delai->estActif())
                    delai->declencher();
                verifier();
            });
    } else {
        QFAIL(qPrintable(classe + QStringLiteral(" counts, and this test does not know how to fill it")));
    }
}

QTEST_MAIN(TestCompteurs)
#include "tst_compteurs.moc"
