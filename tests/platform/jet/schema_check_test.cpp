// The check of a file's own schema against what the engine makes: every change the engine makes
// leaves nothing to name, and each rule, type or object of a file's own is named.

#include "JetTestSupport.h"

#include "platform/jet/FinnishCollation.h"
#include "platform/jet/SchemaCheck.h"

#include <QFile>

#include <sqlite3.h>

namespace zelvo::jet::test {
namespace {

class SchemaCheckTest : public JetTest {
protected:
    // Runs statements straight on the SQLite handle, past the engine's own execute(). ASSERT_EQ on
    // failure leaves only this helper, so the calling test goes on to its own expectations.
    void sql(const char* statement)
    {
        ASSERT_EQ(sqlite3_exec(db->handle(), statement, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db->handle());
    }
};

// Puts one file through the engine's kinds of change and expects both checks to come back empty.
// The account row goes in first, so the changes to Tilit run over a table with data.
TEST_F(SchemaCheckTest, WhatTheEngineMakesAndChangesIsItsOwn)
{
    createAccounts();
    addAccount(QStringLiteral("1910"), QStringLiteral("Pankki"));
    ASSERT_TRUE(db->appendField(QStringLiteral("Tilit"), {QStringLiteral("Huomautus"), DataType::Memo}));
    ASSERT_TRUE(db->deleteField(QStringLiteral("Tilit"), QStringLiteral("Pvm")));
    ASSERT_TRUE(db->appendIndex(QStringLiteral("Tilit"), {QStringLiteral("Nimi"), {{QStringLiteral("Tilin_nimi"), true}}, false, true}));
    ASSERT_TRUE(db->deleteIndex(QStringLiteral("Tilit"), QStringLiteral("Tilinro")));
    TableDef plain(QStringLiteral("Rivit"));
    plain.appendField({QStringLiteral("Nro"), DataType::Double});
    ASSERT_TRUE(db->appendTableDef(plain));
    FieldDef counter{QStringLiteral("Yksilöinti"), DataType::Long};
    counter.attributes = AutoIncrField;
    ASSERT_TRUE(db->appendField(QStringLiteral("Rivit"), counter));  // the table is built anew around its rowid
    // Here the table comes from a statement, not from a TableDef, and must still count as the
    // engine's own.
    ASSERT_TRUE(db->execute(QStringLiteral("SELECT Tilinro, Saldo INTO Kopio FROM Tilit")));
    // Indexes that are not unique change no row, over every row or only some.
    sql("CREATE INDEX IF NOT EXISTS haku_tilit ON Tilit(Tilin_nimi, Saldo DESC); "
        "CREATE INDEX IF NOT EXISTS haku_saldolliset ON Tilit(Tilinro) WHERE Saldo > 0; ANALYZE;");
    // ANALYZE has by now added SQLite's own statistics table, so an empty list also means that
    // such a table is not reported.
    EXPECT_EQ(schemaDifferences(db->handle()), QStringList());
    EXPECT_TRUE(foreignObjects(db->handle()).isEmpty());
}

// Each case alters the stored schema behind the engine's back and expects one exact line about it.
// The cases that edit sqlite_schema use replace(), which changes nothing when the searched text is
// absent, so they depend on the exact column text the engine writes, such as "Saldo" CURRENCY.
TEST_F(SchemaCheckTest, ARuleTypeOrObjectOfTheFilesOwnIsNamed)
{
    createAccounts();
    const struct {
        const char* statements;
        // Must equal one whole entry of the list, not a part of it. The last two cases store a
        // false type, 'table' for a view and 'Trigger' for a trigger, and still expect "view" and
        // "trigger", so the stored type alone cannot decide the name.
        QString named;
    } cases[] = {
        {"PRAGMA writable_schema=ON; UPDATE sqlite_schema SET sql=replace(sql, '\"Saldo\" CURRENCY', 'Saldo TEXT') "
         "WHERE name='Tilit'; PRAGMA writable_schema=OFF;",
         QStringLiteral("taulu Tilit: Saldo TEXT (ohjelman oma \"Saldo\" CURRENCY)")},
        // A rule or collation of one column's own is named with its column.
        {"PRAGMA writable_schema=ON; UPDATE sqlite_schema SET sql=replace(sql, '\"Saldo\" CURRENCY', '\"Saldo\" CURRENCY DEFAULT 0') "
         "WHERE name='Tilit'; PRAGMA writable_schema=OFF;",
         QStringLiteral("taulu Tilit: \"Saldo\" CURRENCY DEFAULT 0 (ohjelman oma \"Saldo\" CURRENCY)")},
        {"PRAGMA writable_schema=ON; UPDATE sqlite_schema SET sql=replace(sql, '\"Tilinro\" TEXT(6) COLLATE FI', "
         "'\"Tilinro\" TEXT(6) COLLATE BINARY') WHERE name='Tilit'; PRAGMA writable_schema=OFF;",
         QStringLiteral("taulu Tilit: \"Tilinro\" TEXT(6) COLLATE BINARY (ohjelman oma \"Tilinro\" TEXT(6) COLLATE FI)")},
        {"CREATE UNIQUE INDEX Tilit_nimi ON Tilit(Tilin_nimi)", QStringLiteral("indeksi Tilit_nimi (taulu Tilit): ei ohjelman taulujen kuvauksessa")},
        {"CREATE UNIQUE INDEX Tilit_osa ON Tilit(Tilinro) WHERE Saldo > 0", QStringLiteral("indeksi Tilit_osa (taulu Tilit): ei ohjelman taulujen kuvauksessa")},
        {"CREATE VIEW Kaikki AS SELECT * FROM Tilit; PRAGMA writable_schema=ON; UPDATE sqlite_schema SET type='table' "
         "WHERE name='Kaikki'; PRAGMA writable_schema=OFF;",
         QStringLiteral("view Kaikki")},
        {"CREATE TRIGGER Poista AFTER INSERT ON Tilit BEGIN DELETE FROM Tilit; END; PRAGMA writable_schema=ON; "
         "UPDATE sqlite_schema SET type='Trigger' WHERE name='Poista'; PRAGMA writable_schema=OFF;",
         QStringLiteral("trigger Poista")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statements);
        // The engine's Database is let go before a raw connection opens the same path.
        db.reset();
        sqlite3* file = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path()).constData(), &file), SQLITE_OK);
        // A collation belongs to one connection. Tilinro is declared COLLATE FI, so an index on it
        // cannot be built here until this connection has the collation.
        registerFinnishCollation(file);
        // The savepoint opens a transaction that keeps the case out of the file. From here on
        // EXPECT is used, so a failed case still reaches the rollback and the close.
        EXPECT_EQ(sqlite3_exec(file, "SAVEPOINT tapaus", nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(file, c.statements, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(file);
        EXPECT_TRUE(schemaDifferences(file).contains(c.named)) << schemaDifferences(file).join(u'\n').toStdString();
        // ROLLBACK TO undoes the case but leaves the savepoint open; RELEASE then ends the
        // transaction. The next case thus starts from the same schema.
        EXPECT_EQ(sqlite3_exec(file, "ROLLBACK TO tapaus; RELEASE tapaus", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(file);
        // Opening through the engine again shows that the rolled back file is still one it
        // accepts.
        db = Database::open(path());
        ASSERT_TRUE(db);
    }
}

}  // namespace
}  // namespace zelvo::jet::test
