/*
 * Checks how tables written as text are parsed: parseTableFormat reads the column descriptors, and
 * parseTableString reads a whole table, descriptors first and rows after. Nothing is drawn.
 */
#include "platform/print/TableData.h"

#include <gtest/gtest.h>

using namespace zelvo::print;

TEST(TableString, FormatDescriptorsGiveWidthsAlignmentAndMarks)
{
    const std::vector<TableColumn> columns = parseTableFormat(QStringLiteral(" 0|>1500|1200|^800|<700|+>90.5"));
    ASSERT_EQ(columns.size(), 6u);
    const double widths[] = {0, 1500, 1200, 800, 700, 90.5};
    const CellAlignment alignments[] = {CellAlignment::Left, CellAlignment::Right, CellAlignment::Left,
                                        CellAlignment::Centre, CellAlignment::Left, CellAlignment::Right};
    for (size_t i = 0; i < columns.size(); ++i) {
        EXPECT_DOUBLE_EQ(columns[i].width, widths[i]) << i;
        EXPECT_EQ(columns[i].alignment, alignments[i]) << i;
    }
    // The sign that is not about alignment is kept as a mark: "+>90.5" gives width 90.5, right
    // alignment and the mark "+".
    EXPECT_EQ(columns[5].marks, QStringLiteral("+"));
    EXPECT_TRUE(parseTableFormat(QString()).empty());
}

TEST(TableString, RowsEndWithSemicolonTheLastOneOptional)
{
    struct Case {
        const char* text;
        size_t columns;
        std::vector<QStringList> rows;
    };
    // Rows need not match the columns, and empty cells are kept: "x||y|" has four cells under one
    // column.
    const Case cases[] = {
        {"|>1500|1200;|A|B;|C;", 3, {{"", "A", "B"}, {"", "C"}}},
        {"|>1500|1200;|A|B;|C", 3, {{"", "A", "B"}, {"", "C"}}},
        {">1000;;;;", 1, {{""}, {""}, {""}}},
        {"; | ;", 0, {{" ", " "}}},
        {"1000|2000", 2, {}},
        {"1000;x||y|", 1, {{"x", "", "y", ""}}},
    };
    for (const Case& c : cases) {
        const TableData table = parseTableString(QString::fromUtf8(c.text));
        EXPECT_EQ(table.columns.size(), c.columns) << c.text;
        EXPECT_EQ(table.rows, c.rows) << c.text;
    }
}
