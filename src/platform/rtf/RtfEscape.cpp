#include "platform/rtf/RtfEscape.h"

#include <cstdint>

namespace zelvo::rtf {

namespace {

// Code points of the bytes 0x80–0x9F in Windows-1252 (0 where the byte is unassigned).
constexpr char16_t windows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

const char hexDigits[] = "0123456789abcdef";

}  // namespace

unsigned char windows1252Byte(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<unsigned char>(u);
    for (int i = 0; i < 32; ++i)
        if (windows1252High[i] == u)
            return static_cast<unsigned char>(0x80 + i);
    return 0;
}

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
        if (u == '\r' || u == '\n') {
            if (u == '\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            control(lineBreak);
            continue;
        }
        if (u == '\t') {
            control(QStringLiteral("\\tab"));
            continue;
        }
        if (u == '\\' || u == '{' || u == '}') {
            out += u'\\';
            out += c;
        } else if (u >= 0x20 && u < 0x80) {
            out += c;
        } else if (const unsigned char b = windows1252Byte(c); b >= 0x80) {
            out += QStringLiteral("\\'");
            out += QLatin1Char(hexDigits[b >> 4]);
            out += QLatin1Char(hexDigits[b & 0xF]);
        } else if (u >= 0x20) {
            // RTF writes the code unit as a signed 16-bit number; "?" is the fallback for readers
            // that do not know \u (one character, as \uc1 says).
            out += QStringLiteral("\\u%1?").arg(static_cast<int16_t>(u));
        }
        // Other control characters carry no text and are dropped.
    }
    return out;
}

}  // namespace zelvo::rtf
