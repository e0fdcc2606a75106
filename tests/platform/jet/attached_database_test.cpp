// Another file of the engine attached for one run: the rows it stamps commit or roll back with
// the company's own writes, names are checked against the attached file, foreign files are refused.

#include "JetTestSupport.h"

#include <QFile>

namespace zelvo::jet::test {
namespace {

// Sets a second database, muu.mdb, beside the company's own. Its two rows start with only Nro
// filled, so Leima and Muutettu are Null until a test stamps them.
class AttachedDatabaseTest : public JetTest {
protected:
    void SetUp() override
    {
        JetTest::SetUp();
        createAccounts();
        addAccount("1910", "Pankki");
        auto other = Database::create(path(QStringLiteral("muu.mdb")));
        ASSERT_TRUE(other);
        ASSERT_TRUE(other->execute(QStringLiteral("CREATE TABLE Rivit (Nro LONG, Leima LONG, Muutettu DATETIME)")));
        ASSERT_TRUE(other->execute(QStringLiteral("INSERT INTO Rivit (Nro) VALUES (1)")));
        ASSERT_TRUE(other->execute(QStringLiteral("INSERT INTO Rivit (Nro) VALUES (2)")));
        // Closed here so that the tests attach a file that nobody else holds open.
        other->close();
    }

    // Reads the stamps through a separate opening of the file, and so sees what was really stored
    // there, not what the attaching connection sees. A Null gives an empty text: two unstamped
    // rows read as ",".
    QString leimat()
    {
        auto other = Database::open(path(QStringLiteral("muu.mdb")));
        auto rs = other->openRecordset(QStringLiteral("SELECT Leima FROM Rivit ORDER BY Nro"), RecordsetType::Dynaset);
        QStringList tulos;
        for (rs->moveFirst(); rs->hasCurrentRecord(); rs->moveNext())
            tulos << rs->value(0).value_or(QVariant()).toString();
        return tulos.join(u',');
    }
};

TEST_F(AttachedDatabaseTest, StampsCommitAndRollBackWithTheCompany)
{
    const QDateTime nyt(QDate(2011, 3, 15), QTime(12, 0));
    // Attaching comes before beginTrans, since it is refused inside a transaction.
    ASSERT_TRUE(db->attachDatabase(path(QStringLiteral("muu.mdb")), QStringLiteral("muu")));
    ASSERT_TRUE(db->beginTrans());
    // Table and field names match whatever their case: "rivit" finds Rivit and "LEIMA" finds
    // Leima. The numbers in braces are the rowids of the rows to stamp.
    ASSERT_TRUE(db->updateAttachedRows(QStringLiteral("muu"), QStringLiteral("rivit"), {1, 2},
                                       {{QStringLiteral("LEIMA"), 7}, {QStringLiteral("Muutettu"), nyt}}));
    ASSERT_TRUE(db->execute(QStringLiteral("UPDATE Tilit SET Tilin_nimi='Muutettu'")));
    ASSERT_TRUE(db->rollback());
    // Both rows are Null again, so the rollback reached the attached file too.
    EXPECT_EQ(leimat(), QStringLiteral(","));
    ASSERT_TRUE(db->beginTrans());
    ASSERT_TRUE(db->updateAttachedRows(QStringLiteral("muu"), QStringLiteral("Rivit"), {2}, {{QStringLiteral("Leima"), 8}}));
    ASSERT_TRUE(db->commitTrans());
    EXPECT_EQ(leimat(), QStringLiteral(",8"));

    // Names not of the attached table, and a rowid of no row.
    EXPECT_FALSE(db->updateAttachedRows(QStringLiteral("muu"), QStringLiteral("Rivit\" SET Leima=1 --"), {1},
                                        {{QStringLiteral("Leima"), 1}}));
    EXPECT_EQ(lastError().number, ItemNotFound);
    EXPECT_FALSE(db->updateAttachedRows(QStringLiteral("muu"), QStringLiteral("Rivit"), {1}, {{QStringLiteral("Leima=1,Nro"), 1}}));
    EXPECT_EQ(lastError().number, ItemNotFound);
    // The names are right here but no row has the rowid 99, which is an error of its own and not
    // an update of nothing.
    EXPECT_FALSE(db->updateAttachedRows(QStringLiteral("muu"), QStringLiteral("Rivit"), {99}, {{QStringLiteral("Leima"), 1}}));
    EXPECT_EQ(lastError().number, NoCurrentRecord);
    EXPECT_TRUE(db->detachDatabase(QStringLiteral("muu")));
    // The refused updates left the earlier stamp as it was.
    EXPECT_EQ(leimat(), QStringLiteral(",8"));
}

// A run looks accounts up and opens them for editing beside its stamps: after it the file is let go,
// for the next run and for the program that owns the file.
TEST_F(AttachedDatabaseTest, ARecordOpenedForEditingHoldsNoFileAfterTheRun)
{
    // Stays open over both runs, so anything it still held after the first would stand in the way
    // of the second.
    auto tilit = db->openRecordset(QStringLiteral("Tilit"));
    ASSERT_TRUE(tilit->setIndex(QStringLiteral("Tilinro")));
    for (int ajo : {1, 2}) {
        ASSERT_TRUE(db->attachDatabase(path(QStringLiteral("muu.mdb")), QStringLiteral("muu"))) << ajo;
        ASSERT_TRUE(db->beginTrans());
        ASSERT_TRUE(db->updateAttachedRows(QStringLiteral("muu"), QStringLiteral("Rivit"), {1}, {{QStringLiteral("Leima"), ajo}}));
        ASSERT_TRUE(tilit->seek(QStringLiteral("="), {QStringLiteral("1910")}));
        // The edit is taken back without a write. What matters is that opening the record inside
        // the transaction leaves nothing held after the commit.
        ASSERT_TRUE(tilit->edit());
        ASSERT_TRUE(tilit->cancelUpdate());
        ASSERT_TRUE(db->commitTrans()) << ajo;
        ASSERT_TRUE(db->detachDatabase(QStringLiteral("muu"))) << ajo;
        auto omistaja = Database::open(path(QStringLiteral("muu.mdb")));
        // Sets Nro to its own value: no data changes, but the statement needs write access and
        // would fail if the run still held the file.
        EXPECT_TRUE(omistaja->execute(QStringLiteral("UPDATE Rivit SET Nro=Nro"))) << ajo;
    }
    // Row 1 carries the stamp of the second run, and row 2 was never stamped.
    EXPECT_EQ(leimat(), QStringLiteral("2,"));
}

TEST_F(AttachedDatabaseTest, RefusesForeignFilesAndBadAliases)
{
    QFile jet(path(QStringLiteral("vanha.mdb")));
    ASSERT_TRUE(jet.open(QIODevice::WriteOnly));
    // The length 20 is given because the text begins with a zero byte, where a plain C string
    // would end: 4 bytes, the 15 letters and spaces of the name, and a closing zero.
    jet.write(QByteArray("\0\1\0\0Standard Jet DB\0", 20) + QByteArray(2000, '\0'));
    jet.close();
    EXPECT_FALSE(db->attachDatabase(path(QStringLiteral("vanha.mdb")), QStringLiteral("v")));
    EXPECT_EQ(lastError().number, UnrecognizedFormat);
    EXPECT_FALSE(db->attachDatabase(path(QStringLiteral("puuttuu.mdb")), QStringLiteral("v")));
    EXPECT_EQ(lastError().number, FileNotFound);
    // The file is good in this case and the next two, so it is the alias, and then the open
    // transaction, that gets refused.
    EXPECT_FALSE(db->attachDatabase(path(QStringLiteral("muu.mdb")), QStringLiteral("main")));
    EXPECT_FALSE(db->attachDatabase(path(QStringLiteral("muu.mdb")), QStringLiteral("x\"; DROP")));
    ASSERT_TRUE(db->beginTrans());
    EXPECT_FALSE(db->attachDatabase(path(QStringLiteral("muu.mdb")), QStringLiteral("muu")));
    db->rollback();
}

}  // namespace
}  // namespace zelvo::jet::test
