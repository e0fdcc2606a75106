/*
 * Checks how text is escaped for RTF and how single characters and whole strings convert to and
 * from Windows-1252.
 */
#include "platform/rtf/RtfEscape.h"

#include <gtest/gtest.h>

using namespace zelvo;

TEST(RtfEscape, EscapesSpecialCharactersAndLetters)
{
    struct Case {
        QString text;
        QString rtf;
    };
    // CR LF, LF and CR each give one \par. The space after a control word ends it and is not text.
    // U+FFFD is 65533, and 65533 - 65536 gives the -3.
    const Case cases[] = {
        {"Tili 1910", "Tili 1910"},
        {"a\\b{c}", "a\\\\b\\{c\\}"},
        {QString::fromUtf8("åäöÅÄÖ"), "\\'e5\\'e4\\'f6\\'c5\\'c4\\'d6"},
        {QString::fromUtf8("100 €"), "100 \\'80"},
        {QString::fromUtf8("Ω"), "\\u937?"},
        {QString::fromUtf8("\xEF\xBF\xBD"), "\\u-3?"},  // U+FFFD as a signed 16-bit number
        {"a\tb", "a\\tab b"},
        {"rivi 1\r\nrivi 2\nrivi 3\r", "rivi 1\\par rivi 2\\par rivi 3\\par "},
        {QString("a") + QChar(QChar::LineSeparator) + "b", "a\\line b"},
        {QString("a") + QChar(7) + "b", "ab"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtf::escapeText(c.text), c.rtf) << c.text.toStdString();
}

TEST(RtfEscape, LineBreakWordCanBeChosen)
{
    EXPECT_EQ(rtf::escapeText("a\r\nb", "\\line"), "a\\line b");
}

TEST(RtfEscape, Windows1252BothWays)
{
    for (int b = 0x20; b < 0x100; ++b) {
        const QChar c = rtf::windows1252Char(static_cast<unsigned char>(b));
        // A byte with no character assigned comes back as its own value and need not convert back.
        if (b >= 0x80 && b < 0xA0 && c.unicode() == b)
            continue;  // unassigned in the code page
        EXPECT_EQ(rtf::windows1252Byte(c), b) << b;
    }
    EXPECT_EQ(rtf::windows1252Char(0x80), QChar(0x20AC));
    // 0 means that the code page lacks the character; toWindows1252 writes "?" in its place.
    EXPECT_EQ(rtf::windows1252Byte(QChar(0x0416)), 0);
    EXPECT_EQ(rtf::toWindows1252(QString::fromUtf8("ä€Ж")), QByteArray("\xe4\x80?"));
    EXPECT_EQ(rtf::fromWindows1252(QByteArray("\xc4\x80")), QString::fromUtf8("Ä€"));
}
