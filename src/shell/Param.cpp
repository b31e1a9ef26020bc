/*
 * LireParam has an empty body, so all five values keep whatever the caller set.
 */
#include "Param.h"
void LireParam(const QString &, qint32 &, qint32 &, qint32 &, qint32 &, qint32 &) {}
