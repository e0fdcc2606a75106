/*
 * Opens, creates and closes a database file held by SQLite, and runs queries, actions and nested
 * transactions on it. open probes the file read-only, then makes the lasting connection,
 * configures it and loads the table definitions into tables_. Query text is translated to SQLite's
 * SQL, prepared under a guard and wrapped in a recordset; execute sends row changes to runAction
 * and table changes to the definition methods. The definitions and the cache of translations and
 * statements are shared, so the cache is emptied when definitions may change. Open recordsets must
 * release their statements through beforeWrite before an action or transaction step runs.
 */
#include "platform/jet/Database.h"

#include "platform/jet/Catalogue.h"
#include "platform/jet/Dynaset.h"
#include "platform/jet/ForwardOnly.h"
#include "platform/jet/FieldValue.h"
#include "platform/jet/FileFormat.h"
#include "platform/jet/FinnishCollation.h"
#include "platform/jet/JetError.h"
#include "platform/jet/QueryColumns.h"
#include "platform/jet/SqlGuard.h"
#include "platform/jet/SqliteStatement.h"
#include "platform/jet/StatementCache.h"
#include "platform/jet/TableRecordset.h"
#include "platform/jet/sql/JetSql.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <sqlite3.h>

namespace zelvo::jet {

namespace {

constexpr int DatabaseExists = 3204;
constexpr int NotSelectQuery = 3065;
constexpr int TextAfterStatement = 3142;
// How long SQLite keeps retrying a lock held by another connection before it reports SQLITE_BUSY.
constexpr int BusyTimeoutMs = 3000;
// Reads of a company file of a million entries (some 250 MB) walk an index and fetch its rows
// from all over the file: they are served from a mapping of the file rather than copied page by
// page through SQLite's small default cache. Writes still go through the journal as before. The
// cache holds the pages a transaction changes.
constexpr const char* ReadSettings = "PRAGMA mmap_size=1073741824; PRAGMA cache_size=-32768;";
const QString CollatingOrderKey = QStringLiteral("CollatingOrder");

// The collating order that a locale text (";LANGID=0x040B;CP=1252;COUNTRY=0") asks for.
int collatingOrderOfLocale(const QString& locale)
{
    // For ";LANGID=0x040B;CP=1252" the text after "LANGID=" is cut at the next semicolon to
    // "0x040B", read as hexadecimal 1035, and gives SortFinnish. Without the prefix the number is
    // read as decimal, so "1033" equals 0x0409 and gives SortGeneral. A missing or unreadable id
    // also falls back to SortGeneral.
    const qsizetype at = locale.indexOf(QLatin1StringView("LANGID="), 0, Qt::CaseInsensitive);
    if (at < 0)
        return SortGeneral;
    QString id = locale.mid(at + 7).section(u';', 0, 0).trimmed();
    bool ok = false;
    const int langId = id.startsWith(QLatin1StringView("0x"), Qt::CaseInsensitive) ? id.mid(2).toInt(&ok, 16) : id.toInt(&ok);
    if (!ok)
        return SortGeneral;
    if (langId == 0x040B || langId == 0x041D)  // Finnish, Swedish
        return SortFinnish;
    // An id with no constant of its own is returned unchanged as the collating order.
    return langId == 0x0409 ? SortGeneral : langId;
}

// Collations and functions belong to a connection, not to the file, so they must be registered on
// each new handle before a query or an index that uses them runs.
bool configure(sqlite3* db, bool writable)
{
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    sqlite3_extended_result_codes(db, 1);
    if (registerFinnishCollation(db) != SQLITE_OK || sql::registerFunctions(db) != SQLITE_OK
        || sqlite3_exec(db, ReadSettings, nullptr, nullptr, nullptr) != SQLITE_OK)
        return failFromSqlite(db, sqlite3_errcode(db));
    if (!writable)
        return true;
    // Setting the journal mode can rewrite the file header, which is why a read-only connection
    // returns before this point.
    const int rc = sqliteExec(db, QStringLiteral("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;"));
    return rc == SQLITE_OK || failFromSqlite(db, rc);
}

// Returns null with the error recorded when the open fails. SQLITE_OPEN_NOMUTEX leaves out
// SQLite's own locking, so a connection must not be used by two threads at once.
sqlite3* openConnection(const QString& path, int flags)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands out a handle even when the open fails. It carries the error text,
        // so the text is read before the handle is closed.
        failFromSqlite(db, rc);
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

// A file in WAL mode keeps its latest changes beside it, in "-wal" and "-shm" files that a
// connection creates when they are missing and that only a connection that may write removes
// again. Without a "-wal" file the file itself holds every change, so a read-only look reads it as
// unchanging and leaves nothing beside it in its folder (another program's, as a rule).
// SQLite takes a file for WAL by its read version (byte 19) alone, whatever the write version before it.
bool walFileWithoutLog(const QString& path)
{
    QFile file(path);
    constexpr int ReadVersionAt = 19;
    constexpr char WalVersion = 2;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Reads 20 bytes, just enough to include byte 19. A shorter file fails the size test before
    // the byte is indexed.
    const QByteArray head = file.read(ReadVersionAt + 1);
    return head.size() == ReadVersionAt + 1 && head[ReadVersionAt] == WalVersion
           && !QFileInfo::exists(path + QStringLiteral("-wal"));
}

sqlite3* openReadOnly(const QString& path)
{
    if (!walFileWithoutLog(path))
        return openConnection(path, SQLITE_OPEN_READONLY);
    // The immutable flag can only be given in a URI, so the path becomes an absolute file URL.
    // Full encoding keeps a "?" or "#" in the file name from being read as the start of the
    // parameters. SQLite then takes no locks and looks for no changes, which suits only a file
    // that nobody writes meanwhile.
    const QString uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded)
                        + QStringLiteral("?immutable=1");
    return openConnection(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

// The journal of a transaction that never ended is rolled back by the first connection that may
// write; a read-only look cannot. True when the file then reads.
bool rollBackHotJournal(const QString& path)
{
    // Opened without the create flag, so a file that has vanished in the meantime is not made
    // anew.
    sqlite3* db = openConnection(path, SQLITE_OPEN_READWRITE);
    if (!db)
        return false;
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    // Opening alone does not touch the file. This first read is what makes SQLite find the journal
    // and roll it back.
    const int rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc == SQLITE_OK;
}

// Turns a column of a translated statement into a field definition. A type that is not a known
// data type becomes Memo, the size is carried over for Text alone, and an autonumber is forced to
// Long whatever type came with it.
FieldDef fieldOfTranslation(const sql::FieldInfo& info)
{
    FieldDef f;
    f.name = info.name;
    f.type = isKnownDataType(info.type) ? DataType(info.type) : DataType::Memo;
    f.size = f.type == DataType::Text ? info.size : 0;
    if (info.autoIncrement) {
        f.type = DataType::Long;
        f.attributes = AutoIncrField;
    }
    return f;
}

}  // namespace

// The catalogue as the translator asks for it.
class Database::Names final : public sql::NameResolver {
public:
    explicit Names(Database& db) : db_(db) {}
    QString tableName(const QString& name) const override { return db_.storedTableName(name); }
    // An unknown table gives an empty list rather than an error.
    QList<sql::FieldInfo> tableFields(const QString& storedTable) const override
    {
        QList<sql::FieldInfo> fields;
        if (const TableSchema* t = db_.table(storedTable))
            for (const FieldDef& f : t->fields)
                fields << sql::FieldInfo{f.name, int(f.type), f.type == DataType::Text ? f.effectiveSize() : 0, f.autoIncrement()};
        return fields;
    }
    bool selectValues(const QString& sqliteSelect, QList<QVariant>& values) const override
    {
        // Counted before the statement is prepared, so that an attempt that fails counts too.
        // openRecordset compares the counter before and after a translation.
        ++valuesRead;
        SqliteStatement st;
        if (!db_.prepareQuery(st, sqliteSelect))
            return false;
        int rc;
        while ((rc = st.step()) == SQLITE_ROW)
            values << st.column(0);
        // An error in the middle of the rows returns false, although values already holds the rows
        // read so far.
        return rc == SQLITE_DONE;
    }
    // Translations that read values from the tables depend on the data and are not kept.
    mutable int valuesRead = 0;
private:
    Database& db_;
};

Database::Database(sqlite3* db, QString path, bool readOnly)
    : db_(db), path_(std::move(path)), readOnly_(readOnly), names_(std::make_unique<Names>(*this)),
      cache_(std::make_unique<StatementCache>())
{
}

Database::~Database() { close(); }

std::unique_ptr<Database> Database::create(const QString& path, const QString& locale)
{
    clearError();
    // This test must come first, because SQLITE_OPEN_CREATE would simply open a file that is
    // already there.
    if (QFileInfo::exists(path))
        return fail(DatabaseExists, QStringLiteral("Tietokanta '%1' on jo olemassa.").arg(path)), nullptr;
    sqlite3* handle = openConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!handle)
        return nullptr;
    std::unique_ptr<Database> db(new Database(handle, path, false));
    db->collatingOrder_ = collatingOrderOfLocale(locale);
    // If one of these steps fails, the half-made file is closed and removed; otherwise the next
    // create for the same path would be refused as already existing.
    if (!configure(handle, true) || !catalogue::create(handle)
        || !catalogue::setDatabaseValue(handle, CollatingOrderKey, db->collatingOrder_)) {
        const ErrorRecord error = lastError();
        db->close();
        QFile::remove(path);
        fail(error.number, error.description);
        return nullptr;
    }
    return db;
}

// Only a file that has our catalogue and is asked for in Shared mode is opened for writing. A
// foreign SQLite file opens read-only whatever the mode.
std::unique_ptr<Database> Database::open(const QString& path, OpenMode mode)
{
    clearError();
    switch (detectFileFormat(path)) {
    case FileFormat::Missing:
        return fail(FileNotFound, QStringLiteral("Tiedostoa '%1' ei löydy.").arg(path)), nullptr;
    case FileFormat::Unreadable:
        return fail(CannotOpenFile, QStringLiteral("Tiedostoa '%1' ei voi lukea.").arg(path)), nullptr;
    case FileFormat::Jet:
        return fail(UnrecognizedFormat,
                    QStringLiteral("Tiedosto '%1' on vanhan Jet-tietokantamoottorin tiedosto (mahdollisesti "
                                   "salasanalla suojattu). Tämä ohjelma ei avaa sitä.").arg(path)), nullptr;
    case FileFormat::Empty:
    case FileFormat::Other:
        return fail(UnrecognizedFormat, QStringLiteral("Tiedosto '%1' ei ole tämän ohjelman tietokanta.").arg(path)), nullptr;
    case FileFormat::Sqlite:
        break;
    }
    // Look first without writing: a file without our catalogue is foreign and stays read-only.
    sqlite3* probe = openReadOnly(path);
    if (!probe)
        return nullptr;
    sqlite3_busy_timeout(probe, BusyTimeoutMs);
    bool ours = catalogue::exists(probe);
    // The code of the connection's latest call, which must be fetched before the handle is closed.
    // It tells a file without a catalogue from one that could not be read.
    int probeError = sqlite3_extended_errcode(probe);
    sqlite3_close(probe);
    // Rolling back writes to the file, so it is done only in Shared mode.
    if (probeError == SQLITE_READONLY_ROLLBACK && mode == OpenMode::Shared && rollBackHotJournal(path)) {
        // A program that stopped inside a transaction left its journal: rolled back, look again.
        probe = openConnection(path, SQLITE_OPEN_READONLY);
        if (!probe)
            return nullptr;
        sqlite3_busy_timeout(probe, BusyTimeoutMs);
        ours = catalogue::exists(probe);
        probeError = sqlite3_extended_errcode(probe);
        sqlite3_close(probe);
    }
    // The low byte of an extended code is its primary code: SQLITE_BUSY_RECOVERY, 261, masks to 5,
    // which is SQLITE_BUSY. Without the mask such variants would slip past this test.
    if ((probeError & 0xFF) == SQLITE_BUSY || (probeError & 0xFF) == SQLITE_LOCKED)
        return fail(CouldNotLockFile), nullptr;
    if (probeError == SQLITE_NOTADB)
        return fail(UnrecognizedFormat, QStringLiteral("Tiedosto '%1' ei ole tämän ohjelman tietokanta.").arg(path)), nullptr;
    const bool writable = ours && mode == OpenMode::Shared;
    const QFileInfo info(path);
    // The folder must be writable too, because SQLite creates its rollback journal beside the
    // database file.
    if (writable && (!info.isWritable() || !QFileInfo(info.absolutePath()).isWritable()))
        return fail(CannotOpenFile, QStringLiteral("Tietokantaan '%1' ei voi kirjoittaa (vain luku -tiedosto tai "
                                                   "käyttöoikeus puuttuu).").arg(path)), nullptr;
    sqlite3* handle = writable ? openConnection(path, SQLITE_OPEN_READWRITE) : openReadOnly(path);
    if (!handle)
        return nullptr;
    std::unique_ptr<Database> db(new Database(handle, path, !writable));
    // configure must run before loadCatalogue, so that the collation, the functions and the busy
    // timeout are in place when the catalogue is read.
    if (!configure(handle, writable) || !db->loadCatalogue()) {
        const ErrorRecord error = lastError();
        db->close();
        fail(error.number, error.description);
        return nullptr;
    }
    // A foreign file has no catalogue to ask, so its collating order keeps the value the object
    // was built with.
    if (ours) {
        const QVariant order = catalogue::databaseValue(handle, CollatingOrderKey);
        db->collatingOrder_ = order.isValid() ? order.toInt() : SortGeneral;
    }
    return db;
}

bool Database::close()
{
    clearError();
    if (!db_)
        return true;
    // sqlite3_close refuses a connection that still has unfinalized statements. The recordsets are
    // therefore detached first, and the cache is emptied after them, since a statement handed to
    // recycle while db_ is set goes into the cache.
    for (Recordset* rs : recordsets_)
        rs->detachFromDatabase();
    recordsets_.clear();
    cache_->clear();
    // A plain ROLLBACK ends the outermost transaction together with its savepoints, so one is
    // enough at any depth.
    if (transactionDepth_ > 0)
        sqliteExec(db_, QStringLiteral("ROLLBACK"));
    transactionDepth_ = 0;
    const int rc = sqlite3_close(db_);
    if (rc != SQLITE_OK) {
        // Some statement is still alive. sqlite3_close_v2 lets go of the connection now and frees
        // it once the last statement is finalized; db_ is cleared either way.
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return fail(CannotPerformOperation);
    }
    db_ = nullptr;
    return true;
}

bool Database::loadCatalogue()
{
    // Loaded into a local list first, so a failed load leaves the present definitions in place. A
    // successful one replaces the list, and pointers obtained from table() before it no longer
    // hold.
    QList<TableSchema> tables;
    if (!catalogue::load(db_, tables))
        return false;
    schemaChanged();
    tables_ = std::move(tables);
    return true;
}

QStringList Database::tableNames() const
{
    QStringList names;
    for (const TableSchema& t : tables_)
        names << t.name;
    return names;
}

// Gives the name in its stored spelling, or a null string when no such table exists.
QString Database::storedTableName(const QString& name) const
{
    const TableSchema* t = table(name);
    return t ? t->name : QString();
}

// The pointer leads into tables_, so it must not be kept across a change to that list.
const TableSchema* Database::table(const QString& name) const
{
    for (const TableSchema& t : tables_)
        if (sameName(t.name, name))
            return &t;
    return nullptr;
}

TableSchema* Database::mutableTable(const QString& name)
{
    // The caller is about to change the definition, so what was cached on the strength of the old
    // one goes first, even if the name turns out to be unknown.
    schemaChanged();
    return const_cast<TableSchema*>(table(name));
}

std::optional<TableDef> Database::tableDef(const QString& name)
{
    clearError();
    const TableSchema* t = table(name);
    if (!t)
        return fail(ItemNotFound, QStringLiteral("Taulua '%1' ei ole.").arg(name)), std::nullopt;
    return TableDef(this, *t);
}

// A SELECT that is stepped part way stays active on the connection, and SQLite does not define
// what it returns after the same connection changes its rows. Each open recordset therefore gives
// up its statements first.
void Database::beforeWrite()
{
    for (Recordset* rs : recordsets_)
        rs->releaseStatements();
}

// Kept translations hold SQL and column types worked out from the table definitions, so they go
// stale as soon as a definition changes.
void Database::schemaChanged() { cache_->clear(); }

// The statement is taken over in both cases. After close there is no cache to serve, and
// finalizing the statement lets a connection left to sqlite3_close_v2 be freed.
void Database::recycle(SqliteStatement&& statement)
{
    if (db_)
        cache_->keep(std::move(statement));
    else
        statement.finalize();
}

// For SQL that the engine builds itself: it sets no guard, does not look at text after the
// statement, and returns the SQLite code without recording an error. The SQL text is the cache
// key, so only an identical text finds a kept statement.
int Database::prepareEngineStatement(SqliteStatement& statement, const QString& sqliteSql)
{
    if (std::optional<SqliteStatement> kept = cache_->take(sqliteSql)) {
        statement = std::move(*kept);
        return SQLITE_OK;
    }
    return statement.prepare(db_, sqliteSql);
}

bool Database::prepareQuery(SqliteStatement& statement, const QString& sqliteSql)
{
    if (std::optional<SqliteStatement> kept = cache_->take(sqliteSql)) {
        statement = std::move(*kept);
        return true;
    }
    QString rest;
    int rc;
    bool refused;
    {
        // The guard covers the preparation alone, and its verdict is read before the scope ends.
        // It tells a refused action from an ordinary SQL error, which otherwise both show up as a
        // failed prepare.
        SqlGuard guard(db_, GuardMode::ReadRows);
        rc = statement.prepare(db_, sqliteSql, &rest);
        refused = guard.refused();
    }
    if (rc != SQLITE_OK) {
        statement.finalize();
        return refused ? fail(ActionInQuery) : failFromSqlite(db_, rc);
    }
    // Text holding nothing but blanks or comments prepares without error but yields no statement.
    if (!statement.isPrepared())
        return fail(InvalidArgument, QStringLiteral("Tyhjä kysely."));
    // SQLite compiles only the first statement and hands back the rest. "SELECT 1;" passes,
    // whereas "SELECT 1; DELETE FROM Items" leaves text behind and is refused.
    if (!onlySeparatorsLeft(rest) || !statement.readOnly()) {
        statement.finalize();
        return fail(ActionInQuery);
    }
    return true;
}

std::unique_ptr<Recordset> Database::openRecordset(const QString& sql, const QVariantList& parameters)
{
    return openRecordset(sql, RecordsetType::Dynaset, &parameters);
}

std::unique_ptr<Recordset> Database::openForwardOnly(const QString& sql, const QVariantList& parameters)
{
    return openRecordset(sql, RecordsetType::ForwardOnly, &parameters);
}

// A missing parameter list counts as zero parameters, so a query that contains a placeholder fails
// here.
std::unique_ptr<Recordset> Database::openRecordset(const QString& source, RecordsetType type)
{
    return openRecordset(source, type, nullptr);
}

std::unique_ptr<Recordset> Database::openRecordset(const QString& source, RecordsetType type,
                                                   const QVariantList* parameters)
{
    clearError();
    if (!db_)
        return fail(ObjectClosed), nullptr;
    // The source may be a table name or a query. The name is tried first, and text that matches no
    // table is translated as SQL.
    const TableSchema* t = table(source.trimmed());
    // A recordset whose first record cannot be read is not opened.
    const auto opened = [](std::unique_ptr<Recordset> rs) { return lastError().number == NoError ? std::move(rs) : nullptr; };
    if (t && type != RecordsetType::Dynaset && type != RecordsetType::ForwardOnly)
        return opened(std::make_unique<TableRecordset>(this, *t));
    if (type == RecordsetType::Table)
        return fail(ItemNotFound, QStringLiteral("Taulua '%1' ei ole.").arg(source)), nullptr;
    QString sqliteSql;
    QList<int> columnTypes;
    if (t) {
        // columnTypes stays empty for a whole table, as no translation was made to supply the
        // types.
        sqliteSql = QStringLiteral("SELECT * FROM %1").arg(quoteName(t->name));
    } else if (const StatementCache::Translated* kept = cache_->translation(source)) {
        sqliteSql = kept->sqliteSql;
        columnTypes = kept->columnTypes;
    } else {
        // If the counter stands at 4 before the translation and at 5 after it, table values went
        // into the SQL, and the result is used this once without being kept.
        const int valuesReadBefore = names_->valuesRead;
        const sql::Translation translation = sql::translate(source, *names_);
        if (!translation.ok())
            return fail(translation.error.number, translation.error.text), nullptr;
        if (translation.statement.kind != sql::StatementKind::Select)
            return fail(ActionInQuery), nullptr;
        sqliteSql = translation.statement.sql;
        for (const sql::FieldInfo& f : translation.statement.fields)
            columnTypes << f.type;
        if (names_->valuesRead == valuesReadBefore)
            cache_->keepTranslation(source, {sqliteSql, columnTypes});
    }
    // Binds the parameters; false (3061) when the statement asks for another number of them.
    const auto bound = [parameters](SqliteStatement& statement) {
        // The count must match exactly; too many parameters fail with the same error as too few.
        const int wanted = sqlite3_bind_parameter_count(statement.handle());
        if (wanted != (parameters ? parameters->size() : 0))
            return fail(TooFewParameters, QStringLiteral("Too few parameters. Expected %1.").arg(wanted));
        statement.bindParameters(parameters ? *parameters : QVariantList());
        return true;
    };
    SqliteStatement statement;
    if (!prepareQuery(statement, sqliteSql) || !bound(statement))
        return nullptr;
    if (type == RecordsetType::ForwardOnly)
        return opened(std::make_unique<ForwardOnlyRecordset>(this, source, std::move(statement), columnTypes));
    // Plain fields of one table make the rows updatable: the same query again with the rowid.
    QString baseTable;
    // A column that is an expression has no source table. "SELECT Name, Price * 2 FROM Items"
    // therefore stops at the second column and gives rows without a rowid, as do columns from two
    // different tables.
    bool single = statement.columnCount() > 0;
    for (int i = 0; single && i < statement.columnCount(); ++i) {
        const QString columnTable = statement.columnTable(i);
        single = !columnTable.isEmpty() && (baseTable.isEmpty() || columnTable == baseTable);
        baseTable = columnTable;
    }
    if (single && !readOnly_ && table(baseTable)) {
        // The words are looked for anywhere in the SQL, even inside a name or a text value. A
        // false hit only costs the rowid, and with it the updatable rows.
        static const QRegularExpression setWords(
            QStringLiteral("\\b(DISTINCT|GROUP|UNION|INTERSECT|EXCEPT|JOIN|HAVING|LIMIT|WITH)\\b"),
            QRegularExpression::CaseInsensitiveOption);
        const bool plain = sqliteSql.trimmed().startsWith(QLatin1StringView("SELECT "), Qt::CaseInsensitive)
                           && !setWords.match(sqliteSql).hasMatch();
        // One table read, and that is the one the columns come from.
        if (plain) {
            // The rowid goes in directly after SELECT and becomes the first column. That moves the
            // others by one, so an ORDER BY 1 has to become ORDER BY 2 to sort by the same column.
            const qsizetype at = sqliteSql.indexOf(QLatin1StringView("SELECT"), 0, Qt::CaseInsensitive) + 6;
            SqliteStatement withRowid;
            const QString rowidSql = orderNumbersShifted(sqliteSql.left(at) + QStringLiteral(" %1._rowid_,").arg(quoteName(baseTable))
                                                         + sqliteSql.mid(at));
            if (prepareQuery(withRowid, rowidSql) && bound(withRowid)) {
                // The first statement is not needed any more and goes back to the cache for the
                // next opening of the same SQL.
                recycle(std::move(statement));
                return opened(std::make_unique<Dynaset>(this, source, std::move(withRowid), true, baseTable, columnTypes));
            }
            // Failing here is no error for the caller. With "FROM Items AS i", for instance, the
            // name Items is unknown to SQLite, and the query opens without the rowid. The record
            // must be cleared, or opened would return null for a good recordset.
            clearError();
        }
    }
    return opened(std::make_unique<Dynaset>(this, source, std::move(statement), false, QString(), columnTypes));
}

// Runs one statement that changes rows, already in SQLite's SQL. Rows it may return are stepped
// over, and afterWrite runs whether the stepping succeeded or not.
bool Database::runAction(const QString& sqliteSql)
{
    beforeWrite();
    SqliteStatement st;
    QString rest;
    int rc;
    bool refused;
    {
        SqlGuard guard(db_, GuardMode::ChangeRows);
        rc = st.prepare(db_, sqliteSql, &rest);
        refused = guard.refused();
    }
    if (rc != SQLITE_OK)
        return refused ? fail(CannotPerformOperation, QStringLiteral("Lause yrittää toimintoa, jota ei sallita.")) : failFromSqlite(db_, rc);
    // Checked before the first step, so a text with something after the statement changes nothing.
    if (!onlySeparatorsLeft(rest))
        return fail(TextAfterStatement, QStringLiteral("SQL-lauseen lopun jälkeen on merkkejä."));
    while ((rc = st.step()) == SQLITE_ROW) {
    }
    afterWrite();
    if (rc != SQLITE_DONE)
        return failFromSqlite(db_, rc);
    recordsAffected_ = sqlite3_changes64(db_);
    return true;
}

// Row changes run as translated SQL, while changes of tables, fields and indexes go as definitions
// to the same methods that code calling the class uses. recordsAffected_ is zeroed first and set
// only by an action that succeeds.
bool Database::execute(const QString& jetSql, int options)
{
    clearError();
    recordsAffected_ = 0;
    if (!db_)
        return fail(ObjectClosed);
    if (readOnly_)
        return fail(DatabaseReadOnly);
    const sql::Translation translation = sql::translate(jetSql, *names_);
    if (!translation.ok())
        return fail(translation.error.number, translation.error.text);
    const sql::Statement& s = translation.statement;
    QList<FieldDef> fields;
    QList<bool> computed;
    for (const sql::FieldInfo& info : s.fields) {
        fields << fieldOfTranslation(info);
        // Type 0 marks a column as computed. The flag is taken from the translation, in step with
        // fields, because fieldOfTranslation may already have replaced the type.
        computed << (info.type == 0);
    }
    switch (s.kind) {
    case sql::StatementKind::Select:
        return fail(NotSelectQuery, QStringLiteral("Valintakyselyä ei voi suorittaa toimintona."));
    case sql::StatementKind::Insert:
    case sql::StatementKind::Update:
    case sql::StatementKind::Delete: {
        QString sqliteSql = s.sql;
        if (!(options & FailOnError)) {
            // Without fail-on-error the rows that would break a key are passed over, the others written.
            const QString verb = s.kind == sql::StatementKind::Insert ? QStringLiteral("INSERT") : QStringLiteral("UPDATE");
            // "INSERT INTO Items" becomes "INSERT OR IGNORE INTO Items". The verb must be the
            // first word, so that a match further on in the statement is not altered. DELETE is
            // left out because SQLite has no OR clause for it.
            const qsizetype at = sqliteSql.indexOf(verb, 0, Qt::CaseInsensitive);
            if (s.kind != sql::StatementKind::Delete && at >= 0 && sqliteSql.left(at).trimmed().isEmpty())
                sqliteSql.insert(at + verb.size(), QStringLiteral(" OR IGNORE"));
        }
        return runAction(sqliteSql);
    }
    case sql::StatementKind::SelectInto:
        return runSelectInto(s.table, fields, computed, s.sql);
    case sql::StatementKind::CreateTable: {
        TableDef def(s.table);
        for (const FieldDef& f : fields)
            def.appendField(f);
        return appendTableDef(def);
    }
    case sql::StatementKind::DropTable:
        return deleteTableDef(s.table);
    case sql::StatementKind::CreateIndex: {
        IndexDef index;
        index.name = s.index;
        for (const sql::IndexField& f : s.indexFields)
            index.fields << IndexField{f.name, f.descending};
        index.primary = s.primary;
        index.unique = s.unique;
        return appendIndex(s.table, index);
    }
    case sql::StatementKind::DropIndex:
        return deleteIndex(s.table, s.index);
    case sql::StatementKind::AddColumn:
        // Only the first field is added.
        return fields.isEmpty() ? fail(InvalidArgument) : appendField(s.table, fields.first());
    case sql::StatementKind::DropColumn:
        return deleteField(s.table, s.column);
    }
    return fail(CannotPerformOperation);
}

bool Database::beginTrans()
{
    clearError();
    if (!db_)
        return fail(ObjectClosed);
    beforeWrite();
    // SQLite does not nest BEGIN, so inner levels are savepoints numbered by the current depth.
    // The first call runs BEGIN and sets the depth to 1; the second runs SAVEPOINT jet_level_1 and
    // sets it to 2.
    const QString sql = transactionDepth_ == 0 ? QStringLiteral("BEGIN")
                                               : QStringLiteral("SAVEPOINT jet_level_%1").arg(transactionDepth_);
    const int rc = sqliteExec(db_, sql);
    if (rc != SQLITE_OK)
        return failFromSqlite(db_, rc);
    ++transactionDepth_;
    return true;
}

bool Database::commitTrans()
{
    clearError();
    if (!db_)
        return fail(ObjectClosed);
    if (transactionDepth_ == 0)
        return fail(TransactionNotStarted);
    beforeWrite();
    // Undoes the numbering of beginTrans: at depth 2 it releases jet_level_1, and at depth 1 it
    // commits. Changes of an inner level become lasting only with that final COMMIT.
    const QString sql = transactionDepth_ == 1 ? QStringLiteral("COMMIT")
                                               : QStringLiteral("RELEASE jet_level_%1").arg(transactionDepth_ - 1);
    const int rc = sqliteExec(db_, sql);
    // The depth stays as it was on failure. A COMMIT that meets SQLITE_BUSY leaves the transaction
    // open, so it can be tried again or rolled back.
    if (rc != SQLITE_OK)
        return failFromSqlite(db_, rc);
    --transactionDepth_;
    return true;
}

bool Database::rollback()
{
    clearError();
    if (!db_)
        return fail(ObjectClosed);
    if (transactionDepth_ == 0)
        return fail(TransactionNotStarted);
    beforeWrite();
    // ROLLBACK TO undoes the changes but leaves the savepoint itself standing, so RELEASE must
    // follow to remove it and keep SQLite's levels equal to transactionDepth_.
    const QString sql = transactionDepth_ == 1
        ? QStringLiteral("ROLLBACK")
        : QStringLiteral("ROLLBACK TO jet_level_%1; RELEASE jet_level_%1").arg(transactionDepth_ - 1);
    const int rc = sqliteExec(db_, sql);
    afterWrite();
    // Table definitions changed inside the transaction are undone too.
    loadCatalogue();
    if (rc != SQLITE_OK)
        return failFromSqlite(db_, rc);
    --transactionDepth_;
    return true;
}

}  // namespace zelvo::jet
