// Every resource file of every library is there as soon as the program runs,
// before any page is built: a resource of a static library that nothing
// registers is silently missing.
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>

class TestRessources : public QObject
{
    Q_OBJECT
private slots:
    void presentesDesLeDebut_data();
    void presentesDesLeDebut();
};

void TestRessources::presentesDesLeDebut_data()
{
    QTest::addColumn<QString>("chemin");
    const QDir ressources(qEnvironmentVariable("LECON_SOURCE_DIR") + QStringLiteral("/resources"));
    const QStringList qrc = ressources.entryList({QStringLiteral("*.qrc")}, QDir::Files);
    // One file per library at least: shell, help, reading, writing, dictation.
    QVERIFY2(qrc.size() >= 5, qPrintable(ressources.path()));
    for (const QString &nom : qrc) {
        QFile f(ressources.filePath(nom));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        QString prefixe;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("qresource")) {
                prefixe = xml.attributes().value(QLatin1String("prefix")).toString();
            } else if (xml.name() == QLatin1String("file")) {
                const QString alias = xml.attributes().value(QLatin1String("alias")).toString();
                const QString fichier = xml.readElementText();
                const QString chemin = QDir::cleanPath(QStringLiteral(":/") + prefixe + u'/'
                                                       + (alias.isEmpty() ? fichier : alias));
                QTest::newRow(qPrintable(nom + u' ' + chemin)) << chemin;
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(nom + u' ' + xml.errorString()));
    }
}

void TestRessources::presentesDesLeDebut()
{
    QFETCH(QString, chemin);
    QVERIFY2(QFile::exists(chemin), qPrintable(chemin));
}

QTEST_MAIN(TestRessources)
#include "tst_ressources.moc"
