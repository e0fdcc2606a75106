/*
 * Wraps one SQLite statement handle, owned by a single object and finalized with it, and turns
 * SQLite failures into engine errors. The usual path is prepare(), the binds, then step() with
 * column() read after each row, and reset() or rewind() before another run. Binding copies texts
 * and bytes into SQLite, so the caller's values may go at once. On a failure, failFromSqlite()
 * reads the connection's error state and picks the number through jetNumberOf().
 */
#include "platform/jet/SqliteStatement.h"

#include "platform/jet/JetError.h"
#include "platform/jet/sql/JetSql.h"

#include <sqlite3.h>

#include <utility>

namespace zelvo::jet {

SqliteStatement::~SqliteStatement() { finalize(); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)), text_(std::exchange(other.text_, QString())),
      parameters_(std::exchange(other.parameters_, QVariantList()))
{
}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept
{
    if (this != &other) {
        finalize();
        stmt_ = std::exchange(other.stmt_, nullptr);
        text_ = std::exchange(other.text_, QString());
        parameters_ = std::exchange(other.parameters_, QVariantList());
    }
    return *this;
}

int SqliteStatement::prepare(sqlite3* db, const QString& sql, QString* rest)
{
    // The handle is about to be overwritten, so an earlier statement must go first or it would
    // leak. A text of only blanks or comments gives SQLITE_OK with stmt_ null and text_ empty, so
    // a caller needs isPrepared() as well as the code.
    finalize();
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &stmt_, &tail);
    if (stmt_)
        text_ = sql;
    // The tail points into utf8, so it is copied out while that lives, its length being the bytes
    // left: "SELECT 1; SELECT 2" is 18 bytes, the tail starts at 9, and rest gets the 9 bytes "
    // SELECT 2".
    if (rest)
        *rest = tail ? QString::fromUtf8(tail, int(utf8.constData() + utf8.size() - tail)) : QString();
    return rc;
}

void SqliteStatement::finalize()
{
    if (stmt_)
        sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    text_.clear();
    parameters_.clear();
}

void SqliteStatement::bind(int position, const QVariant& value)
{
    if (value.isNull() || !value.isValid()) {
        sqlite3_bind_null(stmt_, position);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        // True is stored as -1, as in Jet, so SQL that compares the column with 1 would miss it.
        sqlite3_bind_int64(stmt_, position, value.toBool() ? -1 : 0);
        break;
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::Short:
    case QMetaType::UShort: case QMetaType::UChar: case QMetaType::Char: case QMetaType::SChar:
        sqlite3_bind_int64(stmt_, position, value.toLongLong());
        break;
    case QMetaType::Double: case QMetaType::Float:
        sqlite3_bind_double(stmt_, position, value.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        sqlite3_bind_blob64(stmt_, position, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::QString:
        bindText(position, *static_cast<const QString*>(value.constData()));
        break;
    default:
        bindText(position, value.toString());
        break;
    }
}

void SqliteStatement::bindText(int position, QStringView text)
{
    // A short text in plain ASCII, as most keys and codes are, goes to SQLite (which copies it)
    // from a buffer of its own, without a converted copy made and freed.
    char ascii[128];
    // An empty text takes this path too: n stays 0 and the buffer's address, which is not null,
    // makes SQLite bind an empty text, where a null pointer would bind NULL.
    if (text.size() <= qsizetype(sizeof ascii)) {
        qsizetype n = 0;
        for (; n < text.size() && text[n].unicode() < 0x80; ++n)
            ascii[n] = char(text[n].unicode());
        // Not reached in full when a character lies beyond ASCII: "Zoë" stops at n = 2 and is
        // converted whole below.
        if (n == text.size()) {
            sqlite3_bind_text64(stmt_, position, ascii, sqlite3_uint64(n), SQLITE_TRANSIENT, SQLITE_UTF8);
            return;
        }
    }
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text64(stmt_, position, utf8.constData(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void SqliteStatement::bindAll(const QVariantList& values, int firstPosition)
{
    for (int i = 0; i < values.size(); ++i)
        bind(firstPosition + i, values[i]);
}

void SqliteStatement::bindParameters(const QVariantList& values)
{
    bindAll(values);
    parameters_ = values;
}

void SqliteStatement::reset()
{
    if (stmt_) {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    parameters_.clear();
}

void SqliteStatement::rewind()
{
    if (stmt_)
        sqlite3_reset(stmt_);
}

int SqliteStatement::columnCount() const { return sqlite3_column_count(stmt_); }

QVariant SqliteStatement::column(int i) const
{
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(stmt_, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(stmt_, i));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i)),
                                          sqlite3_column_bytes(stmt_, i)));
    case SQLITE_BLOB: {
        // For a blob of no bytes SQLite gives a null pointer and the length 0; the result is an
        // empty byte array in a valid variant, unlike the invalid one that stands for NULL.
        const void* data = sqlite3_column_blob(stmt_, i);
        return QVariant(QByteArray(static_cast<const char*>(data), sqlite3_column_bytes(stmt_, i)));
    }
    default: return QVariant();
    }
}

QString SqliteStatement::columnName(int i) const { return QString::fromUtf8(sqlite3_column_name(stmt_, i)); }

QString SqliteStatement::columnTable(int i) const
{
    // The name is the table's own, even where the query uses an alias; the null pointer of a
    // computed column becomes an empty string.
    return QString::fromUtf8(sqlite3_column_table_name(stmt_, i));
}

QString SqliteStatement::columnOrigin(int i) const
{
    return QString::fromUtf8(sqlite3_column_origin_name(stmt_, i));
}

bool SqliteStatement::readOnly() const { return stmt_ && sqlite3_stmt_readonly(stmt_); }

int sqliteExec(sqlite3* db, const QString& sql)
{
    return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
}

int jetNumberOf(int code)
{
    // The full code is tried first, as its low byte alone would lose the difference:
    // SQLITE_CONSTRAINT_NOTNULL is 1299, whose low byte is 19, the same as for a duplicate key.
    switch (code) {
    case SQLITE_CONSTRAINT_UNIQUE: case SQLITE_CONSTRAINT_PRIMARYKEY: return DuplicateKey;
    case SQLITE_CONSTRAINT_NOTNULL: return IndexNullValue;
    case SQLITE_CANTOPEN: return FileNotFound;
    case SQLITE_READONLY: case SQLITE_PERM: case SQLITE_AUTH: return CannotOpenFile;
    case SQLITE_NOTADB: return UnrecognizedFormat;
    case SQLITE_CORRUPT: return Corrupt;
    case SQLITE_FULL: case SQLITE_IOERR: return DiskIo;
    case SQLITE_NOLFS: return DiskIo;
    case SQLITE_MISMATCH: case SQLITE_RANGE: case SQLITE_TOOBIG: return ConversionError;
    }
    // An extended code keeps its primary code in the low byte: SQLITE_IOERR_READ, 266, becomes 10,
    // SQLITE_IOERR, and gives DiskIo.
    switch (code & 0xFF) {
    case SQLITE_BUSY: case SQLITE_LOCKED: return CouldNotLockFile;
    case SQLITE_CONSTRAINT: return DuplicateKey;
    case SQLITE_READONLY: return CannotOpenFile;
    case SQLITE_IOERR: return DiskIo;
    case SQLITE_CORRUPT: return Corrupt;
    case SQLITE_CANTOPEN: return FileNotFound;
    default: return CannotPerformOperation;
    }
}

bool failFromSqlite(sqlite3* db, int resultCode)
{
    // The error state is that of the connection's latest call, so this must run before another
    // call replaces it; without a connection only resultCode is known.
    const int extended = db ? sqlite3_extended_errcode(db) : resultCode;
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(resultCode));
    // An error that a function of the SQL set raised carries its own number.
    if (const auto raised = sql::functionError(message))
        return fail(raised->number, raised->text);
    const int number = jetNumberOf(extended != 0 ? extended : resultCode);
    if (number == DuplicateKey || number == CouldNotLockFile || number == IndexNullValue)
        return fail(number);
    return fail(number, errorText(number) + u' ' + u'(' + message + u')');
}

QString quoteName(const QString& name)
{
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

bool isValidObjectName(const QString& name)
{
    if (name.isEmpty() || name.size() > 64 || name.startsWith(u' '))
        return false;
    for (QChar c : name) {
        if (c.unicode() < 0x20 || c == u'.' || c == u'!' || c == u'`' || c == u'[' || c == u']')
            return false;
    }
    return true;
}

}  // namespace zelvo::jet
