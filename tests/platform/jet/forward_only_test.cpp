#include "JetTestSupport.h"

namespace zelvo::jet::test {
namespace {

class ForwardOnlyTest : public JetTest {
protected:
    void SetUp() override
    {
        JetTest::SetUp();
        createAccounts();
        addAccount("1910", "Pankki", 100.25);
        addAccount("3000", "Myynti", -50.5);
        addAccount("1700", "Saamiset", 0.25);
    }
    std::unique_ptr<Recordset> open(const char* sql)
    {
        auto rs = db->openRecordset(QString::fromUtf8(sql), RecordsetType::ForwardOnly);
        EXPECT_TRUE(rs) << lastError().description.toStdString();
        return rs;
    }
    // The rows from the current one to the end: "number=name".
    QStringList walk(Recordset& rs)
    {
        QStringList rows;
        for (; !rs.eof(); rs.moveNext())
            rows << text(rs, "Tilinro") + u'=' + text(rs, "Tilin_nimi");
        return rows;
    }
};

TEST_F(ForwardOnlyTest, ReadsTheRowsOnceInOrderWithTheTypesOfADynaset)
{
    auto rs = open("SELECT Tilinro, Tilin_nimi, Saldo * 2 AS Tupla FROM Tilit ORDER BY Tilinro");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->type(), RecordsetType::ForwardOnly);
    EXPECT_FALSE(rs->updatable());
    EXPECT_EQ(rs->field(0).sourceTable, "Tilit");
    EXPECT_EQ(rs->field(2).def.type, DataType::Currency);
    EXPECT_EQ(rs->value("Tupla")->value<Currency>(), Currency::fromText("0.5").value());
    EXPECT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->fullRecordCount(), 3);  // counted, nothing moved
    EXPECT_TRUE(rs->moveFirst());         // still on the first row
    EXPECT_EQ(walk(*rs), (QStringList{"1700=Saamiset", "1910=Pankki", "3000=Myynti"}));
    EXPECT_EQ(rs->recordCount(), 3);
    EXPECT_FALSE(rs->moveNext());
    EXPECT_EQ(lastError().number, NoCurrentRecord);

    auto none = open("SELECT * FROM Tilit WHERE Tilinro = 'x'");
    EXPECT_TRUE(none->bof() && none->eof());
    EXPECT_EQ(none->fullRecordCount(), 0);
}

TEST_F(ForwardOnlyTest, MovesOnlyForwardAndWritesNothing)
{
    auto rs = open("SELECT * FROM Tilit ORDER BY Tilinro");
    ASSERT_TRUE(rs->moveNext());
    struct Move { const char* name; bool (Recordset::*move)(); };
    for (const Move& m : {Move{"first", &Recordset::moveFirst}, Move{"last", &Recordset::moveLast},
                          Move{"previous", &Recordset::movePrevious}}) {
        EXPECT_FALSE(((*rs).*m.move)()) << m.name;
        EXPECT_EQ(lastError().number, OperationNotSupported) << m.name;
        EXPECT_EQ(text(*rs, "Tilinro"), "1910") << m.name;
    }
    EXPECT_FALSE(rs->addNew());
    EXPECT_FALSE(rs->edit());
}

TEST_F(ForwardOnlyTest, AWriteDuringTheWalkLeavesTheRowsAsTheQuerySawThem)
{
    auto rs = open("SELECT Tilinro, Tilin_nimi FROM Tilit ORDER BY Tilinro");
    ASSERT_TRUE(db->execute("UPDATE Tilit SET Tilin_nimi = 'Muutettu'"));
    EXPECT_EQ(rs->fullRecordCount(), 3);
    EXPECT_EQ(walk(*rs), (QStringList{"1700=Saamiset", "1910=Pankki", "3000=Myynti"}));
}

TEST_F(ForwardOnlyTest, ATableNameReadsTheWholeTable)
{
    auto rs = db->openRecordset("Tilit", RecordsetType::ForwardOnly);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->type(), RecordsetType::ForwardOnly);
    EXPECT_EQ(walk(*rs).size(), 3);
}

}  // namespace
}  // namespace zelvo::jet::test
