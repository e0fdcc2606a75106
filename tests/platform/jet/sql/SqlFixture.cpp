/*
 * Runs Jet SQL on an in-memory SQLite database by translating each statement first. The fixture
 * passes itself to the translator, which can ask it for table names, fields and values while it
 * works. Those answers come from tables_ and from the database, so the two must agree: a table is
 * entered after it has been created and removed after it has been dropped. Errors in setting up
 * are thrown, while those of a translated statement come back in the result.
 */
#include "SqlFixture.h"

#include "CompanySchema.h"

#include <stdexcept>

namespace zelvo::test {

namespace {

using jet::sql::FieldInfo;

// Test collation "FI": case-insensitive, Å Ä Ö after Z, ties broken by the exact text.
QString finnishKey(const QString& text)
{
    // The three characters after "z" in the code table stand in for å, ä and ö, so "Öljy" becomes
    // "}ljy" and sorts after every key that begins with a letter from a to z. Since ü becomes y,
    // "ü" and "y" compare as equal.
    QString key = text.toCaseFolded();
    for (QChar& c : key) {
        if (c == u'å')
            c = QChar(u'z' + 1);
        else if (c == u'ä')
            c = QChar(u'z' + 2);
        else if (c == u'ö')
            c = QChar(u'z' + 3);
        else if (c == u'ü')
            c = u'y';
    }
    return key;
}

int compareFinnish(void*, int n1, const void* s1, int n2, const void* s2)
{
    // SQLite gives the lengths in bytes and does not promise a closing zero, so the lengths must
    // be used.
    const QString a = QString::fromUtf8(static_cast<const char*>(s1), n1);
    const QString b = QString::fromUtf8(static_cast<const char*>(s2), n2);
    const int byKey = finnishKey(a).compare(finnishKey(b));
    if (byKey != 0)
        return byKey;
    // "ääni" and "ÄÄNI" share the key "||ni" and end here, so =, GROUP BY and DISTINCT on such a
    // column treat them as one value.
    return 0;  // equal without regard to case
}

QString sqlType(const FieldInfo& f)
{
    switch (f.type) {
    case 10:
    case 12: return QStringLiteral("TEXT COLLATE FI");
    case 5:
    case 6:
    case 7:
    case 8: return QStringLiteral("REAL");
    // Whole numbers, Booleans and autonumbers come here. SQLite allows AUTOINCREMENT only on a
    // column declared exactly INTEGER, so the autonumber depends on this text.
    default: return QStringLiteral("INTEGER");
    }
}

}  // namespace

SqlFixture::SqlFixture()
{
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK)
        throw std::runtime_error("cannot open");
    // Must come before the tables, because their text columns name FI.
    sqlite3_create_collation(db_, "FI", SQLITE_UTF8, nullptr, compareFinnish);
    jet::sql::registerFunctions(db_);

    for (const CompanyTable& table : companyTables())
        createTable(table.name, table.fields);
    for (const QString& rows : companyRows())
        exec(rows);
}

SqlFixture::~SqlFixture()
{
    sqlite3_close(db_);
}

// Makes the table and enters it in the catalogue. exec() throws on failure, so a table that was
// not made is never entered. An autonumber column becomes "Yksilöinti" INTEGER PRIMARY KEY
// AUTOINCREMENT.
void SqlFixture::createTable(const QString& name, const QList<FieldInfo>& fieldList)
{
    QStringList columns;
    for (const FieldInfo& f : fieldList)
        columns.append(u'"' + f.name + QStringLiteral("\" ") + sqlType(f)
                       + (f.autoIncrement ? QStringLiteral(" PRIMARY KEY AUTOINCREMENT") : QString()));
    exec(QStringLiteral("CREATE TABLE \"%1\" (%2)").arg(name, columns.join(QStringLiteral(", "))));
    tables_.insert(name, fieldList);
}

void SqlFixture::exec(const QString& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        // The message belongs to SQLite, so it is copied first and freed before the throw leaves
        // the function.
        const std::string text = message ? message : "error";
        sqlite3_free(message);
        throw std::runtime_error(text + " in " + sql.toStdString());
    }
}

// Finds the table without regard to case and gives its stored spelling, so "TILIÖINNIT" finds
// "Tiliöinnit". A null string means there is no such table.
QString SqlFixture::tableName(const QString& name) const
{
    for (auto it = tables_.begin(); it != tables_.end(); ++it)
        if (it.key().toCaseFolded() == name.toCaseFolded())
            return it.key();
    return QString();
}

// The lookup is case-sensitive, so the name must be the spelling tableName() gave. An unknown name
// gives an empty list.
QList<FieldInfo> SqlFixture::tableFields(const QString& storedTable) const
{
    return tables_.value(storedTable);
}

// Reads only the first column and adds to the list without clearing it. A statement that cannot be
// prepared gives false and leaves the list as it was.
bool SqlFixture::selectValues(const QString& sqliteSelect, QList<QVariant>& values) const
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sqliteSelect.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        return false;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        // SQLite types each value, not the column, so the type is asked again for every row.
        switch (sqlite3_column_type(stmt, 0)) {
        case SQLITE_NULL: values.append(QVariant()); break;
        case SQLITE_INTEGER: values.append(static_cast<qlonglong>(sqlite3_column_int64(stmt, 0))); break;
        case SQLITE_FLOAT: values.append(sqlite3_column_double(stmt, 0)); break;
        default: values.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))));
        }
    }
    sqlite3_finalize(stmt);
    return true;
}

// Runs one SQLite statement to its end. Error -1 marks an error of SQLite's own that has no Jet
// number.
SqlResult SqlFixture::step(const QString& sql, bool wantRows)
{
    SqlResult result;
    result.sqlite = sql;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        result.error = -1;
        result.errorText = QString::fromUtf8(sqlite3_errmsg(db_));
        return result;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (!wantRows)
            continue;
        QStringList values;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            switch (sqlite3_column_type(stmt, i)) {
            case SQLITE_NULL: values.append(QStringLiteral("NULL")); break;
            case SQLITE_INTEGER: values.append(QString::number(sqlite3_column_int64(stmt, i))); break;
            // Fifteen digits hide the binary remainder: 0.1 + 0.2 shows as 0.3.
            case SQLITE_FLOAT: values.append(QString::number(sqlite3_column_double(stmt, i), 'g', 15)); break;
            default: values.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                                     sqlite3_column_bytes(stmt, i)));
            }
        }
        result.rows.append(values.join(u'|'));
    }
    // The Jet functions report their errors through SQLite's message, and functionError() finds
    // the Jet number in it, so 1/0 ends as error 11. Rows already read are dropped.
    if (rc != SQLITE_DONE) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
        const auto jetError = jet::sql::functionError(message);
        result.error = jetError ? jetError->number : -1;
        result.errorText = jetError ? jetError->text : message;
        result.rows.clear();
    }
    sqlite3_finalize(stmt);
    return result;
}

SqlResult SqlFixture::run(const QString& jetSql)
{
    const jet::sql::Translation t = jet::sql::translate(jetSql, *this);
    if (!t.ok()) {
        SqlResult result;
        result.error = t.error.number;
        result.errorText = t.error.text;
        return result;
    }
    const jet::sql::Statement& st = t.statement;
    using K = jet::sql::StatementKind;
    switch (st.kind) {
    case K::Select: return step(st.sql, true);
    case K::SelectInto:
        // The table is made from the translated field list first, and then the statement fills it.
        // Being in the catalogue, it can be named in later queries.
        createTable(st.table, st.fields);
        return step(st.sql, false);
    case K::DropTable:
        // exec() throws if the drop fails, so the catalogue then still lists the table.
        exec(QStringLiteral("DROP TABLE \"%1\"").arg(st.table));
        tables_.remove(st.table);
        return SqlResult{};
    case K::Insert:
    case K::Update:
    case K::Delete: return step(st.sql, false);
    default: return SqlResult{};  // the other definitions are checked on the translation itself
    }
}

void SqlFixture::limitTextLength(int bytes)
{
    sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, bytes);
}

// Only translates, so a SELECT INTO given here makes no table. The error text is put in last, so a
// marker inside it would not be replaced.
QString SqlFixture::translated(const QString& jetSql)
{
    const jet::sql::Translation t = jet::sql::translate(jetSql, *this);
    return t.ok() ? t.statement.sql : QStringLiteral("error %1: %2").arg(t.error.number).arg(t.error.text);
}

}  // namespace zelvo::test
