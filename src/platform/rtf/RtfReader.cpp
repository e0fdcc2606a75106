/*
 * Connects the RTF parser to QTextDocument: the text is parsed into a content model first, and
 * insertContent then writes that model at a cursor. Loading clears the document beforehand, while
 * inserting replaces only the cursor's selection. isWholeRtf works on the raw text without the
 * parser, which accepts damaged input and so cannot tell whether a document was cut short.
 */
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

bool isWholeRtf(const QString& text)
{
    if (!isRtf(text))
        return false;
    int depth = 0;
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\') {
            // "\{", "\}" and "\\" are characters; "\binN " is followed by N bytes of data.
            if (i + 1 < text.size() && (text.at(i + 1) == u'{' || text.at(i + 1) == u'}' || text.at(i + 1) == u'\\')) {
                ++i;
            } else if (QStringView(text).mid(i + 1, 3) == QLatin1String("bin")) {
                qsizetype end = i + 4;
                while (end < text.size() && text.at(end).isDigit())
                    ++end;
                // "\binfsxn" and its like are other words: no digits, no data.
                const bool digits = end > i + 4;
                bool read = !digits;
                const qint64 count = digits ? QStringView(text).mid(i + 4, end - i - 4).toLongLong(&read) : 0;
                if (end < text.size() && text.at(end) == u' ')
                    ++end;
                // A count that no number holds, or more data than the text has, is a damaged file.
                if (!read || count > text.size() - end)
                    return false;
                // Stops on the last data byte, because the loop's own step moves on. In "\bin3
                // abc}" the data starts at index 6, i becomes 8 and the next character looked at
                // is the brace at 9. Braces inside the data are thus never counted.
                i = end + count - 1;
            }
        } else if (c == u'{') {
            ++depth;
        } else if (c == u'}' && --depth == 0) {
            // Leaves i on the closing brace. If the loop runs out instead, i reaches the text's
            // size and the document is not whole.
            break;
        }
    }
    if (i >= text.size())
        return false;
    for (++i; i < text.size(); ++i) {
        if (!text.at(i).isSpace() && !text.at(i).isNull())
            return false;
    }
    return true;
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
    // The edit block makes the removal and the insertion a single undo step.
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
