// The list grid over a query: rows read as shown, totals worked out by the database.

#include "platform/grid/ListGrid.h"
#include "platform/grid/ListModel.h"
#include "platform/jet/Currency.h"

#include "../jet/JetTestSupport.h"

#include <QHeaderView>

#include <tuple>

namespace zelvo::grid {
namespace {

// Fills the Tilit table with six rows whose totals are known, and opens queries over them for a
// grid to show.
class ListGridTest : public jet::test::JetTest {
protected:
    // Accounts 1000, 1000, 1001, 1001, 1001, 2000 in groups by their first digit, each balance a
    // tenth or so that a double sum would not give exactly.
    void SetUp() override
    {
        // The base has to run first, since it creates the database that createAccounts and
        // addAccount write to.
        JetTest::SetUp();
        createAccounts();
        const QList<std::pair<QString, double>> rows{{QStringLiteral("1000"), 0.1}, {QStringLiteral("1000"), 0.2},
                                                     {QStringLiteral("1001"), 0.7}, {QStringLiteral("1001"), 0.1},
                                                     {QStringLiteral("1001"), 0.2}, {QStringLiteral("2000"), 1234567.89}};
        for (const auto& [account, balance] : rows)
            addAccount(account, QStringLiteral("Tili ") + account, balance);
    }
    // Opens a dynaset, or a parameter query when values are given for the "?" marks. A failed open
    // is reported with EXPECT, because the ASSERT macros cannot be used in a function that returns
    // a value.
    std::unique_ptr<jet::Recordset> query(const QString& sql, const QVariantList& parameters = {})
    {
        auto rs = parameters.isEmpty() ? db->openRecordset(sql, jet::RecordsetType::Dynaset) : db->openRecordset(sql, parameters);
        EXPECT_TRUE(rs) << jet::lastError().description.toStdString();
        return rs;
    }
    // A variant that neither holds a Currency nor converts to one gives a default Currency here,
    // so a wrong type shows up as a wrong amount.
    static Currency money(const QVariant& value) { return value.value<Currency>(); }
    // Currency counts in units of a ten-thousandth, a hundred to the cent: cents(130) is 13000
    // units, or 1.30.
    static Currency cents(int64_t c) { return Currency::fromUnits(c * 100); }
};

TEST_F(ListGridTest, GrandTotalIsExactAndStandsAfterTheRowsUnderTheHeadings)
{
    // The condition drops account 2000 and leaves five rows, with the 1001 rows first because of
    // the descending order.
    auto rs = query(QStringLiteral("select Tilinro, Tilin_nimi, Saldo from Tilit where Tilinro < ? order by Tilinro desc"),
                    {QStringLiteral("2000")});
    ListGrid grid;
    // The grid gets a plain pointer and the test keeps ownership. As rs is declared before the
    // grid, it is destroyed after it.
    grid.bind(rs.get());
    grid.Subtotal(-1, 3, QStringLiteral("0.00"), Qt::yellow, QStringLiteral("Kaikki yhteensä"));
    // One heading row, five records and one total. Fields start at column 1, so Tilinro is column
    // 1 and Saldo column 3.
    ASSERT_EQ(grid.Rows(), 1 + 5 + 1);
    EXPECT_EQ(grid.TextMatrix(0, 1), QStringLiteral("Tilinro"));
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("1001"));
    EXPECT_EQ(grid.TextMatrix(5, 1), QStringLiteral("1000"));
    EXPECT_FALSE(grid.isSubtotalRow(5));
    ASSERT_TRUE(grid.isSubtotalRow(6));
    EXPECT_EQ(grid.TextMatrix(6, 1), QStringLiteral("Kaikki yhteensä"));
    EXPECT_EQ(money(grid.cellValue(6, 3)), cents(130)) << "0.1 + 0.2 + 0.7 + 0.1 + 0.2 summed exactly";
    // The model does not count the heading row, so its row 5 is the grid's row 6, the total.
    EXPECT_EQ(grid.listModel().data(grid.listModel().index(5, 2), Qt::BackgroundRole).value<QBrush>().color(),
              QColor(Qt::yellow));

    // A second total column of the same grouping joins the same row; the rows are counted once.
    grid.Subtotal(-1, 2, QString(), Qt::yellow, QStringLiteral("Kaikki yhteensä"));
    EXPECT_EQ(grid.Rows(), 1 + 5 + 1);
    EXPECT_EQ(rs->fullRecordCount(), 5);
}

TEST_F(ListGridTest, SubTotalsFollowTheGroupsOfEachLevelInTheQueryOrder)
{
    auto rs = query(QStringLiteral("select left(Tilinro,1) as Luokka, Tilinro, Saldo from Tilit order by Tilinro"));
    ListGrid grid;
    grid.bind(rs.get());
    // A grouping is the number of a column, so this asks for a total per Luokka and one per
    // Tilinro.
    for (int group : {1, 2})
        grid.Subtotal(group, 3, QStringLiteral("0.00"), Qt::cyan, QStringLiteral("%s yhteensä"));
    grid.Subtotal(-1, 3, QStringLiteral("0.00"), Qt::yellow, QStringLiteral("Kaikki yhteensä"));
    QStringList rows;
    // Each row is written as its first three columns, with brackets round a total row, so that one
    // list comparison checks order, captions and sums together.
    for (int r = 1; r < grid.Rows(); ++r)
        rows << (grid.isSubtotalRow(r) ? QStringLiteral("[%1|%2|%3]") : QStringLiteral("%1|%2|%3"))
                    .arg(grid.TextMatrix(r, 1), grid.TextMatrix(r, 2), grid.TextMatrix(r, 3));
    // Where several groups end at the same row, the inner total comes first: after the last 1001
    // row stands "1001 yhteensä" with 1, then "1 yhteensä" with 0.3 + 1 = 1.3. The caption stands
    // in the column it groups by, with the group's value in place of %s.
    const QStringList expected{
        QStringLiteral("1|1000|0,1"),  QStringLiteral("1|1000|0,2"),  QStringLiteral("[|1000 yhteensä|0,3]"),
        QStringLiteral("1|1001|0,7"),  QStringLiteral("1|1001|0,1"),  QStringLiteral("1|1001|0,2"),
        QStringLiteral("[|1001 yhteensä|1]"), QStringLiteral("[1 yhteensä||1,3]"),
        QStringLiteral("2|2000|1234567,89"), QStringLiteral("[|2000 yhteensä|1234567,89]"),
        QStringLiteral("[2 yhteensä||1234567,89]"), QStringLiteral("[Kaikki yhteensä||1234569,19]")};
    EXPECT_EQ(rows, expected);
    // Six records and six totals put the grand total on row 12: 1234567.89 + 1.30 = 1234569.19.
    EXPECT_EQ(money(grid.cellValue(12, 3)), cents(123456919));

    grid.clearSubtotals();
    EXPECT_EQ(grid.Rows(), 1 + 6);
}

TEST_F(ListGridTest, AColumnSizedBeforeTheTotalsWereAskedForFitsTheRowsNotTheTotals)
{
    // The width of the account column, sized before or after the grand total, whose caption
    // stands in it, was asked for; or with no total at all.
    auto sized = [this](bool totalFirst, bool total) {
        // Each call makes its own recordset and grid, so no width carries over from one case to
        // the next.
        auto rs = query(QStringLiteral("select Tilinro, Tilin_nimi, Saldo from Tilit"));
        ListGrid grid;
        grid.bind(rs.get());
        auto askTotal = [&grid] { grid.Subtotal(-1, 3, QString(), Qt::yellow, QStringLiteral("Kaikki yhteensä yhteensä")); };
        // Pass totalFirst only together with total: the row count checked below follows total
        // alone.
        if (totalFirst)
            askTotal();
        grid.autoSizeColumn(1);
        if (!totalFirst && total)
            askTotal();
        // Work still waiting is finished before the rows are counted and the width is read, so the
        // three cases are compared in the same state.
        grid.settle();
        EXPECT_EQ(grid.Rows(), 1 + 6 + (total ? 1 : 0));
        return grid.ColWidth(1);
    };
    const int rowsOnly = sized(false, false);
    // The total is asked for before the grid settles, yet the width keeps to what stood in the
    // grid when the sizing was asked for.
    EXPECT_EQ(sized(false, true), rowsOnly);
    EXPECT_GT(sized(true, true), rowsOnly);
}

TEST_F(ListGridTest, ATotalAskedForAgainAsItStandsKeepsTheRowsWorkedOut)
{
    auto rs = query(QStringLiteral("select Tilinro, Tilin_nimi, Saldo from Tilit"));
    ListGrid grid;
    grid.bind(rs.get());
    grid.Subtotal(-1, 3, QStringLiteral("0.00"), Qt::yellow, QStringLiteral("Kaikki yhteensä"));
    grid.settle();
    // The grid must have nothing waiting at this point, or the check after the repeated call would
    // prove nothing.
    ASSERT_FALSE(grid.listModel().pending());
    grid.Subtotal(-1, 3, QStringLiteral("0.00"), Qt::yellow, QStringLiteral("Kaikki yhteensä"));
    EXPECT_FALSE(grid.listModel().pending());
    // Each turn is compared with the total the turn before left: the first differs in format, the
    // second in format and colour, the third in colour and caption. Settling at the end of a turn
    // makes sure that the next pending state comes from the next call.
    for (const auto& [format, colour, caption] :
         {std::tuple{QStringLiteral("0"), QColor(Qt::yellow), QStringLiteral("Kaikki yhteensä")},
          std::tuple{QStringLiteral("0.00"), QColor(Qt::red), QStringLiteral("Kaikki yhteensä")},
          std::tuple{QStringLiteral("0.00"), QColor(Qt::yellow), QStringLiteral("Yhteensä")}}) {
        grid.Subtotal(-1, 3, format, colour, caption);
        EXPECT_TRUE(grid.listModel().pending()) << caption.toStdString();
        grid.settle();
    }
    // The grand total was replaced each time, so the last row carries the latest caption and the
    // sum is unchanged.
    EXPECT_EQ(grid.TextMatrix(grid.Rows() - 1, 1), QStringLiteral("Yhteensä"));
    EXPECT_EQ(money(grid.cellValue(grid.Rows() - 1, 3)), cents(123456919));
}

TEST_F(ListGridTest, SortingByColumnsKeepsTheGrandTotalLast)
{
    auto rs = query(QStringLiteral("select Tilinro, Tilin_nimi, Saldo from Tilit order by Tilinro"));
    ListGrid grid;
    grid.bind(rs.get());
    grid.Subtotal(1, 3, QString(), Qt::cyan, QStringLiteral("%s yhteensä"));
    grid.Subtotal(-1, 3, QString(), Qt::yellow, QStringLiteral("Kaikki yhteensä"));
    // Sorts by balance and then by account number, which decides between equal balances: 0.1 of
    // 1000 comes before 0.1 of 1001. The rows of one account no longer stand together, so totals
    // per account would have no group to close.
    grid.sortByColumns({3, 1});
    ASSERT_EQ(grid.Rows(), 1 + 6 + 1) << "the sub-totals go";
    QStringList balances;
    for (int r = 1; r <= 6; ++r)
        balances << grid.TextMatrix(r, 3) + u'/' + grid.TextMatrix(r, 1);
    EXPECT_EQ(balances, (QStringList{QStringLiteral("0,1/1000"), QStringLiteral("0,1/1001"), QStringLiteral("0,2/1000"),
                                     QStringLiteral("0,2/1001"), QStringLiteral("0,7/1001"), QStringLiteral("1234567,89/2000")}));
    EXPECT_TRUE(grid.isSubtotalRow(7));
    EXPECT_EQ(money(grid.cellValue(7, 3)), cents(123456919));
}

TEST_F(ListGridTest, FormatsAndWidthsStayWhileTheFieldsDo)
{
    auto first = query(QStringLiteral("select Tilinro, Saldo from Tilit"));
    ListGrid grid;
    grid.bind(first.get());
    grid.setColFormat(2, QStringLiteral("0.00"));
    grid.setColWidth(2, 3000);
    auto narrowed = query(QStringLiteral("select Tilinro, Saldo from Tilit where Tilinro='1000'"));
    // The new query differs only in its condition. The fields are the same, so the format and
    // width set for column 2 survive the new binding.
    grid.bind(narrowed.get());
    EXPECT_EQ(grid.Rows(), 1 + 2);
    EXPECT_EQ(grid.ColFormat(2), QStringLiteral("0.00"));
    // The width may come back slightly off the one set, so a difference of 15 is accepted.
    EXPECT_NEAR(grid.ColWidth(2), 3000, 15);
    auto other = query(QStringLiteral("select Tilin_nimi, Saldo from Tilit"));
    // Column 2 is still Saldo, but the first field has changed. One different field is enough to
    // drop the format of the others.
    grid.bind(other.get());
    EXPECT_EQ(grid.ColFormat(2), QString());
    // Headings are found whatever their case: the field is named Tilin_nimi.
    EXPECT_EQ(grid.columnOfHeading(QStringLiteral("tilin_nimi")), 1);
}

}  // namespace
}  // namespace zelvo::grid
