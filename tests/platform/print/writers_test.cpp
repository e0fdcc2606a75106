/*
 * Checks three report writers against expected output: tab-separated text, HTML and RTF. The HTML
 * and RTF tests record a report through PrintSurface, whose beforeTableCell handler can change
 * cell formats, and pass the finished document to documentHtml or writeRtf. The text file tests
 * instead write straight to a TabTextFile, and the bytes are compared after close. Output goes
 * into a QTemporaryDir, which removes it when the test ends.
 */
#include "platform/print/HtmlWriter.h"
#include "platform/print/PrintSurface.h"
#include "platform/print/RtfWriter.h"
#include "platform/print/TabTextFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zelvo::print;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file shows up as a failed
// comparison.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A small report: a heading row made bold by the cell handler, a data row, and a cell whose text
// holds the table string's own separators.
std::shared_ptr<const PrintDocument> smallReport()
{
    PrintSurface surface;
    // Set before the tables are printed so that it applies to them. Rows count from 1, so row 1 is
    // the heading.
    surface.beforeTableCell = [](TableCellEvent& cell) {
        if (cell.row == 1)
            cell.format.bold = true;
    };
    surface.startDocument();
    surface.printText(QStringLiteral("Yritys Oy <&>"));
    // The part before the first ";" gives the column widths, with ">" for right alignment. The
    // rest are rows with "|" between cells.
    surface.table(QStringLiteral("2000|>1500;Tili|Saldo;Pankki|1 234,50;"));
    // Passed as data instead of one string, so "|" and ";" in the first cell are text and not
    // separators.
    TableData data{{{2000, CellAlignment::Left, {}}, {1500, CellAlignment::Right, {}}}, {{"Selite a|b;c", "7,00"}}};
    surface.table(data);
    surface.newPage();
    surface.printText(QStringLiteral("Käteinen"));
    surface.endDocument();
    // The shared pointer keeps the document alive after the local surface is destroyed.
    return surface.document();
}

}  // namespace

TEST(TabTextFile, WritesRowsAsTabSeparatedWindows1252Lines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tuloste.txt"));
    TabTextFile file;
    ASSERT_TRUE(file.open(path));
    EXPECT_TRUE(file.writeText(QStringLiteral("Yritys Oy   Sivu 1\r\nPäiväkirja")));
    // The empty offset cell stays as a leading TAB, "|" at the end of a row go, an empty row
    // between two ";" is an empty line and the empty rest after the last ";" is none.
    EXPECT_TRUE(file.writeTable(QStringLiteral(" 0|>1500|1200;|A|B|;|C;;x||y;")));
    // Cells given as data are not split at "|" or ";". A TAB inside a cell becomes a space, as it
    // would otherwise read as a new column, and the two empty cells at the end leave no trailing
    // TABs.
    TableData data{{}, {{"a|b;c", "d\te", "", ""}}};
    EXPECT_TRUE(file.writeTable(data));
    EXPECT_FALSE(QFile::exists(path)) << "the file takes its name when closed";
    ASSERT_TRUE(file.close());
    EXPECT_EQ(readAll(path), QByteArray("Yritys Oy   Sivu 1\r\nP\xe4iv\xe4kirja\r\n"
                                        "\tA\tB\r\n\tC\r\n\r\nx\t\ty\r\n"
                                        "a|b;c\td e\r\n"));
}

TEST(TabTextFile, RefusesAFileThatCannotBeWritten)
{
    TabTextFile file;
    EXPECT_FALSE(file.open(QStringLiteral("/nonexistent-folder/Tulostus.Prn")));
    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(file.writeText(QStringLiteral("x")));
    EXPECT_FALSE(file.open(QString()));
}

TEST(HtmlWriter, WritesTablesAsPrintedWithTheirSeparatorsKeptInCells)
{
    const QString html = documentHtml(*smallReport(), QStringLiteral("Tase"));
    EXPECT_TRUE(html.contains(QStringLiteral("<title>Tase</title>")));
    EXPECT_TRUE(html.contains(QStringLiteral(">Yritys Oy &lt;&amp;&gt;</p>")));
    // Widths are given in twips, 15 to a pixel: 2000 / 15 is 133.3, written as 133, and 1500 / 15
    // is 100.
    EXPECT_TRUE(html.contains(QStringLiteral("<col style=\"width:133px\"><col style=\"width:100px\">")));
    // The heading row as the cell handler made it, the amount column right-aligned.
    const qsizetype heading = html.indexOf(QStringLiteral(">Tili</td>"));
    ASSERT_GE(heading, 0);
    // Searching backwards from the cell, the bold style must come after the nearest row start,
    // which ties it to this row and not to an earlier one.
    EXPECT_TRUE(html.lastIndexOf(QStringLiteral("font-weight:bold"), heading) > html.lastIndexOf(QStringLiteral("<tr"), heading));
    EXPECT_TRUE(html.contains(QRegularExpression(QStringLiteral("text-align:right;[^>]*>1 234,50</td>"))));
    EXPECT_TRUE(html.contains(QStringLiteral(">Selite a|b;c</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("page-break-before:always")));
    EXPECT_TRUE(html.indexOf(QStringLiteral("Käteinen")) > html.indexOf(QStringLiteral("page-break-before")));
}

TEST(HtmlWriter, RowBackgroundsAndColoursReachTheFile)
{
    PrintSurface surface;
    surface.beforeTableCell = [](TableCellEvent& cell) {
        if (cell.row == 2 && cell.column == 1) {
            // Colours hold blue in the high byte and red in the low one, so 0x00FFFF comes out as
            // #ffff00. The handler is at row 2 here, so the background has to reach the row before
            // it.
            cell.setRowBackground(1, 0x00FFFF);  // yellow
            cell.format.textColour = 0x0000FF;  // red
        }
    };
    surface.startDocument();
    surface.table(QStringLiteral("1000|1000;a|b;c|d;"));
    surface.endDocument();
    const QString html = documentHtml(*surface.document());
    EXPECT_TRUE(html.contains(QStringLiteral("<tr style=\"background-color:#ffff00\"><td style=\"font-family:'Arial';font-size:10pt\">a</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("color:#ff0000\">c</td>")));
}

TEST(RtfWriter, WritesTablesWithCellEdgesAndEscapedText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tmp.rtf"));
    ASSERT_TRUE(writeRtf(*smallReport(), path));
    const QByteArray rtf = readAll(path);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    EXPECT_TRUE(rtf.contains("{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}"));
    // \cellx holds a cell's right edge and not its width, so the second value is 2000 + 1500 =
    // 3500.
    EXPECT_TRUE(rtf.contains("\\cellx2000\\cellx3500"));
    EXPECT_TRUE(rtf.contains("\\pard\\intbl\\qr {\\f0\\fs20\\cf1 1 234,50}\\cell"));
    EXPECT_TRUE(rtf.contains("\\b\\cf1 Tili}"));
    EXPECT_TRUE(rtf.contains("Selite a|b;c"));
    EXPECT_TRUE(rtf.contains("Yritys Oy <&>"));
    EXPECT_TRUE(rtf.contains("\\page"));
    EXPECT_TRUE(rtf.contains("K\\'e4teinen"));
    EXPECT_TRUE(rtf.endsWith("}\n"));
}
