// Writing documents as RTF and reading them back.

#include "RtfTestSupport.h"
#include "platform/rtf/RtfPlainText.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <functional>

#include <gtest/gtest.h>

using namespace zelvo;
using test::RunInfo;

namespace {

// Family and size are set explicitly, so a run carrying this format does not depend on the default
// font of the document it stands in. A test that needs unset properties has to insert its text
// without it.
QTextCharFormat plainFormat()
{
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("Arial")});
    format.setFontPointSize(10);
    return format;
}

// The RTF text is the only thing passed from source to target, so whatever a test finds in target
// was carried by the markup. The returned pointer is the caller's own target and gives no
// ownership.
QTextDocument* roundTrip(const QTextDocument& source, QTextDocument& target)
{
    rtf::readRtf(rtf::toRtf(source), target);
    return &target;
}

// Only direct children of the root frame are looked at, so a table nested in a cell is not found
// by itself. The document owns the result, which is null when there is no table.
QTextTable* firstTable(const QTextDocument& document)
{
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            return table;
    return nullptr;
}

}  // namespace

TEST(RtfWriter, CharacterFormatsSurviveTheRoundTrip)
{
    struct Case {
        const char* name;
        std::function<void(QTextCharFormat&)> apply;
    };
    // RTF counts font sizes in half points, so 14.5 is the case that needs an odd number, 29;
    // rounding to whole points on either side would show here.
    const Case cases[] = {
        {"plain", [](QTextCharFormat&) {}},
        {"bold", [](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); }},
        {"italic", [](QTextCharFormat& f) { f.setFontItalic(true); }},
        {"underline", [](QTextCharFormat& f) { f.setFontUnderline(true); }},
        {"strike", [](QTextCharFormat& f) { f.setFontStrikeOut(true); }},
        {"size", [](QTextCharFormat& f) { f.setFontPointSize(14.5); }},
        {"font", [](QTextCharFormat& f) { f.setFontFamilies({QString::fromUtf8("Times New Roman")}); }},
        {"colour", [](QTextCharFormat& f) { f.setForeground(QColor(0, 128, 0)); }},
        {"all", [](QTextCharFormat& f) {
             f.setFontWeight(QFont::Bold);
             f.setFontItalic(true);
             f.setFontUnderline(true);
             f.setFontStrikeOut(true);
             f.setForeground(QColor(200, 10, 20));
         }},
    };
    // Each format between plain runs, so every switch is written on and off again.
    QTextDocument source;
    QTextCursor cursor(&source);
    QList<RunInfo> expected;
    for (const Case& c : cases) {
        QTextCharFormat format = plainFormat();
        c.apply(format);
        cursor.insertText(QString::fromLatin1(c.name), format);
        cursor.insertText(QStringLiteral(" "), plainFormat());
    }
    QTextDocument target;
    roundTrip(source, target);
    // The expected runs are taken from the source document itself, so both sides pass through the
    // same helper and a difference can only come from writing or reading.
    const QList<RunInfo> sourceRuns = test::runsOf(source);
    const QList<RunInfo> targetRuns = test::runsOf(target);
    // This has to stop the test on a mismatch, because the loop below uses one index for both
    // lists.
    ASSERT_EQ(targetRuns.size(), sourceRuns.size());
    for (qsizetype i = 0; i < sourceRuns.size(); ++i)
        EXPECT_EQ(targetRuns[i], sourceRuns[i]);
}

TEST(RtfWriter, ParagraphsAlignmentIndentsAndTabsSurviveTheRoundTrip)
{
    QTextDocument source;
    QTextCursor cursor(&source);
    const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    bool first = true;
    for (const Qt::Alignment alignment : alignments) {
        QTextBlockFormat format;
        format.setAlignment(alignment);
        // A new document already holds one empty block. Formatting that block for the first
        // alignment, instead of inserting another, avoids a stray empty paragraph at the start.
        if (first)
            cursor.setBlockFormat(format);
        else
            cursor.insertBlock(format);
        first = false;
        cursor.insertText(QStringLiteral("kappale"), plainFormat());
    }
    QTextBlockFormat indented;
    indented.setLeftMargin(40);
    indented.setRightMargin(20);
    // A negative indent makes a hanging first line: with the left margin of 40 it starts at 30, so
    // the sign has to survive as well as the amount.
    indented.setTextIndent(-10);
    indented.setTopMargin(4);
    indented.setBottomMargin(6);
    // The stops are not in order of position, 300 coming before 200, and the check below compares
    // whole lists, so sorting them on the way would fail the test, as would losing a stop's type.
    indented.setTabPositions({QTextOption::Tab(100, QTextOption::LeftTab), QTextOption::Tab(300, QTextOption::RightTab),
                              QTextOption::Tab(200, QTextOption::CenterTab)});
    indented.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.insertBlock(indented);
    cursor.insertText(QStringLiteral("a\tb\tc"), plainFormat());
    cursor.insertBlock(QTextBlockFormat());  // an empty last paragraph stays

    QTextDocument target;
    roundTrip(source, target);
    // Four aligned paragraphs, the indented one and the empty last one make six. A reader that
    // took the last paragraph mark as a mere end of text would give five.
    ASSERT_EQ(target.blockCount(), 6);
    EXPECT_EQ(target.toPlainText(), source.toPlainText());
    QTextBlock block = target.begin();
    for (const Qt::Alignment alignment : alignments) {
        // Only the horizontal bits are compared. Qt reports an unset alignment as left, so the
        // first paragraph passes whether or not its alignment is written out.
        EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, alignment);
        block = block.next();
    }
    // The loop has stepped over the four aligned paragraphs, so block now stands on the indented
    // one.
    const QTextBlockFormat read = block.blockFormat();
    EXPECT_DOUBLE_EQ(read.leftMargin(), 40);
    EXPECT_DOUBLE_EQ(read.rightMargin(), 20);
    EXPECT_DOUBLE_EQ(read.textIndent(), -10);
    EXPECT_DOUBLE_EQ(read.topMargin(), 4);
    EXPECT_DOUBLE_EQ(read.bottomMargin(), 6);
    EXPECT_EQ(read.tabPositions(), indented.tabPositions());
    // The policy is a set of flags, so this asks for the break before the paragraph and leaves
    // other bits open.
    EXPECT_TRUE(read.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
}

TEST(RtfWriter, FinnishLettersAreWrittenAsHexAndOthersAsUnicode)
{
    QTextDocument source;
    const QString text = QString::fromUtf8("Yhtiö: åäöÅÄÖ 12 € – Ωmega \\{x}");
    QTextCursor(&source).insertText(text, plainFormat());
    const QString rtf = rtf::toRtf(source);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("{\\fonttbl{\\f0")) << rtf.toStdString();
    // Characters found in code page 1252 become two hex digits: ö is f6, the euro sign 80 and the
    // dash 96. Omega is not in it, so it is written by its decimal code, U+03A9 being 937, with a
    // question mark for readers that know no Unicode. Backslash and braces are markup and get a
    // backslash in front.
    EXPECT_TRUE(rtf.contains("Yhti\\'f6: \\'e5\\'e4\\'f6\\'c5\\'c4\\'d6 12 \\'80 \\'96 \\u937?mega \\\\\\{x\\}"))
        << rtf.toStdString();
    // Pure ASCII output reads the same in whichever ASCII-based encoding the text is stored or
    // passed on.
    for (const QChar c : rtf)
        ASSERT_LT(c.unicode(), 0x80) << rtf.toStdString();
    QTextDocument target;
    roundTrip(source, target);
    // The reader must also skip the question mark after the Unicode escape, or the word would come
    // back with it after the omega.
    EXPECT_EQ(target.toPlainText(), text);
}

TEST(RtfWriter, ColourTableStartsWithTheAutomaticColour)
{
    QTextDocument source;
    QTextCursor cursor(&source);
    QTextCharFormat green = plainFormat();
    green.setForeground(QColor(0, 128, 0));
    cursor.insertText("vihreä ", green);
    cursor.insertText("tavallinen", plainFormat());
    const QString rtf = rtf::toRtf(source);
    // The empty entry before the first semicolon is index 0, the automatic colour, so the first
    // real colour gets index 1.
    EXPECT_TRUE(rtf.contains("{\\colortbl ;\\red0\\green128\\blue0;}")) << rtf.toStdString();
    // Text without a foreground goes back to index 0. The space after each colour switch only ends
    // the control word, while the one after the escaped ä belongs to the text.
    EXPECT_TRUE(rtf.contains("\\cf1 vihre\\'e4 \\cf0 tavallinen")) << rtf.toStdString();
}

TEST(RtfWriter, UnsetFormatsAreWrittenAsTheDocumentsDefaultFont)
{
    QTextDocument source;
    source.setDefaultFont(QFont(QStringLiteral("Courier New"), 11));
    // No format is given, so the run itself has no family or size. The target keeps its own
    // default font, so the values checked below must have been written into the RTF.
    QTextCursor(&source).insertText(QStringLiteral("teksti"));
    QTextDocument target;
    roundTrip(source, target);
    const QList<RunInfo> runs = test::runsOf(target);
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].family, "Courier New");
    EXPECT_EQ(runs[0].points, 11);
}

TEST(RtfWriter, TablesSurviveTheRoundTrip)
{
    QTextDocument source;
    QTextCursor cursor(&source);
    cursor.insertText(QStringLiteral("Ennen"), plainFormat());
    QTextTableFormat format;
    format.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 100), QTextLength(QTextLength::FixedLength, 200)});
    QTextTable* table = cursor.insertTable(2, 2, format);
    const char* texts[2][2] = {{"Tili", "Saldo"}, {"1910", "100,00"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            table->cellAt(r, c).firstCursorPosition().insertText(QString::fromLatin1(texts[r][c]), plainFormat());
    // The last cursor position is still inside the last cell. Moving to the next block leaves the
    // table, where text inserted without the move would have joined the cell.
    QTextCursor after = table->lastCursorPosition();
    after.movePosition(QTextCursor::NextBlock);
    after.insertText(QStringLiteral("Jälkeen"), plainFormat());

    QTextDocument target;
    roundTrip(source, target);
    QTextTable* read = firstTable(target);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->rows(), 2);
    EXPECT_EQ(read->columns(), 2);
    const QList<QTextLength> widths = read->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 2);
    EXPECT_DOUBLE_EQ(widths[0].rawValue(), 100);
    EXPECT_DOUBLE_EQ(widths[1].rawValue(), 200);
    // Comparing with the source alone would pass if both texts were wrong alike, so the next check
    // pins the exact form: tabs between cells, and a line break after each row with no tab before
    // it.
    EXPECT_EQ(rtf::plainText(target), rtf::plainText(source));
    EXPECT_EQ(rtf::plainText(target), QString::fromUtf8("Ennen\r\nTili\tSaldo\r\n1910\t100,00\r\nJälkeen"));
    // Written again, the text is the same.
    EXPECT_EQ(rtf::toRtf(target), rtf::toRtf(source));
}

TEST(RtfWriter, PicturesSurviveTheRoundTripAsPng)
{
    QImage image(5, 2, QImage::Format_RGB32);
    image.fill(QColor(250, 20, 40));
    QTextDocument source;
    // This address and the name set on the picture format must be the same, since the document
    // finds the image by it.
    source.addResource(QTextDocument::ImageResource, QUrl("kuva.png"), image);
    QTextCursor cursor(&source);
    cursor.insertText(QStringLiteral("a"), plainFormat());
    QTextImageFormat picture;
    picture.setName(QStringLiteral("kuva.png"));
    picture.setWidth(10);
    picture.setHeight(4);
    cursor.insertImage(picture);
    cursor.insertText(QStringLiteral("b"), plainFormat());
    const QString rtf = rtf::toRtf(source);
    // The first pair is the stored image, 5 by 2 pixels. The goal pair is the shown size in twips
    // at 15 to a unit: 10 gives 150 and 4 gives 60.
    EXPECT_TRUE(rtf.contains("{\\pict\\pngblip\\picw5\\pich2\\picwgoal150\\pichgoal60")) << rtf.toStdString();

    QTextDocument target;
    rtf::readRtf(rtf, target);
    EXPECT_EQ(rtf::plainText(target), "ab");
    QTextImageFormat read;
    // The picture's format differs from that of the letters around it, so it forms a fragment of
    // its own.
    for (QTextBlock::iterator it = target.begin().begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
            read = it.fragment().charFormat().toImageFormat();
    ASSERT_TRUE(read.isValid());
    EXPECT_DOUBLE_EQ(read.width(), 10);
    EXPECT_DOUBLE_EQ(read.height(), 4);
    // The lookup uses the name found in the read format, so the test does not depend on how the
    // reader names its images.
    const QImage readImage = target.resource(QTextDocument::ImageResource, QUrl(read.name())).value<QImage>();
    EXPECT_EQ(readImage.size(), QSize(5, 2));
    // PNG loses nothing, so the colour can be compared exactly.
    EXPECT_EQ(readImage.pixelColor(3, 1), QColor(250, 20, 40));
}

TEST(RtfWriter, SelectionIsWrittenAlone)
{
    QTextDocument source;
    QTextCursor cursor(&source);
    cursor.insertText(QStringLiteral("alku "), plainFormat());
    QTextCharFormat bold = plainFormat();
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("lihava"), bold);
    cursor.insertText(QStringLiteral(" loppu"), plainFormat());
    cursor.setPosition(3);
    // Positions 3 to 9 of "alku lihava loppu" cut both runs: "u " comes from the plain one and
    // "liha" from the bold one. Without KeepAnchor the anchor would move along and nothing would
    // be selected.
    cursor.setPosition(9, QTextCursor::KeepAnchor);
    QTextDocument target;
    rtf::readRtf(rtf::selectionToRtf(cursor), target);
    EXPECT_EQ(target.toPlainText(), "u liha");
    const QList<RunInfo> runs = test::runsOf(target);
    ASSERT_EQ(runs.size(), 2);
    EXPECT_FALSE(runs[0].bold);
    EXPECT_TRUE(runs[1].bold);

    cursor.clearSelection();
    QTextDocument empty;
    // A cursor without a selection must give an empty document, not the whole text.
    rtf::readRtf(rtf::selectionToRtf(cursor), empty);
    EXPECT_TRUE(empty.isEmpty());
}

TEST(RtfWriter, TableInsideACellKeepsItsText)
{
    QTextDocument source;
    QTextCursor cursor(&source);
    QTextTable* outer = cursor.insertTable(1, 2);
    outer->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("ulompi"));
    QTextCursor inner = outer->cellAt(0, 1).firstCursorPosition();
    QTextTable* nested = inner.insertTable(1, 2);
    nested->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("sisä1"));
    nested->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("sisä2"));
    QTextDocument target;
    roundTrip(source, target);
    // Only the text is checked here, not whether the inner table is still a table. The tab after
    // the first word shows that the outer cells stay apart.
    const QString text = rtf::plainText(target);
    EXPECT_TRUE(text.startsWith("ulompi\t")) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("sisä1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("sisä2"))) << text.toStdString();
}

// Inputs that once read back otherwise: each reads, is written and reads back to the same text.
TEST(RtfWriter, FoundInputsReadBackToTheSameText)
{
    const struct {
        const char* rtf;
        const char* text;
    } cases[] = {
        // Control characters are no text, read directly or as \u.
        {"{\\rtf\x11\\trowd\\cellx2000\\pard\\intbl Ti\x01li\\cell\\row\\pard Lo\x1fppu\\par}", "\nTili\nLoppu"},
        {"{\\rtf1 a\\u17 b\tc\\u9 d}", "a\tc\t"},
    };
    for (const auto& c : cases) {
        QTextDocument document;
        rtf::readRtf(QString::fromLatin1(c.rtf), document);
        // The first reading is held against a literal, so the second comparison cannot pass on two
        // equally wrong texts.
        EXPECT_EQ(document.toPlainText(), QString::fromLatin1(c.text)) << c.rtf;
        QTextDocument again;
        rtf::readRtf(rtf::toRtf(document), again);
        EXPECT_EQ(again.toPlainText(), document.toPlainText()) << c.rtf;
    }
}
