/*
 * Holds a table definition in one of two ways. Without db_ the changes are made in schema_ alone,
 * which gathers a table yet to be stored; with db_ they go to the database, and refreshed() then
 * reads schema_ back from it. Fields and indexes are looked up in schema_ in both cases, while the
 * properties of a stored table are asked from the database.
 */
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"

namespace zelvo::jet {

TableDef::TableDef(QString name) { schema_.name = std::move(name); }

std::optional<FieldDef> TableDef::field(const QString& name) const
{
    clearError();
    const FieldDef* f = schema_.field(name);
    if (!f)
        return fail(ItemNotFound, QStringLiteral("Kenttää '%1' ei ole.").arg(name)), std::nullopt;
    // The caller gets a copy, so changes to it do not reach the table.
    return *f;
}

std::optional<IndexDef> TableDef::index(const QString& name) const
{
    clearError();
    const int i = schema_.indexIndex(name);
    if (i < 0)
        return fail(ItemNotFound, QStringLiteral("Indeksiä '%1' ei ole.").arg(name)), std::nullopt;
    return schema_.indexes[i];
}

// The change has already run when this is called, as it is the argument. Its result passes through
// as it was, so a failed change also reads the definition again; a table that is not found leaves
// schema_ unchanged.
bool TableDef::refreshed(bool done)
{
    // A stored table's definition is read again after each change, so that the object shows it.
    if (const TableSchema* t = db_->table(schema_.name))
        schema_ = *t;
    return done;
}

bool TableDef::appendField(const FieldDef& field)
{
    clearError();
    if (db_)
        return refreshed(db_->appendField(schema_.name, field));
    // No database refuses a duplicate here, so the name is checked before the field is added.
    if (schema_.fieldIndex(field.name) >= 0)
        return fail(FieldAlreadyExists, QStringLiteral("Kenttä '%1' on jo olemassa.").arg(field.name));
    schema_.fields << field;
    return true;
}

bool TableDef::deleteField(const QString& name)
{
    clearError();
    if (db_)
        return refreshed(db_->deleteField(schema_.name, name));
    const int i = schema_.fieldIndex(name);
    if (i < 0)
        return fail(ItemNotFound);
    schema_.fields.removeAt(i);
    return true;
}

bool TableDef::appendIndex(const IndexDef& index)
{
    clearError();
    if (db_)
        return refreshed(db_->appendIndex(schema_.name, index));
    if (schema_.indexIndex(index.name) >= 0)
        return fail(IndexAlreadyExists, QStringLiteral("Indeksi '%1' on jo olemassa.").arg(index.name));
    schema_.indexes << index;
    return true;
}

bool TableDef::deleteIndex(const QString& name)
{
    clearError();
    if (db_)
        return refreshed(db_->deleteIndex(schema_.name, name));
    const int i = schema_.indexIndex(name);
    if (i < 0)
        return fail(ItemNotFound);
    schema_.indexes.removeAt(i);
    return true;
}

std::optional<QVariant> TableDef::property(const QString& name) const
{
    // Before the table is stored its name is the one property that can be read; other names fail
    // with PropertyNotFound.
    if (!db_)
        return sameName(name, QStringLiteral("Name")) ? std::optional<QVariant>(schema_.name)
                                                      : (fail(PropertyNotFound), std::nullopt);
    return db_->property(schema_.name, QString(), name);
}

bool TableDef::setProperty(const QString& name, const QVariant& value)
{
    if (!db_)
        return fail(PropertyNotFound);
    return db_->setProperty(schema_.name, QString(), name, value);
}

}  // namespace zelvo::jet
