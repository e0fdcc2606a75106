#include "platform/rtf/RtfReader.h"

#include "platform/rtf/RtfDocumentBuilder.h"
#include "platform/rtf/RtfParser.h"
#include "platform/rtf/Windows1252.h"

#include <QTextCursor>
#include <QTextDocument>

namespace zelvo::rtf {

bool isRtf(const QString& text)
{
    return text.startsWith(QLatin1String("{\\rtf"));
}

void readRtf(const QString& rtf, QTextDocument& document)
{
    PageSetup page;
    readRtf(rtf, document, page);
}

void readRtf(const QString& rtf, QTextDocument& document, PageSetup& page)
{
    const model::Document content = parseRtf(rtf);
    page = content.page;
    document.clear();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    insertContent(cursor, content, true);
    cursor.endEditBlock();
}

void insertRtf(QTextCursor& cursor, const QString& rtf)
{
    const model::Document content = parseRtf(rtf);
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    insertContent(cursor, content, false);
    cursor.endEditBlock();
}

void setRichText(QTextDocument& document, const QString& text)
{
    if (isRtf(text))
        readRtf(text, document);
    else
        document.setPlainText(text);
}

QString decodeRtfBytes(const QByteArray& bytes)
{
    return fromWindows1252(bytes);
}

}  // namespace zelvo::rtf
