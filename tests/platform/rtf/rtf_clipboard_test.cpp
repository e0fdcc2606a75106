/*
 * Checks the way between a text cursor and QMimeData in both directions. Outgoing data carries RTF
 * together with plain text, while pasting takes RTF if it is really there and otherwise the plain
 * text.
 */
#include "RtfTestSupport.h"
#include "platform/rtf/RtfClipboard.h"
#include "platform/rtf/RtfReader.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace zelvo;

TEST(RtfClipboard, SelectionGoesOutAsRtfAndPlainTextAndComesBack)
{
    QTextDocument source;
    rtf::readRtf("{\\rtf1\\ansi yksi \\b kaksi\\b0\\par kolme}", source);
    QTextCursor selection(&source);
    // "yksi " fills positions 0 to 4, so 5 is the start of "kaksi". characterCount includes the
    // final paragraph mark, hence the 1 taken off for the end.
    selection.setPosition(5);
    selection.setPosition(source.characterCount() - 1, QTextCursor::KeepAnchor);
    const std::unique_ptr<QMimeData> data = rtf::mimeDataFromSelection(selection);
    EXPECT_TRUE(data->hasFormat("text/rtf"));
    EXPECT_EQ(data->text(), "kaksi\nkolme");
    EXPECT_TRUE(rtf::canPaste(*data));

    QTextDocument target;
    target.setPlainText(QString::fromUtf8("[VALITTU]"));
    QTextCursor cursor(&target);
    cursor.setPosition(1);
    // Positions 1 to 8 cover the seven letters between the brackets, which must survive the paste.
    cursor.setPosition(8, QTextCursor::KeepAnchor);
    ASSERT_TRUE(rtf::paste(cursor, *data));
    EXPECT_EQ(target.toPlainText(), "[kaksi\nkolme]");
    // Run 0 is the "[" that was already there, so the bold word is run 1.
    EXPECT_TRUE(test::runsOf(target).value(1).bold);
}

TEST(RtfClipboard, RtfUnderOtherNamesAndItsBytes)
{
    QMimeData data;
    data.setData("application/rtf", QByteArray("{\\rtf1\\ansi S\xe4\\'e4st\\'f6}"));
    // Only the raw byte E4 is decoded at this stage; the \' escapes are left for the reader.
    EXPECT_EQ(rtf::rtfFromMimeData(data), QString::fromUtf8("{\\rtf1\\ansi Sä\\'e4st\\'f6}"));
    QTextDocument target;
    QTextCursor cursor(&target);
    ASSERT_TRUE(rtf::paste(cursor, data));
    EXPECT_EQ(target.toPlainText(), QString::fromUtf8("Säästö"));

    // Writing keeps the bytes of the code page.
    const std::unique_ptr<QMimeData> out = rtf::mimeDataFromRtf(QString::fromUtf8("{\\rtf1 Ä}"));
    EXPECT_EQ(out->data("text/rtf"), QByteArray("{\\rtf1 \xc4}"));
    EXPECT_EQ(out->text(), QString::fromUtf8("Ä"));
}

TEST(RtfClipboard, PlainTextIsPastedWhenThereIsNoRtf)
{
    QMimeData plain;
    plain.setText("{\\rtf1 ei rtf:ää}");
    plain.setData("text/rtf", QByteArray("ei rtf"));  // not RTF after all
    EXPECT_TRUE(rtf::rtfFromMimeData(plain).isEmpty());
    QTextDocument target;
    QTextCursor cursor(&target);
    ASSERT_TRUE(rtf::paste(cursor, plain));
    // The text looks like RTF but came as plain text, so it is inserted literally.
    EXPECT_EQ(target.toPlainText(), "{\\rtf1 ei rtf:ää}");

    QMimeData nothing;
    nothing.setData("image/png", QByteArray("x"));
    EXPECT_FALSE(rtf::canPaste(nothing));
    EXPECT_FALSE(rtf::paste(cursor, nothing));
}
