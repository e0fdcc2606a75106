#pragma once
// The plain text of rich text, as a text box hands it over: paragraphs separated by a line break,
// table cells by tabs and table rows by line breaks; pictures leave nothing.

#include <QString>

class QTextDocument;

namespace zelvo::rtf {

QString plainText(const QTextDocument& document, const QString& lineBreak = QStringLiteral("\r\n"));

// The plain text of the RTF `rtf`.
QString plainText(const QString& rtf, const QString& lineBreak = QStringLiteral("\r\n"));

}  // namespace zelvo::rtf
