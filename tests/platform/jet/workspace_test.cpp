#include "JetTestSupport.h"

#include <QFile>

namespace zelvo::jet::test {
namespace {

class WorkspaceTest : public JetTest {
protected:
    void SetUp() override
    {
        JetTest::SetUp();
        createAccounts();
        ASSERT_TRUE(db->beginTrans());
        for (int i = 0; i < 500; ++i)
            addAccount(QString::number(1000 + i), QStringLiteral("Tili %1 ").arg(i).leftJustified(100, u'x'));
        ASSERT_TRUE(db->commitTrans());
        ASSERT_TRUE(db->execute("DELETE FROM Tilit WHERE Tilinro > '1010'"));
        db.reset();
    }
};

TEST_F(WorkspaceTest, CompactingInPlaceKeepsTheOldFileAndChecksTheNew)
{
    const auto general = Database::create(path("Yleinen.mdb"), ";LANGID=0x0409");
    ASSERT_TRUE(general);
    ASSERT_EQ(general->collatingOrder(), SortGeneral);
    const_cast<std::unique_ptr<Database>&>(general).reset();
    ASSERT_TRUE(workspace::compactInPlace(path("Yleinen.mdb"), path("Yleinen.Bak"), FinnishLocale));
    EXPECT_EQ(Database::open(path("Yleinen.mdb"))->collatingOrder(), SortFinnish);
    EXPECT_EQ(Database::open(path("Yleinen.Bak"))->collatingOrder(), SortGeneral);

    const qint64 before = QFile(path()).size();
    ASSERT_TRUE(workspace::compactInPlace(path(), path("Zelvo.Bak"))) << lastError().description.toStdString();
    EXPECT_LT(QFile(path()).size(), before);
    EXPECT_EQ(QFile(path("Zelvo.Bak")).size(), before);
    auto compacted = Database::open(path());
    ASSERT_TRUE(compacted);
    EXPECT_EQ(compacted->openRecordset("Tilit")->recordCount(), 11);
    EXPECT_EQ(compacted->tableDef("Tilit")->index("Tilinro")->fieldsText(), "+Tilinro");
}

TEST_F(WorkspaceTest, CompactingIntoAnotherFile)
{
    EXPECT_FALSE(workspace::compactDatabase(path(), path()));
    EXPECT_EQ(lastError().number, 3204);
    ASSERT_TRUE(workspace::compactDatabase(path(), path("Kopio.mdb"), FinnishLocale));
    EXPECT_EQ(Database::open(path("Kopio.mdb"))->openRecordset("Tilit")->recordCount(), 11);
}

TEST_F(WorkspaceTest, AFailedCompactionLeavesTheFileAsItWas)
{
    QFile bad(path("Rikki.mdb"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a database at all");
    bad.close();
    EXPECT_FALSE(workspace::compactInPlace(path("Rikki.mdb"), path("Rikki.Bak")));
    EXPECT_TRUE(QFile::exists(path("Rikki.mdb")));
    EXPECT_FALSE(QFile::exists(path("Rikki.Bak")));
    EXPECT_FALSE(workspace::repairDatabase(path("Rikki.mdb")));
}

TEST_F(WorkspaceTest, RepairOfASoundFileChangesNothing)
{
    const qint64 before = QFile(path()).size();
    EXPECT_TRUE(workspace::repairDatabase(path()));
    EXPECT_EQ(QFile(path()).size(), before);
    EXPECT_FALSE(QFile::exists(path() + ".vioittunut"));
}

}  // namespace
}  // namespace zelvo::jet::test
