// Another file of this engine joined to the connection for one run (ATTACH), and the one write
// that such a run makes there: fields of a row found by its rowid.

#include "platform/jet/Database.h"

#include "platform/jet/Catalogue.h"
#include "platform/jet/FieldValue.h"
#include "platform/jet/FileFormat.h"
#include "platform/jet/JetError.h"
#include "platform/jet/SqliteStatement.h"
#include "platform/jet/StatementCache.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <sqlite3.h>

namespace zelvo::jet {

namespace {

// The alias is put into SQL text, so it is held to a letter or underscore and up to 30 more
// letters, digits or underscores. main and temp are SQLite's own schema names and are refused
// whatever their case.
bool plainName(const QString& alias)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,30}$"));
    return name.match(alias).hasMatch() && alias.compare(QLatin1StringView("main"), Qt::CaseInsensitive) != 0
        && alias.compare(QLatin1StringView("temp"), Qt::CaseInsensitive) != 0;
}

// Doubles inner quotes, as SQL asks: a"b becomes "a""b".
QString quoted(const QString& name)
{
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// True when the file holds our catalogue, looked at without writing.
bool holdsCatalogue(const QString& path)
{
    sqlite3* probe = nullptr;
    const bool opened = sqlite3_open_v2(QFile::encodeName(path).constData(), &probe,
                                        SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK;
    const bool ours = opened && catalogue::exists(probe);
    // SQLite can hand out a connection even when opening fails, so it is closed on both paths;
    // closing a null one does nothing.
    sqlite3_close(probe);
    return ours;
}

// The stored spelling of a name among the attached table's names or its columns, matched without
// regard to case; empty when there is none.
QString storedName(SqliteStatement& statement, const QVariantList& bound, const QString& name)
{
    statement.bindAll(bound);
    QString found;
    while (found.isEmpty() && statement.step() == SQLITE_ROW) {
        const QString candidate = statement.column(0).toString();
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            found = candidate;
    }
    // Resetting ends the read even when the search stopped at an early match, so the statement
    // does not keep a read open.
    statement.reset();
    return found;
}

// Gives dates as day numbers and True as -1, since the update binds these values directly to the
// other file's columns. Other types pass unchanged.
QVariant storedValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return dayNumberOf(value.toDateTime());
    case QMetaType::QDate:
        return dayNumberOf(value.toDate().startOfDay());
    case QMetaType::Bool:
        return value.toBool() ? -1 : 0;
    default:
        return value;
    }
}

}  // namespace

bool Database::attachDatabase(const QString& path, const QString& alias)
{
    clearError();
    if (!db_)
        return fail(ObjectClosed);
    if (!plainName(alias))
        return fail(ItemNotFound, QStringLiteral("Virheellinen nimi '%1'.").arg(alias));
    if (transactionDepth_ > 0)
        return fail(CannotOpenFile, QStringLiteral("Tietokantaa ei voi liittää kesken tapahtuman."));
    // The file is examined before ATTACH because SQLite may create a file that is missing, and
    // because the kinds of refusal have their own messages.
    switch (detectFileFormat(path)) {
    case FileFormat::Missing:
        return fail(FileNotFound, QStringLiteral("Tiedostoa '%1' ei löydy.").arg(path));
    case FileFormat::Unreadable:
        return fail(CannotOpenFile, QStringLiteral("Tiedostoa '%1' ei voi lukea.").arg(path));
    case FileFormat::Jet:
        return fail(UnrecognizedFormat, QStringLiteral("Tiedosto '%1' on vanhan Jet-tietokantamoottorin tiedosto "
                                                       "(mahdollisesti salasanalla suojattu). Tämä ohjelma ei avaa sitä.")
                                            .arg(path));
    case FileFormat::Empty:
    case FileFormat::Other:
        return fail(UnrecognizedFormat, QStringLiteral("Tiedosto '%1' ei ole tämän ohjelman tietokanta.").arg(path));
    case FileFormat::Sqlite:
        break;
    }
    // Being SQLite is not enough: a file without MSysTables is refused like any other foreign
    // file.
    if (!holdsCatalogue(path))
        return fail(UnrecognizedFormat, QStringLiteral("Tiedosto '%1' ei ole tämän ohjelman tietokanta.").arg(path));
    beforeWrite();
    schemaChanged();
    SqliteStatement statement;
    int rc = statement.prepare(db_, QStringLiteral("ATTACH DATABASE ? AS ") + quoted(alias));
    if (rc == SQLITE_OK) {
        statement.bind(1, path);
        rc = statement.step();
    }
    if (rc != SQLITE_OK && rc != SQLITE_DONE)
        return failFromSqlite(db_, rc);
    return true;
}

bool Database::detachDatabase(const QString& alias)
{
    clearError();
    if (!db_)
        return fail(ObjectClosed);
    if (!plainName(alias))
        return fail(ItemNotFound);
    beforeWrite();
    schemaChanged();
    const int rc = sqliteExec(db_, QStringLiteral("DETACH DATABASE ") + quoted(alias));
    return rc == SQLITE_OK || failFromSqlite(db_, rc);
}

// Sets the same values in each listed row. Names are resolved to their stored spelling first, then
// one prepared statement runs once per rowid. The first failure ends the run and returns false;
// rows updated before it are not undone here. An empty rowid list writes nothing but still
// resolves the names.
bool Database::updateAttachedRows(const QString& alias, const QString& table, const QList<qint64>& rowids,
                                  const QList<std::pair<QString, QVariant>>& values)
{
    clearError();
    if (!db_)
        return fail(ObjectClosed);
    if (!plainName(alias) || values.isEmpty())
        return fail(ItemNotFound);
    // A run updates row after row: the names found stay known until the catalogue changes (an
    // attach or detach among others), and the update is a kept statement.
    const auto lookUp = [this](const QString& sql, const QVariantList& bound, const QString& name) {
        // The key holds the query, its bound values and the name sought, parted by a control
        // character. For the table query nothing is bound, and both bound parts are empty.
        const QString key = sql + u'\x1f' + bound.value(0).toString() + u'\x1f' + bound.value(1).toString()
                            + u'\x1f' + name;
        if (const QString* known = cache_->storedName(key))
            return *known;
        SqliteStatement statement;
        if (prepareEngineStatement(statement, sql) != SQLITE_OK)
            return QString();
        const QString stored = storedName(statement, bound, name);
        recycle(std::move(statement));
        // A miss is not kept, so a name that appears later can still be found.
        if (!stored.isEmpty())
            cache_->keepStoredName(key, stored);
        return stored;
    };
    QVariantList bound;
    // For alias ext, table Orders and fields Price and Qty, the key is UPDATE and then these names
    // in that order. The field order counts, because the cached text has its placeholders in the
    // same order.
    QString updateKey = QStringLiteral("UPDATE\x1f") + alias + u'\x1f' + table;
    for (const auto& [field, value] : values) {
        updateKey += u'\x1f' + field;
        bound << storedValue(value);
    }
    // The update's text by the names as given, known as long as the names it was built from.
    QString updateSql;
    if (const QString* known = cache_->storedName(updateKey)) {
        updateSql = *known;
    } else {
        const QString storedTable = lookUp(
            QStringLiteral("SELECT name FROM ") + quoted(alias) + QStringLiteral(".sqlite_master WHERE type='table'"), {}, table);
        if (storedTable.isEmpty())
            return fail(ItemNotFound, QStringLiteral("Taulua '%1' ei ole.").arg(table));
        QStringList assignments;
        for (const auto& [field, value] : values) {
            // The second argument names the schema, so a table of the same name in the main file
            // is not consulted.
            const QString storedField =
                lookUp(QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"), {storedTable, alias}, field);
            if (storedField.isEmpty())
                return fail(ItemNotFound, QStringLiteral("Kenttää '%1' ei ole.").arg(field));
            // Placeholders follow the order of values, which is also the order of bound.
            assignments << quoted(storedField) + QStringLiteral("=?");
        }
        updateSql = QStringLiteral("UPDATE ") + quoted(alias) + u'.' + quoted(storedTable) + QStringLiteral(" SET ")
                    + assignments.join(u',') + QStringLiteral(" WHERE rowid=?");
        cache_->keepStoredName(updateKey, updateSql);
    }
    beforeWrite();
    SqliteStatement statement;
    const int prepared = prepareEngineStatement(statement, updateSql);
    if (prepared != SQLITE_OK)
        return failFromSqlite(db_, prepared);
    bool written = true;
    for (qint64 rowid : rowids) {
        statement.bindAll(bound);
        // The rowid fills the last placeholder: with two values it is parameter 3.
        statement.bind(int(bound.size()) + 1, rowid);
        const int rc = statement.step();
        if (rc != SQLITE_DONE) {
            written = failFromSqlite(db_, rc);
            break;
        }
        afterWrite();
        // An UPDATE that matches no row also ends in SQLITE_DONE, so the change count is what
        // reveals a missing rowid.
        if (sqlite3_changes(db_) == 0) {
            written = fail(NoCurrentRecord);
            break;
        }
        // SQLite refuses new bindings on a statement that has been stepped and not reset.
        statement.reset();
    }
    recycle(std::move(statement));
    return written;
}

}  // namespace zelvo::jet
