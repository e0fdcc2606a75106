#pragma once
// Writing a whole output file at once: the old file is replaced only when the new one is complete.

#include <QByteArray>
#include <QString>

namespace zelvo::print {

bool saveFileAtomically(const QString& path, const QByteArray& bytes);

// Text as Windows-1252 bytes; characters the code page lacks become "?".
QByteArray toWindows1252(const QString& text);

}  // namespace zelvo::print
