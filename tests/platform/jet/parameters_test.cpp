#include "JetTestSupport.h"

namespace zelvo::jet::test {
namespace {

class ParametersTest : public JetTest {
protected:
    void SetUp() override
    {
        JetTest::SetUp();
        createAccounts();
        addAccount("1910", "Pankki", 100.25);
        addAccount("3000", "Myynti", -50.5);
    }
};

TEST_F(ParametersTest, ValuesAreBoundNotSplicedAndTheRowsStayUpdatable)
{
    auto rs = db->openRecordset("SELECT Tilinro, Tilin_nimi FROM Tilit WHERE Tilinro = ?", {QStringLiteral("1910")});
    ASSERT_TRUE(rs) << lastError().description.toStdString();
    EXPECT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(text(*rs, "Tilin_nimi"), "Pankki");
    EXPECT_TRUE(rs->updatable());

    // A value that would change the query as text is only a value.
    auto ei = db->openRecordset("SELECT Tilinro FROM Tilit WHERE Tilinro = ?", {QStringLiteral("x' OR '1'='1")});
    ASSERT_TRUE(ei);
    EXPECT_EQ(ei->recordCount(), 0);
}

// The count and the totals of all the rows are of the rows that the bound values select, in a
// dynaset and in a forward-only walk alike, before the rows have been read to their end.
TEST_F(ParametersTest, CountsAndTotalsAreOfTheRowsTheValuesSelect)
{
    addAccount("1700", "Myyntisaamiset", 20.00);
    const QString sql = QStringLiteral("SELECT Tilinro, Saldo FROM Tilit WHERE Tilinro >= ? ORDER BY Tilinro");
    auto counted = db->openRecordset(sql, {QStringLiteral("1800")});
    ASSERT_TRUE(counted) << lastError().description.toStdString();
    EXPECT_EQ(counted->fullRecordCount(), 2);
    auto rs = db->openRecordset(sql, {QStringLiteral("1800")});
    ASSERT_TRUE(rs);
    const std::optional<FieldTotals> totals = rs->fieldTotals({rs->fieldIndex(QStringLiteral("Saldo"))});
    ASSERT_TRUE(totals);
    EXPECT_EQ(totals->records, 2);
    EXPECT_EQ(totals->sums.value(0).value<Currency>().toText(), "49.75");  // 1910: 100.25, 3000: -50.50
    // A number is bound as it is, not as a text of fifteen digits: 20.00 is below this one.
    auto below = db->openRecordset(QStringLiteral("SELECT Tilinro, Saldo FROM Tilit WHERE Saldo < ?"), {20.000000000000004});
    ASSERT_TRUE(below);
    const std::optional<FieldTotals> belowTotals = below->fieldTotals({1});
    ASSERT_TRUE(belowTotals);
    EXPECT_EQ(belowTotals->records, 2);  // 3000 at -50.50 and 1700 at 20.00
    auto walk = db->openForwardOnly(sql, {QStringLiteral("1800")});
    ASSERT_TRUE(walk) << lastError().description.toStdString();
    EXPECT_EQ(walk->fullRecordCount(), 2);
}

TEST_F(ParametersTest, AnotherNumberOfValuesIsRefused)
{
    EXPECT_FALSE(db->openRecordset("SELECT Tilinro FROM Tilit WHERE Tilinro = ?", QVariantList{}));
    EXPECT_EQ(lastError().number, TooFewParameters);
    EXPECT_FALSE(db->openRecordset("SELECT Tilinro FROM Tilit", {QStringLiteral("1910")}));
}

}  // namespace
}  // namespace zelvo::jet::test
