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

TEST_F(ParametersTest, AnotherNumberOfValuesIsRefused)
{
    EXPECT_FALSE(db->openRecordset("SELECT Tilinro FROM Tilit WHERE Tilinro = ?", QVariantList{}));
    EXPECT_EQ(lastError().number, TooFewParameters);
    EXPECT_FALSE(db->openRecordset("SELECT Tilinro FROM Tilit", {QStringLiteral("1910")}));
}

}  // namespace
}  // namespace zelvo::jet::test
