#pragma once
// Which program version is newer than the running one.

#include <QString>

namespace zelvo {

// True when the version is newer than the running one: it compares greater than the running
// version followed by "ö" (by character code, so "14e" and "15a" are newer than "14d", "14d2" and
// "14da" are not) and, when either leading number is 10 or more, its number is not smaller (so
// "9a" is never newer than "14d").
bool VersioOnUudempi(const QString& versio, const QString& käytössä);

// The leading number of a version text as a decimal number; 0 when it has none.
double VersionNumero(const QString& versio);

}  // namespace zelvo
