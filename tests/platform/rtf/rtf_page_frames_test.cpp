// The paper, the margins and paragraph frame lines carried through RTF.

#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

using namespace zelvo;

TEST(RtfPageSetup, PaperAndMarginsGoOutAndComeBack)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("Kirje"));
    // The order is width, height, then left, top, right and bottom margin. All six values differ,
    // so two fields swapped on the way out or back would be noticed.
    const rtf::PageSetup page{11906, 16837, 1418, 1440, 851, 1000};
    const QString text = rtf::toRtf(document, page);
    EXPECT_TRUE(text.contains(QStringLiteral("\\paperw11906\\paperh16837\\margl1418\\margt1440\\margr851\\margb1000")));

    QTextDocument back;
    rtf::PageSetup read;
    rtf::readRtf(text, back, read);
    EXPECT_EQ(read.paperWidth, 11906);
    EXPECT_EQ(read.paperHeight, 16837);
    EXPECT_EQ(read.marginLeft, 1418);
    EXPECT_EQ(read.marginTop, 1440);
    EXPECT_EQ(read.marginRight, 851);
    EXPECT_EQ(read.marginBottom, 1000);
    EXPECT_EQ(back.toPlainText(), QStringLiteral("Kirje"));

    // A document that names no page leaves every value 0; 0 values are not written.
    rtf::PageSetup none{1, 1, 1, 1, 1, 1};
    // The fields start at 1 so that the zeros below prove that readRtf clears them and does not
    // just leave them untouched.
    rtf::readRtf(rtf::toRtf(document), back, none);
    EXPECT_EQ(none.paperWidth, 0);
    EXPECT_EQ(none.marginBottom, 0);
}

TEST(RtfParagraphFrames, StyleWidthAndDistanceComeBackAndCellBordersStayOut)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextBlockFormat framed;
    // The sides, the double lines and the connection are flags combined in one integer property.
    // Width and distance are separate properties of the same block format.
    framed.setProperty(rtf::ParagraphFrameStyleProperty,
                       rtf::FrameLeft | rtf::FrameBottom | rtf::FrameDoubleLines | rtf::FrameConnected);
    framed.setProperty(rtf::ParagraphFrameWidthProperty, 40);
    framed.setProperty(rtf::ParagraphFrameDistanceProperty, 120);
    cursor.setBlockFormat(framed);
    cursor.insertText(QStringLiteral("Kehystetty"));
    // The empty format is passed on purpose: insertBlock without one would copy the frame from the
    // paragraph above.
    cursor.insertBlock(QTextBlockFormat());
    cursor.insertText(QStringLiteral("Tavallinen"));
    // The cells hold paragraphs of their own, which the loop at the end also visits, because
    // next() walks through table cells too.
    cursor.insertTable(1, 2);

    QTextDocument back;
    rtf::readRtf(rtf::toRtf(document), back);
    const QTextBlockFormat first = back.firstBlock().blockFormat();
    // Compared as a whole and not bit by bit, so a side or flag that was not set before would fail
    // as well.
    EXPECT_EQ(first.intProperty(rtf::ParagraphFrameStyleProperty),
              rtf::FrameLeft | rtf::FrameBottom | rtf::FrameDoubleLines | rtf::FrameConnected);
    EXPECT_EQ(first.intProperty(rtf::ParagraphFrameWidthProperty), 40);
    EXPECT_EQ(first.intProperty(rtf::ParagraphFrameDistanceProperty), 120);
    // Neither the plain paragraph nor the table's cells (whose borders use the same words) get a frame.
    for (QTextBlock block = back.firstBlock().next(); block.isValid(); block = block.next())
        EXPECT_FALSE(block.blockFormat().hasProperty(rtf::ParagraphFrameStyleProperty)) << block.text().toStdString();
}
