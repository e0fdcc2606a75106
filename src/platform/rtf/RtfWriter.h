#pragma once
// A QTextDocument as RTF that word processors open: a header with the Windows-1252 code page,
// font and colour tables, paragraphs with their alignment, indents and tab stops, character
// formats, simple tables and pictures (as PNG). The result is 7-bit ASCII.

#include <QString>

#include "platform/rtf/RtfPageSetup.h"

class QTextCursor;
class QTextDocument;

namespace zelvo::rtf {

QString toRtf(const QTextDocument& document);
// As toRtf, with the paper and margins in the header (values of 0 are left out).
QString toRtf(const QTextDocument& document, const PageSetup& page);

// The selection of `cursor` as an RTF document (empty document when nothing is selected).
QString selectionToRtf(const QTextCursor& cursor);

}  // namespace zelvo::rtf
