#pragma once
// Whether a file is a company database of this program, before it replaces the company's own.

#include <QString>

namespace zelvo {

// Empty when the file is an SQLite database that passes its integrity check, holds no trigger or
// view, a parameter record and a structure version not newer than this program knows; else the
// reason, for the user.
QString YritystietokantaTarkasta(const QString& polku);

}  // namespace zelvo
