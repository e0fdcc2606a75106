#pragma once
// Rich text on the clipboard: "text/rtf" beside "text/plain", and reading either back.

#include <QString>

#include <memory>

class QMimeData;
class QTextCursor;

namespace zelvo::rtf {

inline const QString rtfMimeType = QStringLiteral("text/rtf");

// Clipboard data holding the RTF `rtf` and its plain text.
std::unique_ptr<QMimeData> mimeDataFromRtf(const QString& rtf);

// Clipboard data holding the selection of `cursor` as RTF and as plain text.
std::unique_ptr<QMimeData> mimeDataFromSelection(const QTextCursor& cursor);

// The RTF that `data` holds ("text/rtf", or the other names programs give it); empty when none.
QString rtfFromMimeData(const QMimeData& data);

// True when `data` holds RTF or plain text.
bool canPaste(const QMimeData& data);

// Inserts the RTF of `data` at `cursor` when it has RTF, else its plain text, in place of the
// selection. Returns false when `data` holds neither.
bool paste(QTextCursor& cursor, const QMimeData& data);

}  // namespace zelvo::rtf
