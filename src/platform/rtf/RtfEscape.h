#pragma once
// Plain text into RTF text: the characters RTF gives a meaning to are escaped, letters of
// Windows-1252 above 7-bit ASCII become \'xx, everything else \uN? (N a signed 16-bit number).
// The result is 7-bit ASCII.

#include "platform/rtf/Windows1252.h"

#include <QString>

namespace zelvo::rtf {

// Escapes `text` for the body of an RTF document. Tabs become "\tab " and the line separator
// U+2028 "\line "; line breaks (CR, LF, CR LF, U+2029) become "\par " unless `lineBreak` names
// another control word (e.g. "\\line"). Other control characters are dropped.
QString escapeText(const QString& text, const QString& lineBreak = QStringLiteral("\\par"));

}  // namespace zelvo::rtf
