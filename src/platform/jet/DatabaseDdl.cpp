// Data definition through the object model: every change runs in a savepoint together with the
// catalogue rows that describe it, and the catalogue is read again when a change fails.

#include "platform/jet/Catalogue.h"
#include "platform/jet/Database.h"
#include "platform/jet/FieldValue.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "platform/jet/SqliteStatement.h"

#include <QDateTime>
#include <sqlite3.h>

namespace zelvo::jet {

namespace {

constexpr int NoFieldDefined = 3264;
constexpr int PrimaryKeyExists = 3283;
constexpr int NameExistsInCollection = 3367;
constexpr int CannotDeleteBuiltIn = 3384;

double now() { return dayNumberOf(QDateTime::currentDateTime()); }

bool execOk(sqlite3* db, const QString& sql)
{
    const int rc = sqliteExec(db, sql);
    return rc == SQLITE_OK || failFromSqlite(db, rc);
}

bool checkName(const QString& name, const QString& what)
{
    if (!isValidObjectName(name) || catalogue::isCatalogueName(name))
        return fail(InvalidArgument, QStringLiteral("Virheellinen %1 '%2'.").arg(what, name));
    return true;
}

bool physicalNameTaken(sqlite3* db, const QString& name)
{
    SqliteStatement st;
    st.prepare(db, QStringLiteral("SELECT 1 FROM sqlite_schema WHERE lower(name)=lower(?1)"));
    st.bind(1, name);
    return st.step() == SQLITE_ROW;
}

}  // namespace

bool Database::runDdl(const std::function<bool()>& change)
{
    clearError();
    if (!db_)
        return fail(ObjectClosed);
    if (readOnly_)
        return fail(DatabaseReadOnly);
    beforeWrite();
    schemaChanged();
    if (!execOk(db_, QStringLiteral("SAVEPOINT jet_ddl")))
        return false;
    const bool done = change();
    afterWrite();
    if (done)
        return execOk(db_, QStringLiteral("RELEASE jet_ddl"));
    const ErrorRecord error = lastError();
    sqliteExec(db_, QStringLiteral("ROLLBACK TO jet_ddl; RELEASE jet_ddl"));
    loadCatalogue();
    return fail(error.number, error.description);
}

bool Database::createPhysicalIndex(TableSchema& table, int indexNo)
{
    const IndexDef& index = table.indexes[indexNo];
    const int rowidField = table.rowidField();
    if (index.fields.size() == 1 && rowidField >= 0 && sameName(index.fields[0].name, table.fields[rowidField].name)
        && !index.fields[0].descending) {
        table.physicalIndexNames[indexNo] = QString();  // the rowid is this index
        return true;
    }
    QString physical = table.name + QStringLiteral("__") + index.name;
    for (int n = 2; physicalNameTaken(db_, physical); ++n)
        physical = table.name + QStringLiteral("__") + index.name + QStringLiteral("_%1").arg(n);
    table.physicalIndexNames[indexNo] = physical;
    return execOk(db_, catalogue::createIndexStatement(physical, table.name, index));
}

bool Database::createTable(TableSchema schema)
{
    if (!checkName(schema.name, QStringLiteral("taulun nimi")))
        return false;
    if (table(schema.name))
        return fail(TableAlreadyExists, QStringLiteral("Taulu '%1' on jo olemassa.").arg(schema.name));
    if (schema.fields.isEmpty())
        return fail(NoFieldDefined, QStringLiteral("Taululle '%1' ei ole määritelty kenttiä.").arg(schema.name));
    bool rowidTaken = false;
    for (int i = 0; i < schema.fields.size(); ++i) {
        FieldDef& f = schema.fields[i];
        if (!checkName(f.name, QStringLiteral("kentän nimi")))
            return false;
        if (schema.fieldIndex(f.name) != i)
            return fail(FieldAlreadyExists, QStringLiteral("Kenttä '%1' on jo olemassa.").arg(f.name));
        if (f.autoIncrement() && (rowidTaken || f.type != DataType::Long))
            return fail(InvalidArgument, QStringLiteral("Taulussa voi olla vain yksi laskurikenttä (Long)."));
        if (f.type == DataType::Text)
            f.size = f.effectiveSize();
        rowidTaken = rowidTaken || f.autoIncrement();
    }
    const QList<IndexDef> indexes = schema.indexes;
    schema.indexes.clear();
    schema.physicalIndexNames.clear();
    schema.dateCreated = schema.lastUpdated = now();
    if (!execOk(db_, catalogue::createTableStatement(schema.name, schema.fields)))
        return false;
    tables_ << schema;
    if (!catalogue::writeTable(db_, schema))
        return false;
    for (const IndexDef& index : indexes)
        if (!appendIndex(schema.name, index))
            return false;
    return true;
}

bool Database::appendTableDef(const TableDef& def)
{
    return runDdl([&] { return createTable(def.schema()); });
}

bool Database::deleteTableDef(const QString& name)
{
    return runDdl([&] {
        const TableSchema* t = table(name);
        if (!t)
            return fail(ItemNotFound, QStringLiteral("Taulua '%1' ei ole.").arg(name));
        const QString stored = t->name;
        if (!execOk(db_, QStringLiteral("DROP TABLE %1").arg(quoteName(stored))) || !catalogue::removeTable(db_, stored))
            return false;
        tables_.removeIf([&](const TableSchema& s) { return s.name == stored; });
        return true;
    });
}

// Builds the table anew as `target` (same name), its rows copied column by column from
// `sourceColumns` (SQL expressions over the old table, one per target field).
bool Database::rebuildTable(const TableSchema& target, const QStringList& sourceColumns)
{
    const QString scratch = target.name + QStringLiteral("__uusi");
    QStringList names;
    for (const FieldDef& f : target.fields)
        names << quoteName(f.name);
    if (!execOk(db_, catalogue::createTableStatement(scratch, target.fields))
        || !execOk(db_, QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 ORDER BY _rowid_")
                            .arg(quoteName(scratch), names.join(u','), sourceColumns.join(u','), quoteName(target.name)))
        || !execOk(db_, QStringLiteral("DROP TABLE %1").arg(quoteName(target.name)))
        || !execOk(db_, QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoteName(scratch), quoteName(target.name))))
        return false;
    TableSchema* stored = mutableTable(target.name);
    stored->fields = target.fields;
    stored->indexes = target.indexes;
    stored->physicalIndexNames = QList<QString>(target.indexes.size());
    for (int i = 0; i < stored->indexes.size(); ++i)
        if (!createPhysicalIndex(*stored, i))
            return false;
    return catalogue::writeFields(db_, *stored) && catalogue::writeIndexes(db_, *stored);
}

bool Database::appendField(const QString& tableName, const FieldDef& field)
{
    return runDdl([&] {
        TableSchema* t = mutableTable(tableName);
        if (!t)
            return fail(ItemNotFound, QStringLiteral("Taulua '%1' ei ole.").arg(tableName));
        if (!checkName(field.name, QStringLiteral("kentän nimi")))
            return false;
        if (t->fieldIndex(field.name) >= 0)
            return fail(FieldAlreadyExists, QStringLiteral("Kenttä '%1' on jo olemassa taulussa '%2'.").arg(field.name, t->name));
        FieldDef f = field;
        if (f.type == DataType::Text)
            f.size = f.effectiveSize();
        if (f.autoIncrement()) {
            if (f.type != DataType::Long || t->rowidField() >= 0)
                return fail(InvalidArgument, QStringLiteral("Taulussa voi olla vain yksi laskurikenttä (Long)."));
            // The autonumber must be the rowid: the table is built anew, its rows numbered in order.
            TableSchema target = *t;
            target.fields << f;
            QStringList sources;
            for (const FieldDef& old : t->fields)
                sources << quoteName(old.name);
            sources << QStringLiteral("_rowid_");
            if (!rebuildTable(target, sources))
                return false;
        } else {
            if (!execOk(db_, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                 .arg(quoteName(t->name), quoteName(f.name), catalogue::columnDeclaration(f, false))))
                return false;
            t->fields << f;
            if (!catalogue::writeFields(db_, *t))
                return false;
        }
        t = mutableTable(tableName);
        t->lastUpdated = now();
        return catalogue::touchTable(db_, t->name, t->lastUpdated);
    });
}

bool Database::deleteField(const QString& tableName, const QString& fieldName)
{
    return runDdl([&] {
        TableSchema* t = mutableTable(tableName);
        if (!t)
            return fail(ItemNotFound, QStringLiteral("Taulua '%1' ei ole.").arg(tableName));
        const int position = t->fieldIndex(fieldName);
        if (position < 0)
            return fail(ItemNotFound, QStringLiteral("Kenttää '%1' ei ole taulussa '%2'.").arg(fieldName, t->name));
        const QString stored = t->fields[position].name;
        if (t->fields.size() == 1)
            return fail(CannotPerformOperation, QStringLiteral("Taulun ainoaa kenttää ei voi poistaa."));
        // The indexes over the field go with it.
        for (int i = int(t->indexes.size()) - 1; i >= 0; --i) {
            bool covers = false;
            for (const IndexField& f : t->indexes[i].fields)
                covers = covers || sameName(f.name, stored);
            if (!covers)
                continue;
            if (!t->physicalIndexNames[i].isEmpty()
                && !execOk(db_, QStringLiteral("DROP INDEX %1").arg(quoteName(t->physicalIndexNames[i]))))
                return false;
            t->indexes.removeAt(i);
            t->physicalIndexNames.removeAt(i);
        }
        if (position == t->rowidField()) {
            TableSchema target = *t;
            target.fields.removeAt(position);
            QStringList sources;
            for (const FieldDef& f : target.fields)
                sources << quoteName(f.name);
            if (!rebuildTable(target, sources))
                return false;
            t = mutableTable(tableName);
        } else {
            if (!execOk(db_, QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(quoteName(t->name), quoteName(stored))))
                return false;
            t->fields.removeAt(position);
        }
        t->lastUpdated = now();
        return catalogue::writeFields(db_, *t) && catalogue::writeIndexes(db_, *t)
            && catalogue::removeFieldProperties(db_, t->name, stored) && catalogue::touchTable(db_, t->name, t->lastUpdated);
    });
}

bool Database::appendIndex(const QString& tableName, const IndexDef& index)
{
    const auto change = [&] {
        TableSchema* t = mutableTable(tableName);
        if (!t)
            return fail(ItemNotFound, QStringLiteral("Taulua '%1' ei ole.").arg(tableName));
        if (!checkName(index.name, QStringLiteral("indeksin nimi")))
            return false;
        if (t->indexIndex(index.name) >= 0)
            return fail(IndexAlreadyExists, QStringLiteral("Indeksi '%1' on jo olemassa taulussa '%2'.").arg(index.name, t->name));
        if (index.fields.isEmpty())
            return fail(NoFieldDefined, QStringLiteral("Indeksille '%1' ei ole määritelty kenttiä.").arg(index.name));
        IndexDef stored = index;
        for (IndexField& f : stored.fields) {
            const FieldDef* field = t->field(f.name);
            if (!field)
                return fail(ItemNotFound, QStringLiteral("Kenttää '%1' ei ole taulussa '%2'.").arg(f.name, t->name));
            f.name = field->name;
        }
        if (stored.primary) {
            for (const IndexDef& other : t->indexes)
                if (other.primary)
                    return fail(PrimaryKeyExists, QStringLiteral("Taululla '%1' on jo perusavain.").arg(t->name));
            for (const IndexField& f : stored.fields) {
                SqliteStatement st;
                st.prepare(db_, QStringLiteral("SELECT 1 FROM %1 WHERE %2 IS NULL LIMIT 1").arg(quoteName(t->name), quoteName(f.name)));
                if (st.step() == SQLITE_ROW)
                    return fail(IndexNullValue);
            }
        }
        t->indexes << stored;
        t->physicalIndexNames << QString();
        if (!createPhysicalIndex(*t, int(t->indexes.size()) - 1))
            return false;
        return catalogue::writeIndexes(db_, *t);
    };
    return runDdl(change);
}

bool Database::deleteIndex(const QString& tableName, const QString& indexName)
{
    return runDdl([&] {
        TableSchema* t = mutableTable(tableName);
        if (!t)
            return fail(ItemNotFound, QStringLiteral("Taulua '%1' ei ole.").arg(tableName));
        const int i = t->indexIndex(indexName);
        if (i < 0)
            return fail(ItemNotFound, QStringLiteral("Indeksiä '%1' ei ole taulussa '%2'.").arg(indexName, t->name));
        if (!t->physicalIndexNames[i].isEmpty()
            && !execOk(db_, QStringLiteral("DROP INDEX %1").arg(quoteName(t->physicalIndexNames[i]))))
            return false;
        t->indexes.removeAt(i);
        t->physicalIndexNames.removeAt(i);
        return catalogue::writeIndexes(db_, *t);
    });
}

namespace {

// The type a computed column of a copied table takes from the values it received.
FieldDef fieldOfValues(sqlite3* db, const QString& table, const QString& column)
{
    FieldDef f;
    f.name = column;
    SqliteStatement st;
    st.prepare(db, QStringLiteral("SELECT sum(typeof(c)='integer'), sum(typeof(c)='real'), sum(typeof(c)='text'), "
                                  "sum(typeof(c)='blob'), max(CASE WHEN typeof(c)='integer' THEN abs(c) END), "
                                  "max(CASE WHEN typeof(c)='text' THEN length(c) END) FROM (SELECT %1 AS c FROM %2)")
                       .arg(quoteName(column), quoteName(table)));
    if (st.step() != SQLITE_ROW)
        return f;
    if (st.columnInt64(2) > 0) {
        f.type = st.columnInt64(5) > MaxTextSize ? DataType::Memo : DataType::Text;
        f.size = f.type == DataType::Text ? MaxTextSize : 0;
    } else if (st.columnInt64(3) > 0) {
        f.type = DataType::LongBinary;
    } else if (st.columnInt64(1) > 0 || st.columnInt64(4) > 0x7FFFFFFF) {
        f.type = DataType::Double;
    } else if (st.columnInt64(0) > 0) {
        f.type = DataType::Long;
    } else {
        f.type = DataType::Text;
        f.size = MaxTextSize;
    }
    return f;
}

}  // namespace

bool Database::runSelectInto(const QString& tableName, const QList<FieldDef>& fields, const QList<bool>& computedColumns,
                             const QString& sqliteSql)
{
    return runDdl([&] {
        if (!checkName(tableName, QStringLiteral("taulun nimi")))
            return false;
        if (table(tableName))
            return fail(TableAlreadyExists, QStringLiteral("Taulu '%1' on jo olemassa.").arg(tableName));
        if (fields.isEmpty())
            return fail(NoFieldDefined, QStringLiteral("Taululle '%1' ei ole määritelty kenttiä.").arg(tableName));
        TableSchema schema;
        schema.name = tableName;
        schema.dateCreated = schema.lastUpdated = now();
        QStringList columns;
        QList<int> untyped;
        for (int i = 0; i < fields.size(); ++i) {
            FieldDef f = fields[i];
            f.attributes = 0;  // a copy holds the numbers, it does not count on
            if (!checkName(f.name, QStringLiteral("kentän nimi")))
                return false;
            if (schema.fieldIndex(f.name) >= 0)
                return fail(FieldAlreadyExists, QStringLiteral("Kenttä '%1' on jo olemassa.").arg(f.name));
            const bool computed = computedColumns.value(i);
            if (computed)
                untyped << i;
            schema.fields << f;
            columns << quoteName(f.name) + (computed ? QString() : u' ' + catalogue::columnDeclaration(f, false));
        }
        if (!execOk(db_, QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteName(tableName), columns.join(u','))))
            return false;
        tables_ << schema;
        if (!runAction(sqliteSql))
            return false;
        const qint64 copied = recordsAffected_;
        if (!untyped.isEmpty()) {
            TableSchema typed = schema;
            QStringList sources;
            for (int i = 0; i < typed.fields.size(); ++i) {
                if (untyped.contains(i))
                    typed.fields[i] = fieldOfValues(db_, tableName, typed.fields[i].name);
                sources << quoteName(typed.fields[i].name);
            }
            if (!rebuildTable(typed, sources))
                return false;
        }
        recordsAffected_ = copied;
        return catalogue::writeTable(db_, *mutableTable(tableName));
    });
}

// ---- properties ----

namespace {

const QStringList TableBuiltIns{QStringLiteral("Name"), QStringLiteral("DateCreated"), QStringLiteral("LastUpdated"),
                                QStringLiteral("RecordCount"), QStringLiteral("Updatable")};
const QStringList FieldBuiltIns{QStringLiteral("Name"), QStringLiteral("Type"), QStringLiteral("Size"),
                                QStringLiteral("AllowZeroLength"), QStringLiteral("Attributes"),
                                QStringLiteral("OrdinalPosition"), QStringLiteral("Required"),
                                QStringLiteral("SourceTable"), QStringLiteral("SourceField")};

bool isBuiltIn(const QStringList& names, const QString& name)
{
    for (const QString& n : names)
        if (sameName(n, name))
            return true;
    return false;
}

}  // namespace

std::optional<QVariant> Database::property(const QString& tableName, const QString& fieldName, const QString& name) const
{
    clearError();
    const TableSchema* t = table(tableName);
    if (!t)
        return fail(ItemNotFound, QStringLiteral("Taulua '%1' ei ole.").arg(tableName)), std::nullopt;
    const FieldDef* f = fieldName.isEmpty() ? nullptr : t->field(fieldName);
    if (!fieldName.isEmpty() && !f)
        return fail(ItemNotFound, QStringLiteral("Kenttää '%1' ei ole.").arg(fieldName)), std::nullopt;
    const auto is = [&](const char* n) { return sameName(name, QString::fromLatin1(n)); };
    if (f) {
        if (is("Name")) return QVariant(f->name);
        if (is("Type")) return QVariant(int(f->type));
        if (is("Size")) return QVariant(f->effectiveSize());
        if (is("AllowZeroLength")) return QVariant(isTextType(f->type) && f->allowZeroLength);
        if (is("Attributes")) return QVariant(f->attributes);
        if (is("OrdinalPosition")) return QVariant(t->fieldIndex(f->name));
        if (is("Required")) return QVariant(f->required);
        if (is("SourceTable")) return QVariant(t->name);
        if (is("SourceField")) return QVariant(f->name);
    } else {
        if (is("Name")) return QVariant(t->name);
        if (is("DateCreated")) return QVariant(dateTimeOfDayNumber(t->dateCreated));
        if (is("LastUpdated")) return QVariant(dateTimeOfDayNumber(t->lastUpdated));
        if (is("Updatable")) return QVariant(!readOnly_);
        if (is("RecordCount")) {
            SqliteStatement st;
            st.prepare(db_, QStringLiteral("SELECT count(*) FROM %1").arg(quoteName(t->name)));
            return QVariant(st.step() == SQLITE_ROW ? st.columnInt64(0) : qint64(-1));
        }
    }
    QVariant value;
    int type = 0;
    QString stored;
    // A foreign file has no property table: the read finds nothing.
    if (catalogue::readProperty(db_, t->name, f ? f->name : QString(), name, value, type, stored))
        return value;
    return fail(PropertyNotFound, QStringLiteral("Ominaisuutta '%1' ei löydy.").arg(name)), std::nullopt;
}

bool Database::setProperty(const QString& tableName, const QString& fieldName, const QString& name, const QVariant& value)
{
    return runDdl([&] {
        TableSchema* t = mutableTable(tableName);
        if (!t)
            return fail(ItemNotFound, QStringLiteral("Taulua '%1' ei ole.").arg(tableName));
        const int position = fieldName.isEmpty() ? -1 : t->fieldIndex(fieldName);
        if (!fieldName.isEmpty() && position < 0)
            return fail(ItemNotFound, QStringLiteral("Kenttää '%1' ei ole.").arg(fieldName));
        if (position >= 0 && (sameName(name, QStringLiteral("AllowZeroLength")) || sameName(name, QStringLiteral("Required")))) {
            FieldDef& f = t->fields[position];
            (sameName(name, QStringLiteral("Required")) ? f.required : f.allowZeroLength) = value.toBool();
            return catalogue::writeFields(db_, *t);
        }
        if (isBuiltIn(position >= 0 ? FieldBuiltIns : TableBuiltIns, name))
            return fail(OperationNotSupported, QStringLiteral("Ominaisuutta '%1' ei voi asettaa.").arg(name));
        const QString field = position >= 0 ? t->fields[position].name : QString();
        QVariant old;
        int type = 0;
        QString stored;
        if (!catalogue::readProperty(db_, t->name, field, name, old, type, stored))
            return fail(PropertyNotFound, QStringLiteral("Ominaisuutta '%1' ei löydy.").arg(name));
        return catalogue::writeProperty(db_, t->name, field, stored, type, value);
    });
}

bool Database::createProperty(const QString& tableName, const QString& fieldName, const QString& name, int type,
                              const QVariant& value)
{
    return runDdl([&] {
        const TableSchema* t = table(tableName);
        if (!t)
            return fail(ItemNotFound, QStringLiteral("Taulua '%1' ei ole.").arg(tableName));
        const FieldDef* f = fieldName.isEmpty() ? nullptr : t->field(fieldName);
        if (!fieldName.isEmpty() && !f)
            return fail(ItemNotFound, QStringLiteral("Kenttää '%1' ei ole.").arg(fieldName));
        if (name.trimmed().isEmpty())
            return fail(InvalidArgument, QStringLiteral("Ominaisuudella ei ole nimeä."));
        QVariant old;
        int oldType = 0;
        QString stored;
        if (isBuiltIn(f ? FieldBuiltIns : TableBuiltIns, name)
            || catalogue::readProperty(db_, t->name, f ? f->name : QString(), name, old, oldType, stored))
            return fail(NameExistsInCollection, QStringLiteral("Ominaisuus '%1' on jo olemassa.").arg(name));
        return catalogue::writeProperty(db_, t->name, f ? f->name : QString(), name, type, value);
    });
}

bool Database::deleteProperty(const QString& tableName, const QString& fieldName, const QString& name)
{
    return runDdl([&] {
        const TableSchema* t = table(tableName);
        if (!t)
            return fail(ItemNotFound, QStringLiteral("Taulua '%1' ei ole.").arg(tableName));
        const FieldDef* f = fieldName.isEmpty() ? nullptr : t->field(fieldName);
        if (!fieldName.isEmpty() && !f)
            return fail(ItemNotFound, QStringLiteral("Kenttää '%1' ei ole.").arg(fieldName));
        if (isBuiltIn(f ? FieldBuiltIns : TableBuiltIns, name))
            return fail(CannotDeleteBuiltIn, QStringLiteral("Sisäistä ominaisuutta '%1' ei voi poistaa.").arg(name));
        QVariant old;
        int type = 0;
        QString stored;
        if (!catalogue::readProperty(db_, t->name, f ? f->name : QString(), name, old, type, stored))
            return fail(ItemNotFound, QStringLiteral("Ominaisuutta '%1' ei löydy.").arg(name));
        return catalogue::deleteProperty(db_, t->name, f ? f->name : QString(), stored);
    });
}

QStringList Database::propertyNames(const QString& tableName, const QString& fieldName) const
{
    clearError();
    const TableSchema* t = table(tableName);
    if (!t)
        return fail(ItemNotFound), QStringList();
    const FieldDef* f = fieldName.isEmpty() ? nullptr : t->field(fieldName);
    QStringList names = f ? FieldBuiltIns : TableBuiltIns;
    names << catalogue::propertyNames(db_, t->name, f ? f->name : QString());
    return names;
}

}  // namespace zelvo::jet
