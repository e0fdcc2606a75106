#pragma once
// The Windows-1252 code page, one character at a time, without depending on the system's codecs.

#include <QByteArray>
#include <QChar>
#include <QString>

namespace zelvo::rtf {

// The Windows-1252 byte of `c`, or 0 when the code page has no such character.
unsigned char windows1252Byte(QChar c);

// The character of a Windows-1252 byte; bytes the code page leaves unassigned keep their value.
QChar windows1252Char(unsigned char byte);

// Text as Windows-1252 bytes; characters the code page lacks become "?".
QByteArray toWindows1252(const QString& text);

// Bytes read as Windows-1252 text.
QString fromWindows1252(const QByteArray& bytes);

}  // namespace zelvo::rtf
