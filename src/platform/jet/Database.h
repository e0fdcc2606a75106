#pragma once
// The company database: an SQLite file under the engine's object model. Tables, fields, indexes
// and properties as the engine defines them; table-type recordsets and dynasets; SQL of the engine's
// dialect run through the translator; transactions; the last-error record of JetError.h.
//
// One thread. Every operation clears the error record, and a failing one returns false (or null)
// with the error left there.

#include "platform/jet/Schema.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

struct sqlite3;

namespace zelvo::jet {

class Recordset;
class TableDef;
class SqliteStatement;
class StatementCache;

// Options of execute().
constexpr int FailOnError = 128;

// DAO's collating orders: the general order, and the Swedish–Finnish order of a database created
// with the Finnish locale.
constexpr int SortGeneral = 1033;
constexpr int SortFinnish = 1053;
// The locale text of a new Finnish database.
inline const QString FinnishLocale = QStringLiteral(";LANGID=0x040B;CP=1252;COUNTRY=0");

// ForwardOnly: the rows of a query read once, in order, none kept (DAO's forward-only type).
enum class RecordsetType { Default, Table, Dynaset, ForwardOnly };

// A property's type codes (DAO's dbText and the others).
constexpr int PropertyText = 10;

class Database {
public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // A new file (refused when it exists). The locale text sets the collating order.
    static std::unique_ptr<Database> create(const QString& path, const QString& locale = FinnishLocale);
    // Shared opens read-write. Refused: a missing file (3024), a file that cannot be written
    // (3051), a locked one (3050), a file of the old Jet format or any other foreign format (3343).
    // An SQLite file without our catalogue opens read-only. ReadOnly writes nothing to the file,
    // not even the recovery of an interrupted transaction, so a file that cannot be written opens
    // too; every write is refused with 3027.
    enum class OpenMode { Shared, ReadOnly };
    static std::unique_ptr<Database> open(const QString& path, OpenMode mode = OpenMode::Shared);

    bool close();
    bool isOpen() const { return db_ != nullptr; }
    QString name() const { return path_; }
    bool isReadOnly() const { return readOnly_; }
    int collatingOrder() const { return collatingOrder_; }

    // The catalogue. Table names in creation order, without the catalogue's own tables.
    QStringList tableNames() const;
    // The stored spelling of a table, matched without regard to case; empty when missing.
    QString storedTableName(const QString& name) const;
    const TableSchema* table(const QString& name) const;
    std::optional<TableDef> tableDef(const QString& name);  // 3265 when missing

    // DDL from objects. A new table: its fields and indexes as given, in one step.
    bool appendTableDef(const TableDef& table);
    bool deleteTableDef(const QString& table);
    bool appendField(const QString& table, const FieldDef& field);
    bool deleteField(const QString& table, const QString& field);
    bool appendIndex(const QString& table, const IndexDef& index);
    bool deleteIndex(const QString& table, const QString& index);

    // Properties of a table (empty field) or of one of its fields: the built-in ones (Name, Type,
    // Size, …) and custom ones. 3270 when there is none of that name.
    std::optional<QVariant> property(const QString& table, const QString& field, const QString& name) const;
    bool setProperty(const QString& table, const QString& field, const QString& name, const QVariant& value);
    bool createProperty(const QString& table, const QString& field, const QString& name, int type,
                        const QVariant& value);
    bool deleteProperty(const QString& table, const QString& field, const QString& name);
    QStringList propertyNames(const QString& table, const QString& field) const;

    // A table-type recordset of a table name, or a dynaset or a forward-only recordset of an SQL
    // text or a table name.
    std::unique_ptr<Recordset> openRecordset(const QString& source, RecordsetType type = RecordsetType::Default);
    // A dynaset of an SQL text whose "?" marks take the values in order, bound, never spliced into
    // the text; 3061 when their number differs.
    std::unique_ptr<Recordset> openRecordset(const QString& sql, const QVariantList& parameters);
    // A forward-only recordset of an SQL text with its "?" values bound the same way: a caller that
    // wants only the first rows of an ordered query reads them without the whole result sorted.
    std::unique_ptr<Recordset> openForwardOnly(const QString& sql, const QVariantList& parameters);
    // The open recordsets, as DAO's Recordsets collection.
    QList<Recordset*> recordsets() const { return recordsets_; }

    // Runs one action statement of the engine's dialect (data definition too).
    bool execute(const QString& jetSql, int options = FailOnError);
    qint64 recordsAffected() const { return recordsAffected_; }

    // Transactions; nested ones become savepoints.
    bool beginTrans();
    bool commitTrans();
    bool rollback();
    int transactionLevel() const { return transactionDepth_; }

    // Another file of this engine joined to this connection under `alias` for one run, so that a
    // transaction covers writes to both files. Refused: a missing file (3024), a file of another
    // format or without our catalogue (3343), an alias that is not a plain name, an open
    // transaction. The attached file is written only through updateAttachedRows().
    bool attachDatabase(const QString& path, const QString& alias);
    bool detachDatabase(const QString& alias);
    // Sets the same fields of rows of a table of an attached file, found by their rowids. Table
    // and field names are checked against the attached file's own columns and quoted; values are
    // bound (a date-time as its day number, a truth value as -1/0). 3265 for an unknown name,
    // 3021 when a rowid finds no row.
    bool updateAttachedRows(const QString& alias, const QString& table, const QList<qint64>& rowids,
                            const QList<std::pair<QString, QVariant>>& values);

    // The connection, for the translator's tests and for measurements beside raw SQLite.
    sqlite3* handle() const { return db_; }

private:
    friend class Recordset;
    friend class TableRecordset;
    friend class Dynaset;
    friend bool prepareOverQuery(Database& db, SqliteStatement& derived, const QString& sql, const SqliteStatement& source);
    class Names;

    Database(sqlite3* db, QString path, bool readOnly);
    std::unique_ptr<Recordset> openRecordset(const QString& source, RecordsetType type, const QVariantList* parameters);
    bool loadCatalogue();
    TableSchema* mutableTable(const QString& name);
    bool runDdl(const std::function<bool()>& change);
    bool createTable(TableSchema schema);
    bool rebuildTable(const TableSchema& target, const QStringList& sourceColumns);
    bool createPhysicalIndex(TableSchema& table, int indexNo);
    bool runAction(const QString& sqliteSql);
    bool runSelectInto(const QString& table, const QList<FieldDef>& fields, const QList<bool>& computedColumns,
                       const QString& sqliteSql);
    // Prepares one statement under the read-only guard: nothing but reading rows. A statement of
    // the same text let go earlier is taken again.
    bool prepareQuery(SqliteStatement& statement, const QString& sqliteSql);
    // A statement of the engine's own making (table reads, writes), taken again when one of the same
    // text was let go; the SQLite code.
    int prepareEngineStatement(SqliteStatement& statement, const QString& sqliteSql);
    // A recordset lets go of a prepared statement, kept for the next query of the same text.
    void recycle(SqliteStatement&& statement);
    // Tables, fields or attached files change: no kept translation or statement stays.
    void schemaChanged();

    // Before any write: statements that read stay open no longer (so that each write commits and
    // DDL finds no busy table); afterwards, rows read earlier are known to be stale.
    void beforeWrite();
    void afterWrite() { ++dataStamp_; }
    quint64 dataStamp() const { return dataStamp_; }
    void attach(Recordset* recordset) { recordsets_ << recordset; }
    void detach(Recordset* recordset) { recordsets_.removeAll(recordset); }

    sqlite3* db_ = nullptr;
    QString path_;
    bool readOnly_ = false;
    int collatingOrder_ = SortGeneral;
    QList<TableSchema> tables_;
    QList<Recordset*> recordsets_;
    std::unique_ptr<Names> names_;
    std::unique_ptr<StatementCache> cache_;
    quint64 dataStamp_ = 0;
    qint64 recordsAffected_ = 0;
    int transactionDepth_ = 0;
};

// A table's definition: built by hand for a new table (fields and indexes appended to the object,
// then Database::appendTableDef), or taken from the database, where appending and deleting act on
// the stored table at once.
class TableDef {
public:
    explicit TableDef(QString name);
    QString name() const { return schema_.name; }
    const TableSchema& schema() const { return schema_; }
    const QList<FieldDef>& fields() const { return schema_.fields; }
    const QList<IndexDef>& indexes() const { return schema_.indexes; }
    std::optional<FieldDef> field(const QString& name) const;  // 3265 when missing
    std::optional<IndexDef> index(const QString& name) const;

    bool appendField(const FieldDef& field);
    bool deleteField(const QString& name);
    bool appendIndex(const IndexDef& index);
    bool deleteIndex(const QString& name);

    std::optional<QVariant> property(const QString& name) const;
    bool setProperty(const QString& name, const QVariant& value);

private:
    friend class Database;
    TableDef(Database* db, TableSchema schema) : db_(db), schema_(std::move(schema)) {}
    bool refreshed(bool done);
    Database* db_ = nullptr;
    TableSchema schema_;
};

// Workspace operations on closed files.
namespace workspace {
// Compacts `source` into the new file `destination`, checked whole before it takes that name.
// The locale text, when given, sets the new file's collating order.
bool compactDatabase(const QString& source, const QString& destination, const QString& locale = QString());
// Compacts a file in place: a compacted, checked copy replaces it, and the file before the
// compaction is kept as `backupPath`. On any failure the file is left as it was.
bool compactInPlace(const QString& path, const QString& backupPath, const QString& locale = QString());
// Checks a file and rebuilds it when the check finds damage; the damaged file is kept beside it
// with ".vioittunut" added to its name. False when it cannot be rebuilt.
bool repairDatabase(const QString& path);
}  // namespace workspace

}  // namespace zelvo::jet
