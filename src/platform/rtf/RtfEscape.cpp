#include "platform/rtf/RtfEscape.h"

#include <cstdint>

namespace zelvo::rtf {

namespace {

const char hexDigits[] = "0123456789abcdef";

}  // namespace

QString escapeText(const QString& text, const QString& lineBreak)
{
    QString out;
    out.reserve(text.size() + text.size() / 4);
    // A control word ends with its delimiting space, so whatever the caller appends cannot run on.
    auto control = [&](const QString& word) {
        out += word;
        out += u' ';
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (u == '\r' || u == '\n' || u == QChar::ParagraphSeparator) {
            if (u == '\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            control(lineBreak);
        } else if (u == QChar::LineSeparator) {
            control(QStringLiteral("\\line"));
        } else if (u == '\t') {
            control(QStringLiteral("\\tab"));
        } else if (u == '\\' || u == '{' || u == '}') {
            out += u'\\';
            out += c;
        } else if (u >= 0x20 && u < 0x80) {
            out += c;
        } else if (const unsigned char b = windows1252Byte(c); b >= 0x80) {
            out += QStringLiteral("\\'");
            out += QLatin1Char(hexDigits[b >> 4]);
            out += QLatin1Char(hexDigits[b & 0xF]);
        } else if (u >= 0x20) {
            // The code unit as a signed 16-bit number; "?" is the one fallback character that
            // readers without \u show (\uc1).
            out += QStringLiteral("\\u%1?").arg(static_cast<int16_t>(u));
        }
    }
    return out;
}

}  // namespace zelvo::rtf
