/*
 * Compacts and repairs database files by path and then reopens them to see what survived. The
 * set-up leaves a closed file with 11 accounts and the space of several hundred deleted ones, so
 * compaction has something to win back. The tests compare file sizes, sort orders, row counts and
 * backup files, and one damages an index page by hand so that repair has to rebuild it. No
 * connection from the set-up stays open while they run.
 */
#include "JetTestSupport.h"

#include "platform/jet/SqliteStatement.h"

#include <QFile>
#include <sqlite3.h>

namespace zelvo::jet::test {
namespace {

class WorkspaceTest : public JetTest {
protected:
    void SetUp() override
    {
        // The lines below use db without opening it, so the base set-up has to run first.
        JetTest::SetUp();
        createAccounts();
        ASSERT_TRUE(db->beginTrans());
        // Account numbers run from 1000 to 1499, and names padded to 100 characters spread the
        // table over many pages.
        for (int i = 0; i < 500; ++i)
            addAccount(QString::number(1000 + i), QStringLiteral("Tili %1 ").arg(i).leftJustified(100, u'x'));
        ASSERT_TRUE(db->commitTrans());
        // Tilinro is compared as text, which agrees with numeric order here because all the
        // numbers have four digits. Accounts 1000 to 1010 stay, 11 rows.
        ASSERT_TRUE(db->execute("DELETE FROM Tilit WHERE Tilinro > '1010'"));
        // Closes the connection, because the tests hand the file to the workspace functions by its
        // path.
        db.reset();
    }
};

TEST_F(WorkspaceTest, CompactingInPlaceKeepsTheOldFileAndChecksTheNew)
{
    const auto general = Database::create(path("Yleinen.mdb"), ";LANGID=0x0409");
    ASSERT_TRUE(general);
    ASSERT_EQ(general->collatingOrder(), SortGeneral);
    const_cast<std::unique_ptr<Database>&>(general).reset();
    // The locale argument changes the sort order of the new file only. The backup is the old file
    // and keeps the general order.
    ASSERT_TRUE(workspace::compactInPlace(path("Yleinen.mdb"), path("Yleinen.Bak"), FinnishLocale));
    EXPECT_EQ(Database::open(path("Yleinen.mdb"))->collatingOrder(), SortFinnish);
    EXPECT_EQ(Database::open(path("Yleinen.Bak"))->collatingOrder(), SortGeneral);

    const qint64 before = QFile(path()).size();
    ASSERT_TRUE(workspace::compactInPlace(path(), path("Zelvo.Bak"))) << lastError().description.toStdString();
    EXPECT_LT(QFile(path()).size(), before);
    // The backup has the size from before compaction, so it still includes the space of the
    // deleted rows.
    EXPECT_EQ(QFile(path("Zelvo.Bak")).size(), before);
    auto compacted = Database::open(path());
    ASSERT_TRUE(compacted);
    EXPECT_EQ(compacted->openRecordset("Tilit")->recordCount(), 11);
    EXPECT_EQ(compacted->tableDef("Tilit")->index("Tilinro")->fieldsText(), "+Tilinro");
}

TEST_F(WorkspaceTest, CompactingIntoAnotherFile)
{
    // Source and target are the same file, which is refused with error 3204.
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
    // A failed compaction must not leave a backup behind either, as that would look like a
    // completed run.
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

namespace zelvo::jet::test {
namespace {

TEST_F(WorkspaceTest, RepairRebuildsADamagedIndex)
{
    // Damage the Tilinro index: its pages are overwritten with the bytes of an empty leaf.
    SqliteStatement st;
    {
        auto open = Database::open(path());
        ASSERT_TRUE(open);
        st.prepare(open->handle(), "SELECT rootpage FROM sqlite_schema WHERE name='Tilit__Tilinro'");
        ASSERT_EQ(st.step(), SQLITE_ROW);
    }
    const qint64 root = st.columnInt64(0);
    st.finalize();
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 pageSize = 4096;
    // SQLite counts pages from 1, so page 5, for example, starts at byte 4 * 4096 = 16384.
    file.seek((root - 1) * pageSize);
    QByteArray emptyLeaf(int(pageSize), '\0');
    emptyLeaf[0] = 0x0A;  // an index leaf page with no cells
    // Bytes 5 and 6 give the start of the cell content, high byte first: 0x1000 is 4096, the
    // page's end, so the content area is empty.
    emptyLeaf[5] = char(0x10);
    file.write(emptyLeaf);
    file.close();
    {
        auto damaged = Database::open(path());
        auto rs = damaged->openRecordset("Tilit");
        rs->setIndex("Tilinro");
        // The seek itself succeeds even when nothing is found; noMatch tells whether a row was
        // hit.
        ASSERT_TRUE(rs->seek("=", {"1005"}));
        ASSERT_TRUE(rs->noMatch());  // the index has lost its rows
    }

    // Only the index page was overwritten, so the table still holds its rows and the index can be
    // built again from them.
    ASSERT_TRUE(workspace::repairDatabase(path())) << lastError().description.toStdString();
    auto repaired = Database::open(path());
    ASSERT_TRUE(repaired);
    auto rs = repaired->openRecordset("Tilit");
    ASSERT_TRUE(rs->setIndex("Tilinro"));
    ASSERT_TRUE(rs->seek("=", {"1005"}));
    EXPECT_EQ(text(*rs, "Tilinro"), "1005");
    EXPECT_EQ(rs->recordCount(), 11);
}

}  // namespace
}  // namespace zelvo::jet::test
