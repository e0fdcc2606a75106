#pragma once
// The document's blocks written as an RTF file: tables as RTF table rows with their column widths,
// alignment, fonts, colours and row backgrounds; texts as paragraphs; page breaks as \page.
// Formatted documents go in as their plain text.

#include "platform/print/PrintDocument.h"

#include <QString>

namespace zelvo::print {

QString documentRtf(const PrintDocument& document);

// Writes documentRtf() into `path`, replacing the file only once it is written. False on failure.
bool writeRtf(const PrintDocument& document, const QString& path);

}  // namespace zelvo::print
