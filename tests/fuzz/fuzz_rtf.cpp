// The RTF reader on any bytes: it must end, never crash, and give a document
// that can be laid out.
#include "core/rtf/LecteurRtf.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTextDocument>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The document measures its fonts, which needs an application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    QLoggingCategory::setFilterRules(QStringLiteral("lecon.*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    QTextDocument document;
    LecteurRtf().lire(QByteArray(reinterpret_cast<const char *>(donnees), qsizetype(taille)), document);
    // Laying it out walks every block, format and picture the reader made.
    document.setTextWidth(600);
    (void)document.size();
    return 0;
}
