#pragma once
// A prepared SQLite statement that binds and reads QVariant storage values
// (null, 64-bit integer, double, text, bytes), and the mapping of SQLite failures to engine errors.

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <sqlite3.h>

namespace zelvo::jet {

class SqliteStatement {
public:
    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Prepares the first statement of `sql`; `rest` receives the text after it. Returns the SQLite code.
    int prepare(sqlite3* db, const QString& sql, QString* rest = nullptr);
    bool isPrepared() const { return stmt_ != nullptr; }
    // The text the statement was prepared from.
    const QString& text() const { return text_; }
    void finalize();

    void bind(int position, const QVariant& value);  // positions from 1
    void bindAll(const QVariantList& values, int firstPosition = 1);
    // Binds a query's parameters from position 1 and keeps them, so that a query made over this
    // one's text (its count, totals or a scan) is given the same values.
    void bindParameters(const QVariantList& values);
    const QVariantList& parameters() const { return parameters_; }
    void bindText(int position, QStringView text);
    int step() { return sqlite3_step(stmt_); }  // SQLITE_ROW, SQLITE_DONE or an error code
    void reset(); // also clears the bindings and the parameters kept
    // Ready to run again with the values bound kept, for a statement whose every parameter its
    // user binds anew before each run.
    void rewind();

    int columnCount() const;
    QVariant column(int i) const;
    int64_t columnInt64(int i) const { return sqlite3_column_int64(stmt_, i); }
    QString columnName(int i) const;
    QString columnTable(int i) const;   // the source table, empty for a computed column
    QString columnOrigin(int i) const;  // the source field, empty for a computed column
    bool readOnly() const;
    sqlite3_stmt* handle() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    QString text_;
    QVariantList parameters_;
};

// Runs statements that return no rows; the SQLite code.
int sqliteExec(sqlite3* db, const QString& sql);

// Records the connection's current SQLite failure as an engine error (with a Jet number; an error
// raised by a function of the SQL set keeps its own) and returns false.
bool failFromSqlite(sqlite3* db, int resultCode);
// The engine error number of an SQLite result code.
int jetNumberOf(int extendedResultCode);

// A name quoted for SQLite: "na""me".
QString quoteName(const QString& name);
// Whether a name may be used for a table, field or index: not empty, at most 64 characters, no
// control characters and none of . ! ` [ ] nor a leading blank, as the engine's names.
bool isValidObjectName(const QString& name);

}  // namespace zelvo::jet
