/*
 * Exercises transactions on a Jet-style database through the shared JetTest fixture, whose db
 * connection and account helpers the tests use. Changes are made inside nested levels and then
 * kept or undone, and the outcome is read back through recordsets, the table list or a second
 * connection to the same file. The order of calls matters, since a commit or rollback closes only
 * the innermost open level.
 */
#include "JetTestSupport.h"

#include <QFile>

namespace zelvo::jet::test {
namespace {

class TransactionTest : public JetTest {};

TEST_F(TransactionTest, CommitKeepsAndRollbackUndoesNestedLevels)
{
    createAccounts();
    auto rs = db->openRecordset("Tilit");
    struct Step { const char* what; std::function<bool()> action; qint64 rowsAfter; };
    // The recordset was opened before the first transaction and must follow each change. The inner
    // rollback takes the count from 2 back to 1, the commit keeps that 1, and the last rollback
    // brings back the row that the DELETE removed.
    const std::vector<Step> steps{
        {"begin", [&] { return db->beginTrans(); }, 0},
        {"add", [&] { addAccount("1", "a"); return true; }, 1},
        {"begin inner", [&] { return db->beginTrans(); }, 1},
        {"add inner", [&] { addAccount("2", "b"); return true; }, 2},
        {"rollback inner", [&] { return db->rollback(); }, 1},
        {"commit", [&] { return db->commitTrans(); }, 1},
        {"begin again", [&] { return db->beginTrans(); }, 1},
        {"delete by SQL", [&] { return db->execute("DELETE FROM Tilit"); }, 0},
        {"rollback", [&] { return db->rollback(); }, 1},
    };
    for (const Step& s : steps) {
        EXPECT_TRUE(s.action()) << s.what << ": " << lastError().description.toStdString();
        EXPECT_EQ(rs->recordCount(), s.rowsAfter) << s.what;
    }
    EXPECT_EQ(db->transactionLevel(), 0);
    // The level is 0 again, so there is nothing left to commit or roll back and both calls must
    // fail.
    EXPECT_FALSE(db->commitTrans());
    EXPECT_EQ(lastError().number, TransactionNotStarted);
    EXPECT_FALSE(db->rollback());
}

TEST_F(TransactionTest, RollbackUndoesDefinitionsToo)
{
    ASSERT_TRUE(db->beginTrans());
    createAccounts();
    ASSERT_TRUE(db->table("Tilit"));
    ASSERT_TRUE(db->rollback());
    EXPECT_FALSE(db->table("Tilit"));
}

TEST_F(TransactionTest, AFailedDefinitionLeavesNothingHalfDone)
{
    createAccounts();
    addAccount("1910", "a");
    addAccount("1910", "b");
    TableDef t("Uusi");
    t.appendField({"Koodi", DataType::Text, 4});
    t.appendField({"Koodi2", DataType::Text, 4});
    t.appendIndex({"Koodi", {{"Koodi"}}});
    // The only faulty part: the index names a field Ei that the table does not have, while the
    // fields and the first index are valid.
    t.appendIndex({"Puuttuu", {{"Ei"}}});
    EXPECT_FALSE(db->appendTableDef(t));
    EXPECT_EQ(lastError().number, ItemNotFound);
    EXPECT_FALSE(db->table("Uusi"));
    // Closing and reopening makes the check read what is in the file, not what the open object
    // remembers.
    db.reset();
    db = Database::open(path());
    EXPECT_FALSE(db->table("Uusi"));
    EXPECT_EQ(db->tableNames(), QStringList{"Tilit"});
}

TEST_F(TransactionTest, WritesReachTheFileAtOnceWhileARecordsetWalks)
{
    createAccounts();
    addAccount("1", "a");
    addAccount("2", "b");
    auto walker = db->openRecordset("Tilit");
    walker->moveFirst();  // a statement stands open in the middle of the table
    addAccount("3", "c");
    // Another connection sees the new row: the write was committed, not held back by the walk.
    auto second = Database::open(path());
    ASSERT_TRUE(second) << lastError().description.toStdString();
    EXPECT_EQ(second->openRecordset("Tilit")->recordCount(), 3);
    walker->moveNext();
    EXPECT_EQ(text(*walker, "Tilinro"), "2");
}

}  // namespace
}  // namespace zelvo::jet::test
