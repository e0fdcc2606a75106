// Reading RTF as rich-text controls and word processors write it.

#include "RtfTestSupport.h"
#include "platform/rtf/RtfPlainText.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <gtest/gtest.h>

using namespace zelvo;
using test::RunInfo;

namespace {

const QColor green(0, 128, 0);
const QColor red(255, 0, 0);

// Builds the expected run with no style and no colour set. The helpers below add one property each
// and can be nested, as in bold(run("12", "Arial", 10)).
RunInfo run(const QString& text, const QString& family, double points)
{
    RunInfo r;
    r.text = text;
    r.family = family;
    r.points = points;
    return r;
}

// These take the run by value, so they change a copy and return it.
RunInfo bold(RunInfo r) { r.bold = true; return r; }
RunInfo italic(RunInfo r) { r.italic = true; return r; }
RunInfo underline(RunInfo r) { r.underline = true; return r; }
RunInfo strike(RunInfo r) { r.strike = true; return r; }
RunInfo coloured(RunInfo r, QColor c) { r.colour = c; return r; }

// Reads into a fresh document, so nothing carries over from one case to the next.
QString textOf(const QString& rtf)
{
    QTextDocument document;
    rtf::readRtf(rtf, document);
    return document.toPlainText();
}

// Encodes the image as PNG in memory and returns it as hex digits, the form in which \pict holds
// its data.
QString pngHex(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(png.toHex());
}

// The pictures of `document` with their display sizes in pixels.
struct PictureInfo {
    QImage image;
    QSizeF size;
};

// Goes through all blocks, those in table cells included, and returns the pictures in document
// order.
QList<PictureInfo> picturesOf(const QTextDocument& document)
{
    QList<PictureInfo> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
            if (const QTextCharFormat format = it.fragment().charFormat(); format.isImageFormat()) {
                // The format holds just a name and the display size; the pixels are kept as a
                // resource of the document under that name.
                const QTextImageFormat image = format.toImageFormat();
                pictures.append({document.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>(),
                                 QSizeF(image.width(), image.height())});
            }
    return pictures;
}

}  // namespace

// The older control writes a colour table without the automatic entry and resets with \plain.
TEST(RtfReader, ReadsTheOlderControlsForm)
{
    // Without an empty first entry, black is colour 0 and green is colour 1, so \cf1 means green.
    // \plain drops the font and size as well as the styles, which is why \f2\fs20 follows it each
    // time. \fs counts half points: 20 is 10 pt.
    const QString sample =
        "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman\\fcharset2 Symbol;}"
        "{\\f2\\fswiss Arial;}}\r\n"
        "{\\colortbl\\red0\\green0\\blue0;\\red0\\green128\\blue0;}\r\n"
        "\\deflang1035\\pard\\plain\\f2\\fs20 Tosite \\plain\\f2\\fs20\\b 12\\plain\\f2\\fs20  hyv\\'e4ksytty\\par\r\n"
        "\\pard\\qc\\plain\\f2\\fs20\\cf1\\ul Linkki\\plain\\f2\\fs20 \\par\r\n"
        "}\r\n";
    QTextDocument document;
    rtf::readRtf(sample, document);
    const auto blocks = test::blocksOf(document);
    ASSERT_EQ(blocks.size(), 2);
    EXPECT_EQ(blocks[0].alignment, Qt::AlignLeft);
    // Of the two spaces before "hyv", the first ends the control word \fs20 and the second is
    // text, so the run starts with one space.
    EXPECT_EQ(blocks[0].runs, (QList<RunInfo>{run("Tosite ", "Arial", 10), bold(run("12", "Arial", 10)),
                                              run(QString::fromUtf8(" hyväksytty"), "Arial", 10)}));
    EXPECT_EQ(blocks[1].alignment, Qt::AlignHCenter);
    EXPECT_EQ(blocks[1].runs, (QList<RunInfo>{coloured(underline(run("Linkki", "Arial", 10)), green)}));
}

// The newer control and word processors: automatic colour first, \ansicpg, toggles with 0.
TEST(RtfReader, ReadsTheNewerControlsForm)
{
    // The lone ";" at the start of the colour table is the automatic entry. \cf1 is therefore red,
    // and \cf0 goes back to no colour.
    const QString sample =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1035{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
        "{\\f1\\froman\\fcharset0 Times New Roman;}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
        "{\\*\\generator Kirjoitin 5.0;}\\viewkind4\\uc1\\pard\\f0\\fs20 Summa \\b 1\\'a0234,50 \\'80\\b0\\par\r\n"
        "\\pard\\qr\\cf1\\i\\f1\\fs24 Punainen\\cf0\\i0\\par\r\n"
        "\\pard\\qj\\strike Yliviivattu\\strike0\\tab loppu\\line rivi\\par\r\n"
        "}\r\n";
    QTextDocument document;
    rtf::readRtf(sample, document);
    const auto blocks = test::blocksOf(document);
    ASSERT_EQ(blocks.size(), 3);
    EXPECT_EQ(blocks[0].runs, (QList<RunInfo>{run("Summa ", "Arial", 10),
                                              bold(run(QString::fromUtf8("1\u00a0234,50 €"), "Arial", 10))}));
    EXPECT_EQ(blocks[1].alignment, Qt::AlignRight);
    EXPECT_EQ(blocks[1].runs, (QList<RunInfo>{coloured(italic(run("Punainen", "Times New Roman", 12)), red)}));
    EXPECT_EQ(blocks[2].alignment, Qt::AlignJustify);
    // \pard resets the paragraph only, so the font and size from the line before still apply here.
    // The tab and the line break are characters within the run, and \line does not start a new
    // block.
    EXPECT_EQ(blocks[2].runs, (QList<RunInfo>{strike(run("Yliviivattu", "Times New Roman", 12)),
                                              run(QString("\tloppu") + QChar(QChar::LineSeparator) + "rivi",
                                                  "Times New Roman", 12)}));
}

TEST(RtfReader, FinnishLettersInEveryForm)
{
    // The euro sign tells Windows-1252 from Latin-1, since byte 80 is a euro only in the former.
    const QString expected = QString::fromUtf8("åäöÅÄÖ€");
    // Hex escapes, either case.
    EXPECT_EQ(textOf("{\\rtf1\\ansi \\'e5\\'E4\\'f6\\'c5\\'C4\\'d6\\'80}"), expected);
    // Unicode with its fallback skipped.
    EXPECT_EQ(textOf("{\\rtf1\\ansi\\uc1\\u229?\\u228?\\u246?\\u197?\\u196?\\u214?\\u8364?}"), expected);
    // 8-bit characters written as they are, from a file's bytes.
    EXPECT_EQ(textOf(rtf::decodeRtfBytes("{\\rtf1\\ansi \xe5\xe4\xf6\xc5\xc4\xd6\x80}")), expected);
}

TEST(RtfReader, UnicodeFallbackIsSkippedByTheCurrentCount)
{
    struct Case {
        const char* rtf;
        QString text;
    };
    const Case cases[] = {
        {"{\\rtf1 \\u937?X}", QString::fromUtf8("ΩX")},
        {"{\\rtf1 \\uc2\\u937\\'3f\\'3fX}", QString::fromUtf8("ΩX")},
        {"{\\rtf1 \\uc0\\u937 X}", QString::fromUtf8("ΩX")},
        {"{\\rtf1 \\uc2\\u937 ab c}", QString::fromUtf8("Ω c")},
        {"{\\rtf1 {\\uc3\\u937}A}", QString::fromUtf8("ΩA")},  // a group end stops the skipping
        {"{\\rtf1 \\u-3?}", QString::fromUtf8("\xEF\xBF\xBD")},  // negative: code unit + 65536
        {"{\\rtf1 \\u55357?\\u56832?}", QString::fromUtf8("\xF0\x9F\x98\x80")},  // a surrogate pair
        {"{\\rtf1 \\uc1\\u937\\par X}", QString::fromUtf8("ΩX")},  // a control word is one character
    };
    for (const Case& c : cases)
        EXPECT_EQ(textOf(c.rtf), c.text) << c.rtf;
}

TEST(RtfReader, UnknownControlWordsAndDestinationsAreSkipped)
{
    // An unknown control word disappears with its number, but the text around it stays, so {\outo
    // ...} still gives its text. A group that opens with \* and an unknown word is dropped whole,
    // nested groups included. A field shows its result and not its instruction, and text between
    // \v and \v0 is hidden.
    const QString sample =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\stylesheet{\\s0 Normaali;}}{\\info{\\title Otsikko}}"
        "{\\*\\tuntematon salainen {\\b sisempi}}{\\header Yläteksti}"
        "alku \\kummallinen123 teksti\\mystery-5 {\\outo n\\'e4kyy} "
        "{\\field{\\*\\fldinst HYPERLINK \"http://esimerkki\"}{\\fldrslt linkki}}"
        "{\\pntext\\f0 1.\\tab}{\\*\\pn\\pnlvlbody{\\pntxta .}}"
        "\\v piilotettu\\v0 loppu}";
    EXPECT_EQ(textOf(sample), QString::fromUtf8("alku tekstin\u00e4kyy linkki1.\tloppu"));
}

TEST(RtfReader, MalformedInputIsReadAsFarAsItGoes)
{
    // Each case expects the text that can still be recovered. A font size, colour or font number
    // out of range must not cost any text, and a \bin count larger than what is left takes the
    // rest of the input.
    struct Case {
        QString rtf;
        QString text;
    };
    const Case cases[] = {
        {"{\\rtf1 abc}}}def", "abcdef"},      // extra closing braces
        {"{\\rtf1{\\b abc", "abc"},           // missing closing braces
        {"{\\rtf1 abc\\'e", "abc"},           // truncated hex escape
        {"{\\rtf1 abc\\'", "abc"},
        {"{\\rtf1 abc\\'zzdef}", "abczzdef"}, // not a hex escape
        {"{\\rtf1 ab\\", "ab"},               // trailing backslash
        {"{\\rtf1 a\\u}", "a"},               // \u without its number
        {"{\\rtf1 a\\fs-5 b\\fs99999999999999 c\\cf99 d\\f77 e}", "abcde"},
        {"{\\rtf1 a\\bin99999 b}", "a"},       // binary data past the end
        {"{\\fonttbl{\\f0 Arial", ""},        // a table that never ends
        {"{\\rtf1 {\\pict\\pngblip 0a1b2c}x}", "x"},  // broken picture data
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textOf(c.rtf), c.text) << c.rtf.toStdString();
}

TEST(RtfReader, DeepNestingDoesNotExhaustTheParser)
{
    // With 200000 nested groups, a reader that called itself once per group could run out of
    // stack. The "y" shows that reading goes on after all of them have closed.
    const QString deep = "{\\rtf1 " + QString(200000, u'{') + "x" + QString(200000, u'}') + "y}";
    EXPECT_EQ(textOf(deep), "xy");
}

TEST(RtfReader, BareFragmentsAreRead)
{
    QTextDocument document;
    // There is no {\rtf1 header or outer group here. \b0 is followed by two spaces, of which the
    // second belongs to the text.
    rtf::readRtf("\\b \\tab Ajopvm:\\b0  1.2.2024\\line ", document);
    const auto runs = test::runsOf(document);
    ASSERT_EQ(runs.size(), 2);
    EXPECT_TRUE(runs[0].bold);
    EXPECT_EQ(runs[0].text, "\tAjopvm:");
    EXPECT_EQ(runs[1].text, QString(" 1.2.2024") + QChar(QChar::LineSeparator));
}

TEST(RtfReader, ParagraphPropertiesAndTheirReset)
{
    QTextDocument document;
    rtf::readRtf("{\\rtf1\\pard\\li720\\ri360\\fi-360\\sb120\\sa240\\tx1500\\tqr\\tx6000 a\\tab b\\par"
                 "\\pard c\\par\\page d}",
                 document);
    const QTextBlock first = document.begin();
    const QTextBlockFormat format = first.blockFormat();
    // Twips become pixels at 15 to 1: 720 / 15 = 48, 360 / 15 = 24 and 120 / 15 = 8. The negative
    // first-line indent keeps its sign, and the tab stops 1500 and 6000 become 100 and 400.
    EXPECT_DOUBLE_EQ(format.leftMargin(), 48);
    EXPECT_DOUBLE_EQ(format.rightMargin(), 24);
    EXPECT_DOUBLE_EQ(format.textIndent(), -24);
    EXPECT_DOUBLE_EQ(format.topMargin(), 8);
    EXPECT_DOUBLE_EQ(format.bottomMargin(), 16);
    const QList<QTextOption::Tab> tabs = format.tabPositions();
    ASSERT_EQ(tabs.size(), 2);
    EXPECT_DOUBLE_EQ(tabs[0].position, 100);
    EXPECT_EQ(tabs[0].type, QTextOption::LeftTab);
    EXPECT_DOUBLE_EQ(tabs[1].position, 400);
    // \tqr applies to the \tx that follows it, so the first stop stays a left tab.
    EXPECT_EQ(tabs[1].type, QTextOption::RightTab);
    const QTextBlock second = first.next();
    EXPECT_EQ(second.text(), "c");
    // \pard cleared the margins and the tab stops.
    EXPECT_DOUBLE_EQ(second.blockFormat().leftMargin(), 0);
    EXPECT_TRUE(second.blockFormat().tabPositions().isEmpty());
    const QTextBlock third = second.next();
    EXPECT_EQ(third.text(), "d");
    // \page adds no paragraph of its own; it becomes a property of the one that follows.
    EXPECT_TRUE(third.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
}

TEST(RtfReader, TheLastParagraphMarkEndsTheText)
{
    struct Case {
        const char* rtf;
        int blocks;
    };
    // \par ends a paragraph and does not open the next, so "a\par" is one block and "a\par\par"
    // has one empty block after the first. Empty input still gives 1, because a QTextDocument
    // always holds a block.
    const Case cases[] = {
        {"{\\rtf1 a\\par}", 1},
        {"{\\rtf1 a}", 1},
        {"{\\rtf1 a\\par\\par}", 2},
        {"{\\rtf1 a\\par b}", 2},
        {"{\\rtf1 }", 1},
    };
    for (const Case& c : cases) {
        QTextDocument document;
        rtf::readRtf(c.rtf, document);
        EXPECT_EQ(document.blockCount(), c.blocks) << c.rtf;
    }
}

TEST(RtfReader, SimpleTableBecomesOneTable)
{
    // Each row repeats its own \trowd definition, yet both must end up in a single table. The
    // \pard without \intbl before "Loppu" leads back out of it.
    const QString sample =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\r\n"
        "\\trowd\\trgaph108\\cellx2000\\cellx5000\r\n"
        "\\pard\\intbl Tili\\cell\\pard\\intbl\\qr Saldo\\cell\\row\r\n"
        "\\trowd\\trgaph108\\cellx2000\\cellx5000\r\n"
        "\\pard\\intbl 1910\\cell\\pard\\intbl\\qr 1\\'a0000,00\\par toinen\\cell\\row\r\n"
        "\\pard Loppu\\par}";
    QTextDocument document;
    rtf::readRtf(sample, document);
    QTextTable* table = nullptr;
    // Keeps the first child frame that is a table; qobject_cast gives null for other frames.
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        table = table ? table : qobject_cast<QTextTable*>(frame);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows(), 2);
    ASSERT_EQ(table->columns(), 2);
    // Selects from the first to the last position of the cell. selectedText marks a paragraph
    // break with U+2029 and not with a newline.
    const auto cellText = [&](int r, int c) {
        QTextCursor cursor = table->cellAt(r, c).firstCursorPosition();
        cursor.setPosition(table->cellAt(r, c).lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cursor.selectedText();
    };
    EXPECT_EQ(cellText(0, 0), "Tili");
    EXPECT_EQ(cellText(1, 0), "1910");
    EXPECT_EQ(cellText(1, 1), QString::fromUtf8("1\u00a0000,00") + QChar(QChar::ParagraphSeparator) + "toinen");
    EXPECT_EQ(table->cellAt(0, 1).firstCursorPosition().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 2);
    // \cellx gives right edges, so a width is the distance from the edge before: 2000 - 0 and 5000
    // - 2000 = 3000, then divided by 15 for pixels.
    EXPECT_DOUBLE_EQ(widths[0].rawValue(), 2000 / 15.0);
    EXPECT_DOUBLE_EQ(widths[1].rawValue(), 3000 / 15.0);
    // In plain text, cells are joined with TAB and rows with CR LF. A paragraph break inside a
    // cell is also CR LF, so "toinen" gets a line of its own.
    EXPECT_EQ(rtf::plainText(sample),
              QString::fromUtf8("Tili\tSaldo\r\n1910\t1\u00a0000,00\r\ntoinen\r\nLoppu"));
}

TEST(RtfReader, PngAndJpegPicturesAreShownOthersDropped)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    const QString png = pngHex(image);
    // The first picture has a goal size of 120 by 90 twips, which is 8 by 6 pixels. The second has
    // none, so its own 4 by 3 pixels are scaled by 50 % and 200 % to 2 by 6. The two metafiles are
    // left out without losing the letters around them.
    const QString sample = "{\\rtf1 a{\\pict\\pngblip\\picw4\\pich3\\picwgoal120\\pichgoal90\r\n" + png +
                           "}b{\\pict\\wmetafile8\\picw100\\pich100 0102030405}c"
                           "{\\*\\shppict{\\pict\\pngblip\\picscalex50\\picscaley200 " + png + "}}"
                           "{\\nonshppict{\\pict\\wmetafile8 0a0b0c}}d}";
    QTextDocument document;
    rtf::readRtf(sample, document);
    EXPECT_EQ(rtf::plainText(document), "abcd");
    const QList<PictureInfo> pictures = picturesOf(document);
    ASSERT_EQ(pictures.size(), 2);
    EXPECT_EQ(pictures[0].image.size(), QSize(4, 3));
    // PNG keeps exact colours, so a pixel can be compared. For the JPEG below only the size is
    // checked, as its compression may change colours.
    EXPECT_EQ(pictures[0].image.pixelColor(1, 1), QColor(10, 200, 30));
    EXPECT_EQ(pictures[0].size, QSizeF(8, 6));  // the goal size in twips, shown in pixels
    EXPECT_EQ(pictures[1].size, QSizeF(2, 6));  // the natural size, scaled

    // JPEG support comes from an image plugin that may not be installed, and the test needs it to
    // make its sample.
    if (QImageWriter::supportedImageFormats().contains("jpeg")) {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&buffer, "JPEG"));
        QTextDocument withJpeg;
        rtf::readRtf("{\\rtf1 {\\pict\\jpegblip " + QString::fromLatin1(jpeg.toHex()) + "}}", withJpeg);
        const QList<PictureInfo> jpegPictures = picturesOf(withJpeg);
        ASSERT_EQ(jpegPictures.size(), 1);
        EXPECT_EQ(jpegPictures[0].image.size(), QSize(4, 3));
    }
}

TEST(RtfReader, InsertingReplacesTheSelectionAndKeepsTheTargetParagraph)
{
    QTextDocument document;
    document.setPlainText("alku LOPPU");
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    QTextCursor(&document).setBlockFormat(centred);
    QTextCursor cursor(&document);
    // Positions 5 to 10 select "LOPPU".
    cursor.setPosition(5);
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    rtf::insertRtf(cursor, "{\\rtf1\\pard\\qr\\b uusi\\b0  teksti}");
    EXPECT_EQ(document.toPlainText(), "alku uusi teksti");
    // The first inserted paragraph joins the one already there, so its \qr is ignored and the
    // centring stays.
    EXPECT_EQ(document.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // The cursor ends after the new text: 5 for "alku ", 4 for "uusi" and 7 for " teksti" make 16.
    EXPECT_EQ(cursor.position(), 16);
    const auto runs = test::runsOf(document);
    ASSERT_EQ(runs.size(), 3);
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[1].text, "uusi");

    // Several paragraphs split the target paragraph.
    QTextDocument split;
    split.setPlainText("XY");
    QTextCursor middle(&split);
    middle.setPosition(1);
    rtf::insertRtf(middle, "{\\rtf1 a\\par\\pard\\qc b}");
    EXPECT_EQ(split.toPlainText(), "Xa\nbY");
    // The second paragraph is new and so brings its own \qc, and the rest of the split paragraph,
    // "Y", ends up in it.
    EXPECT_EQ(split.lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

TEST(RtfReader, RichTextOrPlainTextAsAStoredValueHoldsIt)
{
    EXPECT_TRUE(rtf::isRtf("{\\rtf1\\ansi x}"));
    // The signature must be at the very start; even one space before it makes the value plain
    // text.
    EXPECT_FALSE(rtf::isRtf(" {\\rtf1 x}"));
    EXPECT_FALSE(rtf::isRtf("Vuokra {tammikuu}"));
    QTextDocument document;
    // Without the signature, backslashes and braces are kept as typed, and CR LF becomes one
    // paragraph break. The call below replaces this content and does not add to it.
    rtf::setRichText(document, "Vuokra \\b {tammikuu}\r\ntoinen");
    EXPECT_EQ(document.toPlainText(), "Vuokra \\b {tammikuu}\ntoinen");
    rtf::setRichText(document, "{\\rtf1 \\b Vuokra}");
    EXPECT_EQ(document.toPlainText(), "Vuokra");
    EXPECT_TRUE(test::runsOf(document).value(0).bold);
}

// Parameters at the 32-bit edges are read, shown and written back without overflow: a width that
// does not fit keeps the nearest size there is.
TEST(RtfReader, ParametersAtThe32BitEdgesReadAndWriteBack)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The cases cover cell edges, some in falling order, then paragraph and character values, and
    // last picture sizes and scales. Some numbers, such as 99999999999, do not fit in 32 bits at
    // all.
    const QString cases[] = {
        "{\\rtf1\\trowd\\cellx-2147483648\\cellx2147483647\\pard\\intbl a\\cell b\\cell\\row}",
        "{\\rtf1\\trowd\\cellx2147483647\\cellx-2147483648\\cellx99999999999\\pard\\intbl a\\cell b\\cell c\\cell\\row}",
        "{\\rtf1\\li-2147483648\\ri2147483647\\fi-99999999999\\sb2147483647\\sa-2147483648\\tx2147483647"
        "\\fs2147483647\\cf-2147483648\\f-2147483648\\uc-2147483648\\u-2147483648 a\\par}",
        "{\\rtf1 {\\pict\\pngblip\\picwgoal2000000000\\pichgoal-2147483648\\picscalex200\\picscaley2147483647 "
            + pngHex(image) + "}}",
    };
    for (const QString& sample : cases) {
        QTextDocument document;
        rtf::readRtf(sample, document);
        const QString written = rtf::toRtf(document);
        QTextDocument again;
        rtf::readRtf(written, again);
        // Only the text is compared after the round trip, because a value that had to be limited
        // need not come back as it was written.
        EXPECT_EQ(again.toPlainText(), document.toPlainText()) << sample.left(80).toStdString();
        for (const QTextFrame* frame : document.rootFrame()->childFrames()) {
            if (const auto* table = qobject_cast<const QTextTable*>(frame)) {
                // An edge to the left of the one before it would give a negative width by plain
                // subtraction.
                for (const QTextLength& width : table->format().columnWidthConstraints())
                    EXPECT_GE(width.rawValue(), 0);
            }
        }
    }
    QTextDocument wide;
    rtf::readRtf(cases[0], wide);
    const auto* table = qobject_cast<const QTextTable*>(wide.rootFrame()->childFrames().value(0));
    ASSERT_NE(table, nullptr);
    // The second column runs from -2147483648 to 2147483647. That distance, 4294967295, is more
    // than a signed 32-bit number holds, so the subtraction needs a wider type.
    EXPECT_DOUBLE_EQ(table->format().columnWidthConstraints().value(1).rawValue(), 4294967295.0 / 15);
    QTextDocument scaled;
    rtf::readRtf(cases[3], scaled);
    const QList<PictureInfo> pictures = picturesOf(scaled);
    ASSERT_EQ(pictures.size(), 1);
    // 2e9 twips at 200 % keeps the largest width; the natural 45 twips at 2147483647 % is 966367641.
    EXPECT_EQ(pictures[0].size, QSizeF(2147483647 / 15.0, 966367641 / 15.0));
}
