#pragma once
// The document's blocks written as an HTML file (UTF-8): tables as tables with their column
// widths, alignment, fonts, colours and row backgrounds; texts as paragraphs; page breaks as CSS
// page breaks.

#include "platform/print/PrintDocument.h"

#include <QString>

namespace zelvo::print {

QString documentHtml(const PrintDocument& document, const QString& title = {});

// Writes documentHtml() into `path`, replacing the file only once it is written. False on failure.
bool writeHtml(const PrintDocument& document, const QString& path, const QString& title = {});

}  // namespace zelvo::print
