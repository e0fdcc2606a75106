/*
 * Exercises recordsets made from queries, and the SQL run beside them. Such a recordset reads rows
 * as they are reached, so the tests vary how far it has been read before a write elsewhere, and
 * then check which rows it shows and with which values. The set of rows stays that of the query,
 * less the rows deleted and with those added through the recordset itself, while values are read
 * anew from the table. Other tests check what counting and scanning leave undisturbed, which
 * queries can be edited, which statements are refused, and which error numbers come through.
 */
#include "JetTestSupport.h"

#include "platform/jet/SqlGuard.h"
#include "platform/jet/SqliteStatement.h"

#include <sqlite3.h>

#include <numeric>

namespace zelvo::jet::test {
namespace {

class DynasetTest : public JetTest {
protected:
    // The rows go in as 1910, 3000, 1700, so a result that begins with 1700 shows an order asked
    // for and not the order of writing. Two balances are above zero and one below, which the
    // filters on Saldo rely on.
    void SetUp() override
    {
        JetTest::SetUp();
        createAccounts();
        addAccount("1910", "Pankki", 100.25);
        addAccount("3000", "Myynti", -50.5);
        addAccount("1700", "Saamiset", 0.25);
    }
};

TEST_F(DynasetTest, ColumnsTellTheirTypeAndSource)
{
    auto rs = db->openRecordset("SELECT Tilinro AS Nro, Saldo, Saldo * 2 AS Tupla, Tilin_nimi & '!' AS Huuto FROM Tilit ORDER BY Tilinro");
    ASSERT_TRUE(rs) << lastError().description.toStdString();
    EXPECT_EQ(rs->type(), RecordsetType::Dynaset);
    ASSERT_EQ(rs->fieldCount(), 4);
    EXPECT_EQ(rs->field(0).def.name, "Nro");
    // A column taken straight from a table keeps its source under an alias: Nro still tells Tilit
    // and Tilinro. A computed one has none.
    EXPECT_EQ(rs->field(0).sourceTable, "Tilit");
    EXPECT_EQ(rs->field(0).sourceField, "Tilinro");
    EXPECT_EQ(rs->field(1).def.type, DataType::Currency);
    EXPECT_TRUE(rs->field(2).sourceTable.isEmpty());
    EXPECT_EQ(rs->field(2).def.type, DataType::Currency);  // Currency times a whole number stays money
    EXPECT_EQ(rs->field(3).def.type, DataType::Text);
    EXPECT_EQ(text(*rs, "Nro"), "1700");
    EXPECT_EQ(text(*rs, "Huuto"), "Saamiset!");
    // One table is read, yet the dynaset cannot be edited, unlike the plain one-table queries
    // further down.
    EXPECT_FALSE(rs->updatable());
}

TEST_F(DynasetTest, RecordCountIsWhatHasBeenReached)
{
    auto rs = db->openRecordset("SELECT * FROM Tilit WHERE Saldo > 0");
    ASSERT_TRUE(rs);
    // Opening reads the first row and no more. The second match is counted once moveLast() has
    // gone through the rest.
    EXPECT_EQ(rs->recordCount(), 1);
    rs->moveLast();
    EXPECT_EQ(rs->recordCount(), 2);
    // With no rows both ends hold at once, and neither needs a move to become true.
    auto none = db->openRecordset("SELECT * FROM Tilit WHERE Tilinro = 'x'");
    EXPECT_TRUE(none->bof() && none->eof());
    EXPECT_EQ(none->recordCount(), 0);
}

TEST_F(DynasetTest, FullRecordCountCountsTheRowsNotReadWithoutReadingThem)
{
    struct Case { const char* sql; qint64 rows; };
    // The forms differ in what a count must respect: TOP and DISTINCT limit the rows, UNION merges
    // equal ones so that 3 and 3 give 3, and an order by inside a subquery or a literal is not the
    // query's own.
    const Case cases[] = {
        {"SELECT * FROM Tilit ORDER BY Tilinro", 3},
        {"SELECT * FROM Tilit WHERE Saldo > 0 ORDER BY Saldo DESC", 2},
        {"SELECT TOP 2 * FROM Tilit ORDER BY Saldo", 2},  // the order decides which rows
        {"SELECT DISTINCT TOP 2 Tilinro FROM Tilit ORDER BY Tilinro", 2},
        {"SELECT Tilinro & '!' AS Huuto FROM Tilit ORDER BY Tilinro & '!'", 3},  // read-only
        {"SELECT Tilinro FROM Tilit WHERE Tilinro IN (SELECT TOP 1 Tilinro FROM Tilit ORDER BY Tilinro)", 1},
        {"SELECT Tilinro FROM Tilit UNION SELECT Tilinro FROM Tilit ORDER BY Tilinro", 3},
        {"SELECT * FROM Tilit WHERE Tilin_nimi <> 'order by Tilinro'", 3},
        {"SELECT * FROM Tilit WHERE Tilinro = 'x' ORDER BY Tilinro", 0},
    };
    for (const Case& c : cases) {
        auto rs = db->openRecordset(c.sql);
        ASSERT_TRUE(rs) << c.sql << ": " << lastError().description.toStdString();
        // The state before the count, compared afterwards: counting must neither read further rows
        // nor move the current one.
        const qint64 reached = rs->recordCount();
        const auto current = rs->bookmark();
        EXPECT_EQ(rs->fullRecordCount(), c.rows) << c.sql;
        EXPECT_EQ(lastError().number, NoError) << c.sql;
        EXPECT_EQ(rs->recordCount(), reached) << c.sql << ": no further rows read";
        EXPECT_EQ(rs->bookmark(), current) << c.sql;
        // Reading to the end gives the same number the slow way, which checks the count
        // independently of the table above.
        rs->moveLast();
        EXPECT_EQ(rs->recordCount(), c.rows) << c.sql;
    }
}

TEST_F(DynasetTest, FullRecordCountKeepsTheRowsOfTheQueryThroughWrites)
{
    auto rs = db->openRecordset("SELECT * FROM Tilit ORDER BY Tilinro");
    ASSERT_TRUE(rs);
    // A write elsewhere: the dynaset's rows are those the query found before it.
    ASSERT_TRUE(db->execute("INSERT INTO Tilit (Tilinro) VALUES ('9000')"));
    // 3 and not 4, as the row 9000 was written after the query ran.
    EXPECT_EQ(rs->fullRecordCount(), 3);
    // Changes made through the recordset do count: 3 less the deleted row is 2, and the added one
    // makes it 3 again.
    ASSERT_TRUE(rs->deleteRecord());
    EXPECT_EQ(rs->fullRecordCount(), 2);
    ASSERT_TRUE(rs->addNew());
    rs->setValue("Tilinro", "4000");
    ASSERT_TRUE(rs->update());
    EXPECT_EQ(rs->fullRecordCount(), 3);
    rs->moveLast();
    EXPECT_EQ(rs->recordCount(), 3);
    EXPECT_EQ(text(*rs, "Tilinro"), "4000");
}

TEST_F(DynasetTest, RowsNotReadBeforeAWriteAreTheQuerysRowsWithTheirValuesAfterIt)
{
    auto rs = db->openRecordset("SELECT Tilinro, Tilin_nimi FROM Tilit ORDER BY Tilinro");
    ASSERT_TRUE(rs);
    // One row has been reached, so 1910 and 3000 are still unread when the writes begin.
    ASSERT_EQ(rs->recordCount(), 1);
    ASSERT_TRUE(db->execute("UPDATE Tilit SET Tilin_nimi='Myynti 2' WHERE Tilinro='3000'"));
    ASSERT_TRUE(db->execute("DELETE FROM Tilit WHERE Tilinro='1910'"));
    ASSERT_TRUE(db->execute("INSERT INTO Tilit (Tilinro, Tilin_nimi) VALUES ('2000', 'Uusi')"));
    QStringList seen;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        seen << text(*rs, "Tilinro") + " " + text(*rs, "Tilin_nimi");
    // Membership was settled before the first write, values are read later: 3000 shows its new
    // name, 1910 is gone and passed over, and 2000 was never one of the query's rows.
    EXPECT_EQ(seen, QStringList({"1700 Saamiset", "3000 Myynti 2"}));
    EXPECT_EQ(rs->fullRecordCount(), 2);
}

// A one-table dynaset keeps the values of only the rows lately reached and reads the others again
// by their rowids, many in one statement: walked either way over more rows than it keeps, before
// and after writes elsewhere, every row shows as the table holds it and deleted ones are passed over.
TEST_F(DynasetTest, ALargeDynasetShowsEveryRowAsTheTableHoldsIt)
{
    constexpr int Rows = 1500;
    ASSERT_TRUE(db->execute("DELETE FROM Tilit"));
    // One transaction for all the inserts, which spares 1500 separate commits and their syncs to
    // disk.
    ASSERT_TRUE(db->beginTrans());
    for (int i = 0; i < Rows; ++i)
        addAccount(QString::number(100000 + i), QStringLiteral("Tili %1").arg(i));
    ASSERT_TRUE(db->commitTrans());
    auto rs = db->openRecordset("SELECT Tilinro, Tilin_nimi FROM Tilit ORDER BY Tilinro");
    ASSERT_TRUE(rs && rs->updatable());
    // Collects number and name from one end to the other. Both ends are tested, since a backward
    // walk stops at bof and a forward one at eof.
    const auto walk = [&](bool forward) {
        QStringList seen;
        for (bool on = forward ? rs->moveFirst() : rs->moveLast(); on && !rs->eof() && !rs->bof();
             on = forward ? rs->moveNext() : rs->movePrevious())
            seen << text(*rs, "Tilinro") + u' ' + text(*rs, "Tilin_nimi");
        return seen;
    };
    // Every tenth row renamed and every tenth deleted: some in every statement's worth of rows.
    const auto rows = [](bool written) {
        QStringList expected;
        for (int i = 0; i < Rows; ++i)
            if (!written || i % 10 != 3)
                expected << QStringLiteral("%1 %2 %3").arg(100000 + i).arg(written && i % 10 == 7 ? "Uusi" : "Tili").arg(i);
        return expected;
    };
    EXPECT_EQ(walk(true), rows(false));
    // For 100007 Mid gives 00007, times 1 makes it 7, and the name becomes Uusi 7. This is the
    // text the expected list builds from i.
    ASSERT_TRUE(db->execute("UPDATE Tilit SET Tilin_nimi = 'Uusi ' & Mid(Tilinro, 2) * 1 WHERE Tilinro Like '*7'"));
    ASSERT_TRUE(db->execute("DELETE FROM Tilit WHERE Tilinro Like '*3'"));
    // The same recordset walks again without being opened anew, so the values it kept from the
    // first walk must not show.
    EXPECT_EQ(walk(true), rows(true));
    ASSERT_TRUE(db->execute("UPDATE Tilit SET Tilin_nimi = 'Kassa' WHERE Tilinro = '100000'"));
    const QStringList written = rows(true);
    QStringList backwards(written.crbegin(), written.crend());
    // The list is reversed, so its last entry is the first account, the one just renamed.
    backwards.last() = QStringLiteral("100000 Kassa");
    EXPECT_EQ(walk(false), backwards);
    // One in ten was deleted: 1500 less 150 is 1350.
    EXPECT_EQ(rs->fullRecordCount(), Rows - Rows / 10);
    // A record's bookmark reaches it as it is now.
    rs->moveFirst();
    // Taken before the write and used after the far end was visited, when the row's kept values
    // may be long gone.
    const auto first = rs->bookmark();
    ASSERT_TRUE(db->execute("UPDATE Tilit SET Tilin_nimi = 'Pankki' WHERE Tilinro = '100000'"));
    rs->moveLast();
    ASSERT_TRUE(rs->setBookmark(*first));
    EXPECT_EQ(text(*rs, "Tilin_nimi"), "Pankki");
}

// An updatable dynaset reads each row's rowid beside its columns; an ORDER BY naming columns by
// their places still sorts by the query's own columns, a subquery's own order left as it is.
TEST_F(DynasetTest, ColumnsOrderedByTheirPlacesAreTheQuerysOwn)
{
    // Were the rowid put before the columns, place 2 in the first query would mean Tilin_nimi and
    // give 1700 first. In the second the lengths are 8, 6 and 6, so place 2 settles 1910 before
    // 3000. The comma in the literal must not be taken for one between columns.
    const struct {
        const char* sql;
        QStringList rows;
    } cases[] = {
        {"SELECT Tilin_nimi, Tilinro FROM Tilit ORDER BY 2 DESC", {"3000", "1910", "1700"}},
        {"SELECT Tilin_nimi, Tilinro FROM Tilit WHERE Tilinro <> ',' ORDER BY Len(Tilin_nimi) DESC, 2", {"1700", "1910", "3000"}},
        {"SELECT Tilinro FROM Tilit WHERE Tilinro IN (SELECT Tilinro FROM Tilit WHERE Saldo > 0 ORDER BY 1) ORDER BY 1 DESC",
         {"1910", "1700"}},
        {"SELECT Tilinro FROM Tilit WHERE Tilinro IN (SELECT Tilinro FROM Tilit WHERE Saldo > 0 ORDER BY 1)", {"1700", "1910"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        auto rs = db->openRecordset(QString::fromUtf8(c.sql));
        ASSERT_TRUE(rs && rs->updatable());
        QStringList seen;
        for (; !rs->eof(); rs->moveNext())
            seen << text(*rs, "Tilinro");
        // The one query that ends otherwise has an ORDER BY just inside its subquery, which says
        // nothing about the order of the outer rows.
        if (!QByteArray(c.sql).endsWith("DESC") && !QByteArray(c.sql).endsWith(", 2"))
            seen.sort();  // no order asked for
        EXPECT_EQ(seen, c.rows);
    }
}

// A write takes the keys of the rows not reached yet: rows of equal sort keys on both sides of the
// rows reached are each taken once, in the query's order, whatever the order, the rows reached
// before the write and the values bound.
TEST_F(DynasetTest, RowsNotReachedBeforeAWriteAreTakenOnceEachInTheQuerysOrder)
{
    constexpr int Rows = 1500;
    ASSERT_TRUE(db->execute("DELETE FROM Tilit"));
    ASSERT_TRUE(db->beginTrans());
    // Seven names over all the rows, so that most rows share their name with many others.
    for (int i = 0; i < Rows; ++i)
        addAccount(QString::number(100000 + i), QStringLiteral("Nimi %1").arg(i * 7919 % 7), i % 100);
    ASSERT_TRUE(db->commitTrans());
    struct Case {
        const char* sql;
        QVariantList values;
        // How many rows are read before the write. 333 falls inside the run of Nimi 1, which
        // covers rows 216 to 429, so its keys stand on both sides of the boundary.
        int reached;
        const char* orderField;
        bool descending;
    };
    const Case cases[] = {
        {"SELECT Tilinro, Tilin_nimi FROM Tilit ORDER BY Tilin_nimi", {}, 1, "Tilin_nimi", false},
        {"SELECT Tilinro, Tilin_nimi FROM Tilit ORDER BY Tilin_nimi", {}, 333, "Tilin_nimi", false},
        {"SELECT Tilinro, Tilin_nimi FROM Tilit ORDER BY Tilin_nimi DESC", {}, 1100, "Tilin_nimi", true},
        {"SELECT Tilin_nimi, Tilinro FROM Tilit WHERE Saldo >= ? ORDER BY 1", {50}, 40, "Tilin_nimi", false},
        {"SELECT Tilinro, Tilin_nimi FROM Tilit ORDER BY Tilinro DESC;", {}, 2, "Tilinro", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        auto rs = db->openRecordset(QString::fromUtf8(c.sql), c.values);
        ASSERT_TRUE(rs && rs->updatable());
        QStringList reached;
        // The step after the last collected row reads one more, so the recordset stands just past
        // the rows noted here.
        for (int i = 0; i < c.reached; ++i, rs->moveNext())
            reached << text(*rs, "Tilinro");
        // The name is set to itself: still a write, and so the moment when the remaining keys are
        // taken, but no value or order changes that could blur the comparison.
        ASSERT_TRUE(db->execute("UPDATE Tilit SET Tilin_nimi = Tilin_nimi WHERE Tilinro = '100000'"));
        QStringList seen;
        QString last;
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            const QString key = text(*rs, c.orderField);
            if (!seen.isEmpty()) {
                // Equal neighbours are allowed, because many rows share a name; just a step
                // against the order is an error.
                EXPECT_TRUE(c.descending ? key <= last : key >= last) << key.toStdString() << " after " << last.toStdString();
            }
            last = key;
            seen << text(*rs, "Tilinro");
        }
        // The rows reached before the write keep their places, also among equal keys, where the
        // query's order alone would not fix them.
        EXPECT_EQ(seen.mid(0, c.reached), reached);
        // The bound 50 admits the balances 50 to 99 of 0 to 99, half of the rows.
        const int expected = c.values.isEmpty() ? Rows : Rows / 2;
        EXPECT_EQ(seen.size(), expected);
        // The size alone could hide one row lost and another taken twice, so the distinct numbers
        // are counted too.
        EXPECT_EQ(QSet<QString>(seen.cbegin(), seen.cend()).size(), expected);
    }
}

TEST_F(DynasetTest, OneTableDynasetWritesItsTable)
{
    // The filter leaves 1910 and 3000, with 1910 current on opening; that is the row edited below.
    auto rs = db->openRecordset("SELECT Tilinro, Tilin_nimi FROM Tilit WHERE Tilinro >= '1900' ORDER BY Tilinro");
    ASSERT_TRUE(rs);
    ASSERT_TRUE(rs->updatable());
    ASSERT_TRUE(rs->edit());
    ASSERT_TRUE(rs->setValue("Tilin_nimi", "Pankkitili"));
    ASSERT_TRUE(rs->update()) << lastError().description.toStdString();
    ASSERT_TRUE(rs->addNew());
    rs->setValue("Tilinro", "4000");
    ASSERT_TRUE(rs->update());
    // The added row joins the end of the dynaset and is reached there without running the query
    // again.
    rs->moveLast();
    EXPECT_EQ(text(*rs, "Tilinro"), "4000");
    auto table = db->openRecordset("Tilit");
    // An index must be chosen before seek(), which looks up its values in that index.
    table->setIndex("Tilinro");
    ASSERT_TRUE(table->seek("=", {"1910"}));
    EXPECT_EQ(text(*table, "Tilin_nimi"), "Pankkitili");
    // A change by SQL is seen when the dynaset comes back to the record.
    ASSERT_TRUE(db->execute("UPDATE Tilit SET Tilin_nimi='Pankki' WHERE Tilinro='1910'"));
    rs->moveFirst();
    EXPECT_EQ(text(*rs, "Tilin_nimi"), "Pankki");
    ASSERT_TRUE(rs->deleteRecord());
    // Four rows after the addition, less the 1910 just deleted: 1700, 3000 and 4000. The other
    // recordset sees the table as it is now.
    EXPECT_EQ(table->recordCount(), 3);
    // A record deleted by SQL is passed over.
    ASSERT_TRUE(db->execute("DELETE FROM Tilit WHERE Tilinro='3000'"));
    // 1910 and 3000 are both gone, so the first record left is 4000, and a step back from it finds
    // none and ends at bof.
    rs->moveFirst();
    EXPECT_EQ(text(*rs, "Tilinro"), "4000");
    rs->movePrevious();
    EXPECT_TRUE(rs->bof());
}

TEST_F(DynasetTest, QueriesOfSeveralTablesAreReadOnly)
{
    auto rs = db->openRecordset("SELECT a.Tilinro, b.Tilinro AS Toinen FROM Tilit AS a, Tilit AS b WHERE a.Tilinro < b.Tilinro");
    ASSERT_TRUE(rs) << lastError().description.toStdString();
    EXPECT_FALSE(rs->updatable());
    EXPECT_FALSE(rs->addNew());
    // The number is the one for a read-only database, though here it is the query and not the file
    // that cannot be written.
    EXPECT_EQ(lastError().number, DatabaseReadOnly);
    // A group stands for any number of rows, so there is no single record to write back to, even
    // with one table.
    auto grouped = db->openRecordset("SELECT Tilinro FROM Tilit GROUP BY Tilinro");
    EXPECT_FALSE(grouped->updatable());
}

TEST_F(DynasetTest, ARecordsetNeverRunsAnAction)
{
    for (const char* sql : {"DELETE FROM Tilit", "UPDATE Tilit SET Saldo = 0", "INSERT INTO Tilit (Tilinro) VALUES ('1')",
                            "Drop table Tilit"}) {
        EXPECT_FALSE(db->openRecordset(sql)) << sql;
        EXPECT_NE(lastError().number, NoError);
    }
    auto rs = db->openRecordset("Tilit");
    // The refused statements must not have run in part: all three rows and the table itself are
    // still there.
    EXPECT_EQ(rs->recordCount(), 3);
    EXPECT_TRUE(db->table("Tilit"));
}

TEST_F(DynasetTest, TheGuardAllowsOnlyWhatAStatementMay)
{
    sqlite3* h = db->handle();
    struct Case { GuardMode mode; const char* sql; bool allowed; };
    // ReadRows lets a select through and refuses changes. ChangeRows lets ordinary rows be
    // changed, but not the catalogue's, nor the schema, attached files or transactions.
    const Case cases[] = {
        {GuardMode::ReadRows, "SELECT * FROM \"Tilit\"", true},
        {GuardMode::ReadRows, "DELETE FROM \"Tilit\"", false},
        {GuardMode::ReadRows, "PRAGMA writable_schema=1", false},
        {GuardMode::ChangeRows, "UPDATE \"Tilit\" SET \"Saldo\"=0", true},
        {GuardMode::ChangeRows, "UPDATE MSysFields SET Size=1", false},
        {GuardMode::ChangeRows, "ATTACH 'x.db' AS x", false},
        {GuardMode::ChangeRows, "CREATE TABLE t(a)", false},
        {GuardMode::ChangeRows, "BEGIN", false},
    };
    for (const Case& c : cases) {
        SqliteStatement st;
        int rc;
        {
            // The guard lives just for this block, so preparing happens under it and the result is
            // carried out in rc. Nothing is stepped, so even the allowed UPDATE changes no row.
            SqlGuard guard(h, c.mode);
            rc = st.prepare(h, c.sql);
        }
        EXPECT_EQ(rc == SQLITE_OK, c.allowed) << c.sql;
    }
}

TEST_F(DynasetTest, ExecuteReportsTheEngineNumbers)
{
    TableDef codes("Koodit");
    codes.appendField({"Koodi", DataType::Text, 4});
    codes.appendIndex({"Koodi", {{"Koodi"}}, true});
    ASSERT_TRUE(db->appendTableDef(codes));
    ASSERT_TRUE(db->execute("INSERT INTO Koodit (Koodi) VALUES ('A')"));
    // Keys are compared without regard to case, so a collides with the A already stored.
    EXPECT_FALSE(db->execute("INSERT INTO Koodit (Koodi) VALUES ('a')"));
    EXPECT_EQ(lastError().number, DuplicateKey);
    EXPECT_FALSE(db->execute("SELECT * FROM Koodit"));
    // 3065 is the number for a select given to execute(), which is meant for actions.
    EXPECT_EQ(lastError().number, 3065);
    // Without fail-on-error the rows that break a key are passed over and the rest written.
    ASSERT_TRUE(db->execute("INSERT INTO Koodit (Koodi) SELECT Tilinro FROM Tilit", 0)) << lastError().description.toStdString();
    // The 0 replaces the default options. None of the three account numbers is in Koodit yet, so
    // all are written.
    EXPECT_EQ(db->recordsAffected(), 3);
    ASSERT_TRUE(db->execute("INSERT INTO Koodit (Koodi) SELECT left(Tilinro, 1) FROM Tilit", 0));
    EXPECT_EQ(db->recordsAffected(), 2);  // "1" twice: one is written
    // With the default options back, the same numbers meet their own copies, and the first clash
    // fails the whole statement.
    EXPECT_FALSE(db->execute("INSERT INTO Koodit (Koodi) SELECT Tilinro FROM Tilit"));
    EXPECT_EQ(lastError().number, DuplicateKey);
    // Errors raised inside the SQL functions keep their numbers, in actions and in queries.
    constexpr int DivisionByZero = 11;
    EXPECT_FALSE(db->execute("UPDATE Tilit SET Saldo = Saldo / 0"));
    EXPECT_EQ(lastError().number, DivisionByZero);
    // Opening computes the first row, so an error there means that no recordset is returned.
    EXPECT_FALSE(db->openRecordset("SELECT Saldo / 0 FROM Tilit"));
    EXPECT_EQ(lastError().number, DivisionByZero);
    auto rs = db->openRecordset("SELECT 1 / (Tilinro - 1910) AS x FROM Tilit ORDER BY Tilinro");
    ASSERT_TRUE(rs) << lastError().description.toStdString();
    // The first row is 1700, where 1 / -210 is fine. The next is 1910, which divides by zero, so
    // the error appears on the move and not on opening.
    EXPECT_FALSE(rs->moveNext());
    EXPECT_EQ(lastError().number, DivisionByZero);
}

TEST_F(DynasetTest, ScannedValuesAreTheRecordsetsOwnOfEveryType)
{
    TableDef t(QStringLiteral("Tyypit"));
    const QList<std::pair<const char*, DataType>> kinds{
        {"Teksti", DataType::Text},   {"Kyllä", DataType::Boolean},   {"Tavu", DataType::Byte},
        {"Lyhyt", DataType::Integer}, {"Pitkä", DataType::Long},      {"Yksi", DataType::Single},
        {"Kaksi", DataType::Double},  {"Raha", DataType::Currency},   {"Pvm", DataType::Date},
        {"Muistio", DataType::Memo},  {"Tavut", DataType::Binary}};
    for (const auto& [name, type] : kinds)
        t.appendField({QString::fromUtf8(name), type, type == DataType::Text ? 20 : 0});
    ASSERT_TRUE(db->appendTableDef(t)) << lastError().description.toStdString();
    ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO Tyypit VALUES ('Åke', -1, 7, -300, 123456, 0.1, -2.5, "
                                           "12.3456, 40543.5, 'pitkä teksti', NULL)")));
    // A second row without values, so that the types of empty fields are compared as well.
    ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO Tyypit (Teksti) VALUES (NULL)")));
    // A plain read of the table, and a computed one whose values come as the statement gives them.
    for (const char* sql : {"SELECT * FROM Tyypit ORDER BY Teksti DESC", "SELECT Tyypit.*, Pitkä * 2 AS Tulo FROM Tyypit ORDER BY Teksti DESC"}) {
        SCOPED_TRACE(sql);
        auto rs = db->openRecordset(QString::fromUtf8(sql));
        ASSERT_TRUE(rs);
        QList<int> fields(rs->fieldCount());
        std::iota(fields.begin(), fields.end(), 0);
        QList<QVariantList> scanned;
        // Scanned before any move, and the walk below starts again from the first row, so both go
        // through the rows in the same order.
        ASSERT_TRUE(rs->scanFields(fields, [&](const QVariantList& v) { scanned << v; }));
        ASSERT_EQ(scanned.size(), 2);
        int row = 0;
        for (bool on = rs->moveFirst(); on && rs->hasCurrentRecord(); on = rs->moveNext(), ++row) {
            for (int f : fields) {
                // A failed read turns into a text that no scanned value equals, so it shows as a
                // difference and does not stop the loop.
                const QVariant own = rs->value(f).value_or(QVariant(QStringLiteral("<error>")));
                // Checked apart from the value, because QVariant can find two numbers of different
                // types equal.
                EXPECT_EQ(scanned[row][f].typeId(), own.typeId()) << row << ' ' << f;
                EXPECT_EQ(scanned[row][f], own) << row << ' ' << f;
            }
        }
    }
}

TEST_F(DynasetTest, ScanGoesOnFromTheRowsReadAndTheRecordsetStillReachesEveryRow)
{
    addAccount("1000", "Kassa", 5);
    addAccount("2000", "Velat", -7.5);
    // A query of one table (rows with their rowids) and a computed one, each with a bound value.
    const char* queries[] = {"SELECT Tilinro, Saldo FROM Tilit WHERE Saldo > ? ORDER BY Tilinro",
                             "SELECT Tilinro, Saldo * 1 AS Saldo FROM Tilit WHERE Saldo > ? ORDER BY Tilinro"};
    // The bound -100 lets every balance through, the lowest being -50.5, so both queries give the
    // same five rows.
    for (const char* sql : queries) {
        SCOPED_TRACE(sql);
        auto rs = db->openRecordset(QString::fromUtf8(sql), QVariantList{-100});
        // Opening has read 1000 and this move 1700. The scan must still begin with them and then
        // go on to the rows not read yet.
        ASSERT_TRUE(rs && rs->moveNext());  // two rows read before the scan
        QStringList scanned;
        ASSERT_TRUE(rs->scanFields({0, 1}, [&](const QVariantList& v) {
            scanned << v[0].toString() + u'=' + v[1].value<Currency>().toText();
        }));
        EXPECT_EQ(scanned, QStringList({"1000=5", "1700=0.25", "1910=100.25", "2000=-7.5", "3000=-50.5"}));
        EXPECT_EQ(text(*rs, "Tilinro"), "1700");  // the scan does not move the recordset
        ASSERT_TRUE(rs->moveNext());
        EXPECT_EQ(text(*rs, "Tilinro"), "1910");
        // Totals cover all five rows as well, wherever the recordset stands.
        const auto totals = rs->fieldTotals({1});
        ASSERT_TRUE(totals);
        EXPECT_EQ(totals->records, 5);
        // A write takes the rows not read yet first, as the query saw them.
        addAccount("4000", "Uusi", 1);
        // 2000 and 3000 are still unread when 4000 is written. They are fetched as the query saw
        // them, so moveLast() below ends at 3000 and the count stays 5.
        ASSERT_TRUE(rs->moveNext());
        EXPECT_EQ(text(*rs, "Tilinro"), "2000");
        ASSERT_TRUE(rs->moveLast());
        EXPECT_EQ(text(*rs, "Tilinro"), "3000");
        EXPECT_EQ(rs->recordCount(), 5);
        // A second scan, with the statement read to its end, runs the query again.
        scanned.clear();
        ASSERT_TRUE(rs->scanFields({0}, [&](const QVariantList& v) { scanned << v[0].toString(); }));
        // Run again, the query finds 4000 too and gives 6 rows, while the recordset itself keeps
        // its 5.
        EXPECT_EQ(scanned.size(), 6);
        // Removes the added row, so the second query starts from the same five.
        ASSERT_TRUE(db->execute(QStringLiteral("DELETE FROM Tilit WHERE Tilinro='4000'")));
    }
}

}  // namespace
}  // namespace zelvo::jet::test
