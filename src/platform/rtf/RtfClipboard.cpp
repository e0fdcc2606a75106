/*
 * Moves rich text between text cursors and clipboard data. Copying stores each selection as RTF
 * bytes and as plain text; pasting looks for usable RTF under several type names and falls back to
 * the plain text.
 */
#include "platform/rtf/RtfClipboard.h"

#include "platform/rtf/RtfPlainText.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/rtf/Windows1252.h"

#include <QMimeData>
#include <QTextCursor>

namespace zelvo::rtf {

namespace {

// Names under which programs offer RTF, the standard one first.
const QStringList& rtfMimeTypes()
{
    static const QStringList types{rtfMimeType, QStringLiteral("application/rtf"), QStringLiteral("text/richtext")};
    return types;
}

}  // namespace

std::unique_ptr<QMimeData> mimeDataFromRtf(const QString& rtf)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(rtfMimeType, toWindows1252(rtf));
    data->setText(plainText(rtf, QStringLiteral("\n")));
    return data;
}

std::unique_ptr<QMimeData> mimeDataFromSelection(const QTextCursor& cursor)
{
    return mimeDataFromRtf(selectionToRtf(cursor));
}

QString rtfFromMimeData(const QMimeData& data)
{
    for (const QString& type : rtfMimeTypes()) {
        // A type that is present but whose bytes do not pass isRtf() is passed over, so a later
        // name can still supply the RTF.
        if (!data.hasFormat(type))
            continue;
        const QString rtf = decodeRtfBytes(data.data(type));
        if (isRtf(rtf))
            return rtf;
    }
    return {};
}

bool canPaste(const QMimeData& data)
{
    // Plain text is asked for first, which spares decoding the RTF when text is there.
    return data.hasText() || !rtfFromMimeData(data).isEmpty();
}

bool paste(QTextCursor& cursor, const QMimeData& data)
{
    if (const QString rtf = rtfFromMimeData(data); !rtf.isEmpty()) {
        insertRtf(cursor, rtf);
        return true;
    }
    if (!data.hasText())
        return false;
    cursor.insertText(data.text());
    return true;
}

}  // namespace zelvo::rtf
