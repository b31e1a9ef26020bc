// The readers log what they refuse; millions of runs need no such log.
#include <QLoggingCategory>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("lecon.*=false"));
    return 0;
}
