#pragma once
// Plain text into RTF text: the characters RTF gives a meaning to are escaped, letters of
// Windows-1252 above 7-bit ASCII become \'xx, everything else \uN? (N a signed 16-bit number).

#include <QString>

namespace zelvo::rtf {

// Escapes `text` for the body of an RTF document. Tabs become "\tab "; line breaks (CR, LF, CR LF)
// become "\par " unless `lineBreak` names another control word (e.g. "\\line"). Other control
// characters are dropped.
QString escapeText(const QString& text, const QString& lineBreak = QStringLiteral("\\par"));

// The Windows-1252 byte of `c`, or 0 when the code page has no such character.
unsigned char windows1252Byte(QChar c);

}  // namespace zelvo::rtf
