#pragma once
// RTF into a QTextDocument, as the program's rich-text boxes take it.

#include <QByteArray>
#include <QString>

#include "platform/rtf/RtfPageSetup.h"

class QTextCursor;
class QTextDocument;

namespace zelvo::rtf {

// True when `text` is an RTF document: it begins with "{\rtf".
bool isRtf(const QString& text);
// True when `text` is a whole RTF document: it begins with "{\rtf", its outermost group closes, and
// nothing but blanks and NULs follows; a document cut short is not whole.
bool isWholeRtf(const QString& text);

// Replaces the content of `document` with the RTF `rtf` (a whole document or a bare fragment).
void readRtf(const QString& rtf, QTextDocument& document);
// As readRtf, and gives the paper and margins the RTF names (0 for those it does not).
void readRtf(const QString& rtf, QTextDocument& document, PageSetup& page);

// Inserts the RTF `rtf` at `cursor`, in place of its selection; the cursor ends after it.
void insertRtf(QTextCursor& cursor, const QString& rtf);

// Replaces the content of `document` with `text`: read as RTF when it is RTF, else taken as plain
// text as it stands.
void setRichText(QTextDocument& document, const QString& text);

// The text of RTF bytes from a file or the clipboard: 8-bit characters are Windows-1252.
QString decodeRtfBytes(const QByteArray& bytes);

}  // namespace zelvo::rtf
