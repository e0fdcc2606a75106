/*
 * Checks the plain text taken from RTF, with CR LF as the default line break.
 */
#include "platform/rtf/RtfPlainText.h"

#include <gtest/gtest.h>

using namespace zelvo;

TEST(RtfPlainText, ParagraphsLinesAndTabs)
{
    // The last \par ends the text and adds no line break after "d".
    EXPECT_EQ(rtf::plainText("{\\rtf1 a\\par b\\line c\\tab d\\par}"), "a\r\nb\r\nc\td");
    EXPECT_EQ(rtf::plainText("{\\rtf1 a\\par b}", "\n"), "a\nb");
    EXPECT_EQ(rtf::plainText("{\\rtf1\\ansi Hyv\\'e4 \\{x\\} \\\\}"), QString::fromUtf8("Hyvä {x} \\"));
}

TEST(RtfPlainText, BlankTextTrimsToNothing)
{
    // The font and colour tables must leave no text behind.
    const QString blank = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red0\\green0\\blue0;}"
                          "\\pard\\f0\\fs20   \\tab \\par\\par}";
    EXPECT_TRUE(rtf::plainText(blank).trimmed().isEmpty());
    EXPECT_TRUE(rtf::plainText(QString()).isEmpty());
}
