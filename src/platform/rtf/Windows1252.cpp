#include "platform/rtf/Windows1252.h"

namespace zelvo::rtf {

namespace {

// Code points of the bytes 0x80–0x9F (0 where the byte is unassigned).
constexpr char16_t high[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

unsigned char windows1252Byte(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<unsigned char>(u);
    for (int i = 0; i < 32; ++i)
        if (high[i] == u)
            return static_cast<unsigned char>(0x80 + i);
    // An unassigned byte reads as the control character of its own value, and is written back so.
    if (u >= 0x80 && u < 0xA0 && high[u - 0x80] == 0)
        return static_cast<unsigned char>(u);
    return 0;
}

QChar windows1252Char(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0 && high[byte - 0x80] != 0)
        return QChar(high[byte - 0x80]);
    return QChar(static_cast<char16_t>(byte));
}

QByteArray toWindows1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const unsigned char b = windows1252Byte(c);
        bytes += (b != 0 || c.isNull()) ? static_cast<char>(b) : '?';
    }
    return bytes;
}

QString fromWindows1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes)
        text += windows1252Char(static_cast<unsigned char>(b));
    return text;
}

}  // namespace zelvo::rtf
