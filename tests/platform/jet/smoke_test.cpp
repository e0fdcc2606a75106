/*
 * Takes one accounts table through the engine from creation to query: rows are added, walked by
 * index, changed with an UPDATE and read back through a sorted SELECT.
 */
#include "JetTestSupport.h"

namespace zelvo::jet::test {
namespace {

class Smoke : public JetTest {};

TEST_F(Smoke, CreateAddWalk)
{
    createAccounts();
    addAccount("3000", "Myynti");
    addAccount("1910", "Pankki");
    auto rs = db->openRecordset("Tilit");
    // 3000 was added before 1910, so 1910 comes first only because the index sets the order.
    ASSERT_TRUE(rs->setIndex("Tilinro"));
    ASSERT_TRUE(rs->moveFirst());
    EXPECT_EQ(text(*rs, "Tilinro"), "1910");
    ASSERT_TRUE(rs->moveNext());
    EXPECT_EQ(text(*rs, "Tilinro"), "3000");
    ASSERT_TRUE(rs->moveNext());
    // The step past the last row still succeeds; eof() is what tells the end.
    EXPECT_TRUE(rs->eof());
    EXPECT_EQ(rs->recordCount(), 2);
    ASSERT_TRUE(db->execute("UPDATE Tilit SET Tilin_nimi = 'X' WHERE Tilinro = '3000'")) << lastError().description.toStdString();
    auto q = db->openRecordset("SELECT Tilinro, Tilin_nimi FROM Tilit ORDER BY Tilinro");
    ASSERT_TRUE(q) << lastError().description.toStdString();
    EXPECT_TRUE(q->updatable());
    // In Tilinro order the last row is 3000, the one the UPDATE renamed.
    q->moveLast();
    EXPECT_EQ(text(*q, "Tilin_nimi"), "X");
}

}  // namespace
}  // namespace zelvo::jet::test
