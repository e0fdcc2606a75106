// The flex grid: formats, subtotal rows, merging and sorting.

#include "platform/grid/FlexGrid.h"
#include "platform/grid/RecordsetModel.h"
#include "platform/jet/Currency.h"
#include "platform/jet/RowSink.h"
#include "platform/ui/Twips.h"

#include <QAbstractItemDelegate>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QDateTime>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cmath>

namespace zelvo::grid {
namespace {

// Heading row and a fixed column; rows of (group, amount).
void fill(FlexGrid& grid, const QList<std::pair<QString, double>>& rows)
{
    // Column 0 is left unset, so the group is column 1 and the amount column 2. Cells are set one
    // by one here, after the grid has its full size.
    grid.setCols(3);
    grid.setRows(1 + int(rows.size()));
    grid.setTextMatrix(0, 1, QStringLiteral("Ryhmä"));
    grid.setTextMatrix(0, 2, QStringLiteral("Summa"));
    for (int i = 0; i < rows.size(); ++i) {
        grid.setTextMatrix(i + 1, 1, rows[i].first);
        grid.setTextMatrix(i + 1, 2, rows[i].second);
    }
}

TEST(FlexGrid, FormatsGoThroughTheInstalledFormatter)
{
    // The formatter is static and so shared by every grid. This one joins the format and the raw
    // value with a colon, which shows in the text exactly what it was handed.
    FlexGrid::setFormatter([](const QVariant& v, const QString& f) { return f + QLatin1Char(':') + v.toString(); });
    FlexGrid grid;
    fill(grid, {{QStringLiteral("A"), 1.5}});
    grid.setColFormat(2, QStringLiteral("#0.00"));
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("#0.00:1.5"));
    EXPECT_EQ(grid.TextMatrix(0, 2), QStringLiteral("Summa"));  // headings are not formatted
    EXPECT_EQ(grid.cellValue(1, 2).toDouble(), 1.5);

    // Rows set in bulk are formatted and kept as cell by cell; rows past the grid are left out.
    grid.setRows(3);
    grid.setRowValues(1, 1, {{QStringLiteral("B"), 2.25}, {QStringLiteral("C"), 3}, {QStringLiteral("D"), 4}});
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("B"));
    EXPECT_EQ(grid.TextMatrix(2, 2), QStringLiteral("#0.00:3"));
    EXPECT_EQ(grid.cellValue(1, 2).toDouble(), 2.25);
    EXPECT_EQ(grid.Rows(), 3);
    // Taken out again because it would outlive this grid and change the texts that later tests in
    // the same process read.
    FlexGrid::setFormatter({});
}

TEST(FlexGrid, SubtotalsPerGroupAndGrandTotal)
{
    FlexGrid grid;
    fill(grid, {{QStringLiteral("A"), 1}, {QStringLiteral("A"), 2}, {QStringLiteral("B"), 4}});
    // The grand total is made before the group totals. The group pass then has to insert its rows
    // above it and keep it from being counted as a group of its own.
    grid.Subtotal(-1, 2, {}, Qt::magenta, QStringLiteral("Kaikki yhteensä"));
    grid.Subtotal(1, 2, {}, Qt::blue, QStringLiteral("%s yhteensä"));
    // A, A, "A yhteensä", B, "B yhteensä", grand total.
    ASSERT_EQ(grid.Rows(), 7);
    EXPECT_EQ(grid.TextMatrix(3, 1), QStringLiteral("A yhteensä"));
    EXPECT_EQ(grid.cellValue(3, 2).toDouble(), 3);
    EXPECT_EQ(grid.TextMatrix(5, 1), QStringLiteral("B yhteensä"));
    EXPECT_EQ(grid.cellValue(5, 2).toDouble(), 4);
    EXPECT_EQ(grid.TextMatrix(6, 1), QStringLiteral("Kaikki yhteensä"));
    EXPECT_EQ(grid.cellValue(6, 2).toDouble(), 7);
    EXPECT_EQ(grid.cellBackColor(6, 2), QColor(Qt::magenta));
    EXPECT_TRUE(grid.isSubtotalRow(3));
    EXPECT_FALSE(grid.isSubtotalRow(4));

    // A second total column fills the same rows.
    grid.Subtotal(1, 0, {}, Qt::blue, QStringLiteral("%s yhteensä"));
    EXPECT_EQ(grid.Rows(), 7);
    grid.clearSubtotals();
    EXPECT_EQ(grid.Rows(), 4);
}

TEST(FlexGrid, MoneyTotalsAreExact)
{
    // Debits and credits that cancel: a double sum leaves a tiny negative rest.
    FlexGrid grid;
    // The first thousand rows come to 500 × (0.3 - 0.1) = 100 and the second thousand to 500 ×
    // (0.1 - 0.3) = -100, so the exact total is zero.
    QList<std::pair<QString, double>> rows;
    for (int i = 0; i < 1000; ++i)
        rows.append({QStringLiteral("A"), i % 2 ? -0.1 : 0.3});
    for (int i = 0; i < 1000; ++i)
        rows.append({QStringLiteral("A"), i % 2 ? -0.3 : 0.1});
    fill(grid, rows);
    double naive = 0;
    for (const auto& row : rows)
        naive += row.second;
    // Guards the test itself: if a plain double sum came out as zero for these rows, the check on
    // the grid's total would prove nothing.
    ASSERT_NE(naive, 0.0);
    grid.Subtotal(-1, 2, QStringLiteral("#0.00"), Qt::magenta, QStringLiteral("Kaikki yhteensä"));
    const double total = grid.cellValue(grid.Rows() - 1, 2).toDouble();
    EXPECT_EQ(total, 0.0);
    // Negative zero compares equal to 0.0, so the check above would let it through; the sign has
    // to be looked at separately.
    EXPECT_FALSE(std::signbit(total));

    // Currency values add up exactly, whatever the format.
    FlexGrid money;
    money.setCols(3);
    money.setRows(3);
    // A unit is a ten-thousandth: 1 and -3 units make -2 units, or -0.0002. Rounding to the two
    // decimals of the format used above would lose this, and here no format is given.
    money.setTextMatrix(1, 2, QVariant::fromValue(Currency::fromUnits(1)));
    money.setTextMatrix(2, 2, QVariant::fromValue(Currency::fromUnits(-3)));
    money.Subtotal(-1, 2, {}, Qt::magenta, QStringLiteral("Kaikki yhteensä"));
    EXPECT_EQ(money.cellValue(3, 2).toDouble(), -0.0002);
}

TEST(FlexGrid, MergesEqualCellsAndSortsByColumn)
{
    FlexGrid grid;
    fill(grid, {{QStringLiteral("B"), 3}, {QStringLiteral("A"), 1}, {QStringLiteral("B"), 2}});
    // Sorting by amount gives A 1, B 2, B 3, which brings the two B rows together. Merging joins
    // neighbours, so the span of 2 checked below depends on this order.
    grid.sortByColumn(2);
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("A"));
    EXPECT_EQ(grid.TextMatrix(3, 1), QStringLiteral("B"));
    grid.setMergeCol(1, true);
    // Merging takes both the column's own flag and a mode that allows it. Setting MergeNever
    // further down ends the span although the flag of column 1 is still on.
    grid.setMergeCells(FlexGrid::MergeFree);
    EXPECT_EQ(grid.rowSpan(2, 1), 2);
    EXPECT_EQ(grid.rowSpan(1, 1), 1);
    grid.setMergeCells(FlexGrid::MergeNever);
    EXPECT_EQ(grid.rowSpan(2, 1), 1);
}

// Singles (the journal's VAT percentages) sort and add up by their own values.
TEST(FlexGrid, SinglesSortAndAddUpAsNumbers)
{
    FlexGrid grid;
    grid.setCols(3);
    grid.setRows(5);
    // 25.5, -7.25 and 24 are exact as singles but 0.1 is not, so a value changed on its way
    // through the store would show in the comparison.
    const QList<float> singles{25.5f, -7.25f, 0.1f, 24};
    for (int r = 1; r <= 4; ++r)
        grid.setTextMatrix(r, 2, singles[r - 1]);
    grid.sortByColumn(2);
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(grid.cellValue(r, 2), QVariant(QList<float>{-7.25f, 0.1f, 24, 25.5f}[r - 1])) << r;
    grid.Subtotal(-1, 2, {}, Qt::magenta, QStringLiteral("Kaikki yhteensä"));
    // Each single is widened by itself: double(0.1f) is slightly more than 0.1, and the total must
    // carry that value rather than a tidied decimal.
    EXPECT_DOUBLE_EQ(grid.cellValue(5, 2).toDouble(), double(25.5f) + double(-7.25f) + double(0.1f) + 24);
}

// Doubles with few decimals and times at midnight are kept apart from other doubles and times:
// a column mixing them still sorts by value.
TEST(FlexGrid, DoublesAndTimesSortByValueWhateverFormTheyAreKeptIn)
{
    const QDateTime day(QDate(2011, 3, 31), QTime(), Qt::UTC);
    // Both columns mix the forms. 25.5 and 24 have few decimals while a third and 0.1 + 0.2 do
    // not; three of the times fall on midnight and two beside it.
    const QList<std::pair<QVariant, QVariant>> rows{{25.5, day.addSecs(3600)}, {1.0 / 3, day},      {-1e300, day.addDays(-1)},
                                                    {24.0, day.addMSecs(-1)},  {0.1 + 0.2, day.addDays(1)}};
    FlexGrid grid;
    grid.setCols(3);
    grid.setRows(1 + int(rows.size()));
    for (int r = 1; r <= rows.size(); ++r) {
        grid.setTextMatrix(r, 1, rows[r - 1].first);
        grid.setTextMatrix(r, 2, rows[r - 1].second);
    }
    grid.sortByColumn(1);
    const QList<double> doubles{-1e300, 0.1 + 0.2, 1.0 / 3, 24.0, 25.5};
    for (int r = 1; r <= rows.size(); ++r)
        EXPECT_EQ(grid.cellValue(r, 1), QVariant(doubles[r - 1])) << r;
    grid.sortByColumn(2);
    // In the right order midnights and other times alternate, so a sort that put one form ahead of
    // the other would fail. The time one millisecond before midnight must come just ahead of it.
    const QList<QDateTime> times{day.addDays(-1), day.addMSecs(-1), day, day.addSecs(3600), day.addDays(1)};
    for (int r = 1; r <= rows.size(); ++r)
        EXPECT_EQ(grid.cellValue(r, 2), QVariant(times[r - 1])) << r;
}

TEST(FlexGrid, WidthsAndHeightsInTwipsWithTheirMaximums)
{
    FlexGrid grid;
    fill(grid, {{QString(200, QLatin1Char('x')), 1}});
    // The maximum is in place before the column is measured. Two hundred characters ask for more
    // than 4000 twips, so the maximum decides the width.
    grid.setColWidthMax(4000);
    grid.autoSizeColumn(1, 300);
    EXPECT_NEAR(grid.ColWidth(1), 4000, ui::TwipsPerPixel);  // whole pixels
    grid.setRowHeightMax(1500);
    // A height set by hand is held to its maximum as well: 3000 is asked for and 1500 is kept.
    grid.setRowHeight(1, 3000);
    EXPECT_EQ(grid.RowHeight(1), 1500);
}

}  // namespace
TEST(FlexGrid, EditEventsAskBeforeAnEditorOpensAndFollowTheText)
{
    FlexGrid g;
    g.setRows(3);
    g.setCols(2);
    // Without fixed columns column 0 is an ordinary cell, so what keeps the editor shut there is
    // the answer of BeforeEdit.
    g.setFixedCols(0);
    g.setAllowUpdate(true);
    QList<QPoint> kysytyt;
    QList<QPoint> muokatut;
    // Points hold the column as x and the row as y, the reverse of the argument order. Cells are
    // noted before the answer is given, so a refused one is in the list too.
    g.BeforeEdit = [&](int r, int c) {
        kysytyt << QPoint(c, r);
        return c == 1;
    };
    g.AfterEdit = [&](int r, int c) { muokatut << QPoint(c, r); };
    g.setCurrentCell(1, 0);
    // A refusal shows as a null editor, which callers have to check for before using the result.
    EXPECT_EQ(g.openCellEditor(), nullptr);
    g.setCurrentCell(1, 1);
    QLineEdit* muokkain = g.openCellEditor();
    ASSERT_NE(muokkain, nullptr);
    EXPECT_EQ(kysytyt, (QList<QPoint>{QPoint(0, 1), QPoint(1, 1)}));
    muokkain->setText(QStringLiteral("abc"));
    EXPECT_TRUE(muokatut.isEmpty());
    // Text typed into the editor stays there until the delegate commits it. The signal is sent by
    // hand in place of the user leaving the cell; it writes the text to the grid and AfterEdit
    // follows.
    emit g.itemDelegate()->commitData(muokkain);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("abc"));
    EXPECT_EQ(muokatut, QList<QPoint>{QPoint(1, 1)});
}

// Types one key into a widget as the keyboard would.
void type(QWidget& widget, QChar key)
{
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
    QCoreApplication::sendEvent(&widget, &press);
}

TEST(FlexGrid, AnEditMaskLetsThroughOnlyWhatItAllows)
{
    FlexGrid g;
    g.setRows(2);
    g.setCols(3);
    g.setFixedCols(0);
    g.setAllowUpdate(true);
    g.setColEditMask(1, QStringLiteral("999999"));
    g.setTextMatrix(1, 1, QStringLiteral("1910"));

    // A refused key opens the editor on the text as it was.
    g.setCurrentCell(1, 1);
    // A refused key still opens the editor but does not replace the text, whereas an accepted one
    // starts the text afresh, as the 4 does further down.
    type(g, u'x');
    QLineEdit* muokkain = g.cellEditor();
    ASSERT_NE(muokkain, nullptr);
    EXPECT_EQ(muokkain->text(), QStringLiteral("1910"));
    // Closed without a commit, so the cell keeps 1910. The next key must reach the grid and open a
    // new editor rather than go on in this one.
    emit g.itemDelegate()->closeEditor(muokkain);

    // Digits up to six; a seventh, a letter or a sign are refused.
    type(g, u'4');
    muokkain = g.cellEditor();
    ASSERT_NE(muokkain, nullptr);
    // The editor already holds the 4. Of these keys 2, 3, 4, 5 and 6 pass, which fills the six
    // places; the letter and the sign drop out on the way, and 7 and 8 find no room.
    for (QChar c : QStringLiteral("23a45-678"))
        type(*muokkain, c);
    EXPECT_EQ(muokkain->text(), QStringLiteral("423456"));
    emit g.itemDelegate()->commitData(muokkain);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("423456"));
    emit g.itemDelegate()->closeEditor(muokkain);

    // A column without a mask takes anything; the mask moves with its column.
    g.setCurrentCell(1, 2);
    type(g, u'a');
    ASSERT_NE(g.cellEditor(), nullptr);
    EXPECT_EQ(g.cellEditor()->text(), QStringLiteral("a"));
    emit g.itemDelegate()->closeEditor(g.cellEditor());
    // Column 1 moves to 2 and the old column 2 slides into its place, so the mask must be found at
    // 2 and the column now at 1 must have none.
    g.moveColumn(1, 2);
    EXPECT_EQ(g.ColEditMask(2), QStringLiteral("999999"));
    EXPECT_EQ(g.ColEditMask(1), QString());
}

}  // namespace zelvo::grid

namespace zelvo::grid {
namespace {

TEST(FlexGrid, CellsKeepTheirValuesTypesAndStylesThroughSortsAndSubtotals)
{
    const QDateTime utc(QDate(2011, 3, 31), QTime(12, 30), Qt::UTC);
    const QDateTime local(QDate(2011, 4, 1), QTime(8, 0), Qt::LocalTime);
    // Every kind the store keeps apart, in each of its forms (a double whole, with few decimals or many,
    // a time at midnight or not, a text short or long), and some it keeps as they are; small
    // numbers before large ones in a column.
    const QList<QVariant> values{QVariant(),
                                 QVariant(true),
                                 QVariant(7),
                                 QVariant(qlonglong(1) << 40),
                                 QVariant(-2.5),
                                 QVariant(24.0),
                                 QVariant(-3e14),
                                 QVariant(1.0 / 3),
                                 QVariant(-0.0),
                                 QVariant(1e300),
                                 QVariant(-0.1f),
                                 QVariant::fromValue(Currency::fromUnits(-123456789)),
                                 QVariant::fromValue(Currency::fromUnits(qint64(1) << 50)),
                                 QVariant(utc),
                                 QVariant(QDateTime(QDate(1850, 1, 1), QTime(), Qt::UTC)),
                                 QVariant(local),
                                 QVariant(QDate(2011, 5, 2)),
                                 QVariant(QStringLiteral("Åke")),
                                 QVariant(QString(300, u'x')),
                                 QVariant(QStringLiteral("Ωmega ") + QString(70, u'y')),
                                 QVariant(QByteArray("\x01\x02", 2))};
    FlexGrid grid;
    grid.setCols(3);
    grid.setRows(1 + int(values.size()));
    for (int i = 0; i < values.size(); ++i) {
        grid.setTextMatrix(i + 1, 1, values[i]);
        // With 21 values the keys run from 21 down to 1. The value at index i starts in row i + 1
        // and ends in row 21 - i, which is how the checks below find it again.
        grid.setTextMatrix(i + 1, 2, int(values.size()) - i);  // sorts the rows backwards
        if (i % 3 == 0)
            grid.setCellForeColor(i + 1, 1, Qt::red);
    }
    // Row 2 holds the value at index 1 and row 3 the one at index 2; after the sort they are rows
    // 20 and 19, and their styles must have gone with them.
    grid.setCellBold(2, 1, true);
    grid.setCellAlignment(3, 1, Qt::AlignRight);
    grid.sortByColumn(2);
    // The grand total lands in row 22, below all the values, so the positions worked out from the
    // sort still hold.
    grid.Subtotal(-1, 2, {}, Qt::magenta, QStringLiteral("Kaikki yhteensä"));
    for (int i = 0; i < values.size(); ++i) {
        const int row = int(values.size()) - i;
        const QVariant kept = grid.cellValue(row, 1);
        // Compared apart from the value because QVariant's equality converts between numeric
        // types: an int that came back as a double of the same size would pass the next check.
        EXPECT_EQ(kept.typeId(), values[i].typeId()) << i;
        EXPECT_EQ(kept, values[i]) << i;
        // Needed for the -0.0 in the list, which equals 0.0 in a plain comparison. A store that
        // kept it as a whole number would lose the sign.
        if (values[i].typeId() == QMetaType::Double)
            EXPECT_EQ(std::signbit(kept.toDouble()), std::signbit(values[i].toDouble())) << i;
        EXPECT_EQ(grid.cellForeColor(row, 1), i % 3 == 0 ? QColor(Qt::red) : QColor()) << i;
    }
    EXPECT_TRUE(grid.cellFontAt(int(values.size()) - 1, 1).bold());
    EXPECT_FALSE(grid.cellFontAt(1, 1).bold());
    EXPECT_EQ(grid.model()->index(int(values.size()) - 2, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight));
    // A cell never set shows nothing; one set to Null shows what its format makes of it.
    grid.setColFormat(1, QStringLiteral("0"));
    FlexGrid::setFormatter([](const QVariant& v, const QString&) { return QStringLiteral("<%1>").arg(v.toString()); });
    // The value at index 0, a Null that was set, is now in row 21 and goes through the formatter.
    // Column 0 of the same row was not set at all.
    EXPECT_EQ(grid.TextMatrix(int(values.size()), 1), QStringLiteral("<>"));
    EXPECT_EQ(grid.TextMatrix(int(values.size()), 0), QString());
    FlexGrid::setFormatter({});

    // Clears more than values: the last row was the grand total and loses its mark, and row 1 no
    // longer has the byte array it held. The rows themselves stay, or there would be none to ask
    // about.
    grid.clearContents();
    EXPECT_EQ(grid.cellForeColor(1, 1), QColor());
    EXPECT_FALSE(grid.isSubtotalRow(grid.Rows() - 1));
    EXPECT_FALSE(grid.cellValue(1, 1).isValid());
}

TEST(FlexGrid, TypedFillKeepsEachValueAsASetCellWould)
{
    const QDateTime utc(QDate(2011, 3, 31), QTime(12, 30), Qt::UTC);
    const QList<QVariant> values{QVariant(), QVariant(true), QVariant(-7), QVariant(0.1f), QVariant(-2.5),
                                 QVariant::fromValue(Currency::fromUnits(-123456789)), QVariant(QStringLiteral("Åke")),
                                 QVariant(utc), QVariant(QByteArray("\x01", 1))};
    FlexGrid grid;
    grid.setCols(1 + int(values.size()));
    // Only the heading row exists beforehand; the fill adds the data row itself.
    grid.setRows(1);
    ASSERT_TRUE(grid.fillRows(1, [&values](jet::RowSink& rows) {
        rows.startRow();
        for (const QVariant& v : values) {
            // Sends each value through the call made for its type, so that each typed path is
            // compared with a plain set. Times and byte arrays have no case of their own here and
            // go through putValue.
            switch (v.typeId()) {
            case QMetaType::UnknownType: rows.putNull(); break;
            case QMetaType::Bool: rows.putBool(v.toBool()); break;
            case QMetaType::Int: rows.putInt(v.toInt()); break;
            case QMetaType::Float: rows.putSingle(v.toFloat()); break;
            case QMetaType::Double: rows.putDouble(v.toDouble()); break;
            case QMetaType::QString: rows.putText(v.toString()); break;
            default:
                // The id of Currency is given at run time, so it cannot be a case label and is
                // tested here instead.
                if (v.typeId() == qMetaTypeId<Currency>())
                    rows.putMoney(v.value<Currency>());
                else
                    rows.putValue(QVariant(v));
            }
        }
        rows.endRow();
        return true;
    }));
    // The reference: the same values set cell by cell. Type, value and shown text must each agree,
    // since equal values may still differ in type.
    FlexGrid set;
    set.setCols(grid.Cols());
    set.setRows(2);
    for (int i = 0; i < values.size(); ++i)
        set.setTextMatrix(1, i + 1, values[i]);
    ASSERT_EQ(grid.Rows(), 2);
    for (int col = 1; col < grid.Cols(); ++col) {
        EXPECT_EQ(grid.cellValue(1, col).typeId(), set.cellValue(1, col).typeId()) << col;
        EXPECT_EQ(grid.cellValue(1, col), set.cellValue(1, col)) << col;
        EXPECT_EQ(grid.TextMatrix(1, col), set.TextMatrix(1, col)) << col;
    }
}

TEST(FlexGrid, ARowsColourKeepsEachCellsOtherStyles)
{
    FlexGrid grid;
    grid.setCols(4);
    grid.setRows(3);
    // Gives row 1 a mix before it is coloured: a plain cell, a yellow one, a bold one and another
    // yellow one. The colour has to be added to each style rather than put one style over the row.
    grid.setCellBackColor(1, 1, Qt::yellow);
    grid.setCellBold(1, 2, true);
    grid.setCellBackColor(1, 3, Qt::yellow);
    grid.setRowForeColor(1, Qt::red);
    for (int col = 0; col < 4; ++col)
        EXPECT_EQ(grid.cellForeColor(1, col), QColor(Qt::red)) << col;
    EXPECT_EQ(grid.cellBackColor(1, 1), QColor(Qt::yellow));
    EXPECT_EQ(grid.cellBackColor(1, 3), QColor(Qt::yellow));
    EXPECT_EQ(grid.cellBackColor(1, 0), QColor());
    EXPECT_TRUE(grid.cellFontAt(1, 2).bold());
    EXPECT_FALSE(grid.cellFontAt(1, 3).bold());
    // The row below is checked too, as the colour must not reach past its own row.
    EXPECT_EQ(grid.cellForeColor(2, 1), QColor());
}

TEST(FlexGrid, ARowColouredWholeStaysWithItsCellsAsTheyChange)
{
    FlexGrid grid;
    grid.setCols(3);
    grid.setRows(4);
    // Rows 1, 2 and 3 get the texts 3, 2 and 1, so sorting turns them round and leaves row 2 where
    // it is.
    for (int r = 1; r < 4; ++r)
        grid.setTextMatrix(r, 1, QString::number(4 - r));
    grid.setRowForeColor(1, Qt::red);
    grid.setRowForeColor(2, Qt::blue);
    // A cell styled apart keeps the row's colour and the rest of the row keeps it too.
    grid.setCellBold(1, 2, true);
    grid.setCellForeColor(2, 0, Qt::green);
    EXPECT_EQ(grid.cellForeColor(1, 2), QColor(Qt::red));
    EXPECT_TRUE(grid.cellFontAt(1, 2).bold());
    EXPECT_FALSE(grid.cellFontAt(1, 1).bold());
    EXPECT_EQ(grid.cellForeColor(2, 0), QColor(Qt::green));
    EXPECT_EQ(grid.cellForeColor(2, 1), QColor(Qt::blue));
    // A row coloured again takes the new colour; the colours go with their rows when sorted.
    grid.setRowForeColor(2, Qt::red);
    grid.sortByColumn(1);  // rows 3, 2, 1
    // This is the old row 3, which had no colour. Old row 1 is now row 3 and brings along both its
    // red and its one bold cell.
    EXPECT_EQ(grid.cellForeColor(1, 1), QColor());
    for (int col = 0; col < 3; ++col) {
        EXPECT_EQ(grid.cellForeColor(2, col), QColor(Qt::red)) << col;
        EXPECT_EQ(grid.cellForeColor(3, col), QColor(Qt::red)) << col;
    }
    EXPECT_TRUE(grid.cellFontAt(3, 2).bold());
    // A column added later takes no colour of the rows before it.
    grid.setCols(4);
    EXPECT_EQ(grid.cellForeColor(3, 3), QColor());
    EXPECT_EQ(grid.cellForeColor(3, 1), QColor(Qt::red));
    grid.clearContents();
    EXPECT_EQ(grid.cellForeColor(3, 1), QColor());
    // Plain rows coloured alike one after another, also once every row has gone and come back.
    grid.setRowForeColor(1, Qt::red);
    // Row 2 is skipped, so the same colour is used for two rows with a plain one between them,
    // which must stay plain.
    grid.setRowForeColor(3, Qt::red);
    EXPECT_EQ(grid.cellForeColor(3, 2), QColor(Qt::red));
    EXPECT_EQ(grid.cellForeColor(2, 2), QColor());
    // Drops every row and with them their colours. Row 1 was red before this and must come back
    // plain, while rows 2 and 3 take the colours set anew.
    grid.setRows(0);
    grid.setRows(4);
    grid.setRowForeColor(2, Qt::red);
    grid.setRowForeColor(3, Qt::blue);
    EXPECT_EQ(grid.cellForeColor(1, 1), QColor());
    EXPECT_EQ(grid.cellForeColor(2, 1), QColor(Qt::red));
    EXPECT_EQ(grid.cellForeColor(3, 1), QColor(Qt::blue));
}

TEST(FlexGrid, SubtotalTextsFollowANewColumnFormatAndRowsMoveUnderThem)
{
    FlexGrid::setFormatter([](const QVariant& v, const QString& f) { return f + QLatin1Char(':') + v.toString(); });
    FlexGrid grid;
    fill(grid, {{QStringLiteral("A"), 1}, {QStringLiteral("B"), 2}, {QStringLiteral("B"), 3}, {QStringLiteral("C"), 4}});
    // This cell is in row 3 now. The total for A goes in above it and pushes it to row 4; clearing
    // the totals brings it back to 3, and the colour must follow both ways.
    grid.setCellBackColor(3, 2, Qt::yellow);  // the last B
    grid.Subtotal(1, 2, QStringLiteral("S"), Qt::blue, QStringLiteral("%s yhteensä"));
    // A, "A yhteensä", B, B, "B yhteensä", C, "C yhteensä"
    ASSERT_EQ(grid.Rows(), 8);
    EXPECT_EQ(grid.TextMatrix(5, 2), QStringLiteral("S:5"));
    EXPECT_EQ(grid.cellBackColor(4, 2), QColor(Qt::yellow));
    EXPECT_EQ(grid.cellBackColor(5, 1), QColor(Qt::blue));
    EXPECT_EQ(grid.model()->rowCount(), 8);
    // The total was shown with the format given to Subtotal, as S:5. A format set on the column
    // later takes over in total rows as well as data rows, so the text turns to F:5 while the
    // value stays 5.
    grid.setColFormat(2, QStringLiteral("F"));
    EXPECT_EQ(grid.TextMatrix(5, 2), QStringLiteral("F:5"));
    EXPECT_EQ(grid.TextMatrix(4, 2), QStringLiteral("F:3"));
    // The three total rows go, leaving the heading and four data rows. The model must report the
    // same count as the grid, as views work from the model.
    grid.clearSubtotals();
    ASSERT_EQ(grid.Rows(), 5);
    EXPECT_EQ(grid.model()->rowCount(), 5);
    EXPECT_EQ(grid.cellBackColor(3, 2), QColor(Qt::yellow));
    EXPECT_EQ(grid.TextMatrix(4, 1), QStringLiteral("C"));
    FlexGrid::setFormatter({});
}

TEST(FlexGrid, FillingReplacesTheDataRowsAndTellsOfChangedCells)
{
    FlexGrid grid;
    fill(grid, {{QStringLiteral("vanha"), 1}, {QStringLiteral("vanha"), 2}});
    // Put on a row about to be replaced, to show that the new row 2 does not inherit the old one's
    // colour.
    grid.setCellForeColor(2, 1, Qt::red);
    QList<QPoint> changed;
    QObject::connect(&grid, &FlexGrid::cellChanged, [&](int r, int c) { changed << QPoint(c, r); });
    QList<int> currentRows;
    // Connected before the fill, so the single entry expected at the end also shows that filling
    // did not report a change of current cell.
    QObject::connect(&grid, &FlexGrid::currentCellChanged, [&](int r, int, int, int) { currentRows << r; });

    // Rows from 1 on are replaced and the count follows what is delivered: two old rows become
    // three new ones, and the heading stays.
    const bool filled = grid.fillRows(1, [](jet::RowSink& rows) {
        for (int i = 0; i < 3; ++i) {
            rows.startRow();
            rows.putText(QStringLiteral("uusi %1").arg(i));
            // The row is left without being ended; the next startRow finishes it. Its missing
            // amount reads as no value rather than as the one from the row before.
            if (i == 1)
                continue;  // a row short of values
            rows.putInt(i);
            // The values go into columns 1 and 2, so a third has no column. It must be dropped and
            // not run over into the next row.
            rows.putText(QStringLiteral("ohi"));  // past the grid
        }
        return true;
    });
    EXPECT_TRUE(filled);
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.model()->rowCount(), 4);
    EXPECT_EQ(grid.TextMatrix(0, 1), QStringLiteral("Ryhmä"));
    EXPECT_EQ(grid.TextMatrix(3, 1), QStringLiteral("uusi 2"));
    EXPECT_EQ(grid.cellValue(3, 2), QVariant(2));
    EXPECT_EQ(grid.TextMatrix(2, 1), QStringLiteral("uusi 1"));
    EXPECT_FALSE(grid.cellValue(2, 2).isValid());
    EXPECT_FALSE(grid.cellValue(2, 0).isValid());
    EXPECT_EQ(grid.cellForeColor(2, 1), QColor());
    // A fill does not report its cells one by one. A single cell set afterwards does, and exactly
    // once.
    EXPECT_TRUE(changed.isEmpty());

    grid.setTextMatrix(2, 2, 5);
    EXPECT_EQ(changed, QList<QPoint>{QPoint(2, 2)});
    grid.setCurrentCell(3, 1);
    EXPECT_EQ(grid.currentRow(), 3);
    EXPECT_EQ(grid.currentColumn(), 1);
    EXPECT_EQ(currentRows, QList<int>{3});
}

}  // namespace
}  // namespace zelvo::grid

namespace zelvo::grid {
namespace {

TEST(FlexGrid, AutoSizeFindsTheWidestTextWithoutMeasuringEveryCell)
{
    // With a format the text has two decimals and a comma, so its length cannot be told from the
    // value alone: -9.999 turns into -10,00.
    FlexGrid::setFormatter([](const QVariant& v, const QString& f) {
        return f.isEmpty() ? v.toString() : QString::number(gridNumber(v), 'f', 2).replace(u'.', u',');
    });
    FlexGrid grid;
    grid.setCols(6);
    // Narrow long texts and a wide short one; amounts whose widest is a negative one that rounds
    // up to a longer text; days that repeat; whole numbers held as doubles, and singles.
    const QStringList texts{QStringLiteral("iiiiiiiiiiii"), QStringLiteral("WWWWWWW"), QStringLiteral("lllllllllll"), QString()};
    const QList<double> amounts{12.5, -9.999, 999.99, -3, 0.004, 5, 99.5};
    const int rows = 40;
    grid.setRows(rows + 1);
    // The lists have different lengths and the remainders run through them over 40 rows, so each
    // value occurs several times and the widest is not tied to the first or last row.
    for (int r = 1; r <= rows; ++r) {
        grid.setTextMatrix(r, 1, texts[r % texts.size()]);
        grid.setTextMatrix(r, 2, QVariant::fromValue(*Currency::fromDouble(amounts[r % amounts.size()])));
        grid.setTextMatrix(r, 3, QDateTime(QDate(2011, 1 + r % 3, 1), QTime(), Qt::UTC));
        grid.setTextMatrix(r, 4, QList<double>{7, -12, 123456, 99, -3, 0.5, 1e15}[r % 7]);
        grid.setTextMatrix(r, 5, QList<float>{24, 25.5f, 0.1f, -7.25f, 24}[r % 5]);
    }
    grid.setColFormat(2, QStringLiteral("#####0.00"));
    const QFontMetrics metrics(grid.font());
    for (int col = 1; col < 6; ++col) {
        int widest = 0;
        // Measures every text in full, heading row included, to get the width that the grid's
        // shorter way must arrive at.
        for (int r = 0; r <= rows; ++r)
            widest = std::max(widest, metrics.horizontalAdvance(grid.TextMatrix(r, col)));
        grid.autoSizeColumn(col);
        // Six pixels are added to the widest text. The trip through twips and back repeats the
        // rounding a width goes through when it is set, so the two can be compared exactly.
        EXPECT_EQ(grid.columnWidth(col), ui::twipsToPixels(ui::pixelsToTwips(widest + 6))) << col;
    }
    FlexGrid::setFormatter({});
}

}  // namespace
}  // namespace zelvo::grid

namespace zelvo::grid {
namespace {

TEST(FlexGrid, RepeatedTextsStayTheirCellsOwnThroughChangesAndRemovals)
{
    FlexGrid grid;
    grid.setCols(2);
    grid.setRows(6000);
    // Account texts repeat; descriptions are Latin-1 or need more (€, Ω).
    const auto text = [](int r) {
        if (r % 2)
            return QStringLiteral("1910");
        return r % 4 ? QStringLiteral("Kulu %1 € Ωmega, pitkä selite").arg(r) : QStringLiteral("Pitkä selite numero %1").arg(r);
    };
    for (int r = 1; r < 6000; ++r)
        grid.setTextMatrix(r, 1, text(r));
    grid.setTextMatrix(1, 1, QStringLiteral("3000"));  // one of the shared account texts changes
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("3000"));
    EXPECT_EQ(grid.TextMatrix(3, 1), QStringLiteral("1910"));
    // Row 5998 has a text outside Latin-1 and row 5996 one within it, so both kinds are read back
    // far down the grid.
    EXPECT_EQ(grid.TextMatrix(5998, 1), text(5998));
    EXPECT_EQ(grid.cellValue(5996, 1), QVariant(text(5996)));
    // Removing most rows drops the texts no cell holds; the rest keep theirs.
    grid.setRows(7);
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("3000"));
    EXPECT_EQ(grid.TextMatrix(3, 1), QStringLiteral("1910"));
    EXPECT_EQ(grid.TextMatrix(5, 1), QStringLiteral("1910"));
    EXPECT_EQ(grid.TextMatrix(4, 1), QStringLiteral("Pitkä selite numero 4"));
    EXPECT_EQ(grid.TextMatrix(6, 1), text(6));
    // Sets the text the cell already has, then takes it away from row 3. Row 5 is now the last to
    // hold 1910 and must still read it.
    grid.setTextMatrix(5, 1, QStringLiteral("1910"));
    grid.setTextMatrix(3, 1, QStringLiteral("2000"));
    EXPECT_EQ(grid.TextMatrix(5, 1), QStringLiteral("1910"));
    // An empty text is a text, not a missing value; texts sort by their characters whatever they are kept in.
    grid.setTextMatrix(2, 1, QString(""));
    EXPECT_EQ(grid.cellValue(2, 1).typeId(), QMetaType::QString);
    EXPECT_TRUE(grid.cellValue(2, 1).toString().isEmpty());
    grid.sortByColumn(1);
    // By characters the empty text comes first, then digits, then K before P. The text with € and
    // Ω sorts ahead of a Latin-1 one, so the order cannot come from how they are kept.
    const QStringList sorted{QString(""), QStringLiteral("1910"), QStringLiteral("2000"), QStringLiteral("3000"),
                             text(6), QStringLiteral("Pitkä selite numero 4")};
    for (int r = 1; r < 7; ++r)
        EXPECT_EQ(grid.TextMatrix(r, 1), sorted[r - 1]) << r;
}

}  // namespace
}  // namespace zelvo::grid
