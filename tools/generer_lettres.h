#pragma once

#include <QString>

// Draws the letter pages' pictures (ruled paper, the capital D and the
// lower-case d from their tracing paths, the start disc) into
// resources/writing/, then reads them back and checks them. Returns false,
// after saying why on stderr, if a check fails.
bool genererLettres(const QString &racine);
