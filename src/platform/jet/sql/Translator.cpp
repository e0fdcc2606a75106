// translate(): Jet SQL text → SQLite statement or data-definition description.

#include "platform/jet/sql/JetSql.h"

#include "platform/jet/sql/SqlEmitter.h"
#include "platform/jet/sql/SqlLexer.h"
#include "platform/jet/sql/SqlParser.h"
#include "platform/jet/sql/SqlScope.h"

#include <QHash>

namespace zelvo::jet::sql {

namespace {

// A field type of Jet DDL: type code, and whether it is an AutoNumber.
std::optional<std::pair<int, bool>> fieldType(const QString& typeName)
{
    // Built once, at the first call. Several names share one type code, and the keys must stay in
    // upper case, because the lookup below converts the given name to upper case first.
    static const QHash<QString, int> types = {
        {QStringLiteral("TEXT"), TypeText}, {QStringLiteral("CHAR"), TypeText},
        {QStringLiteral("VARCHAR"), TypeText}, {QStringLiteral("STRING"), TypeText},
        {QStringLiteral("ALPHANUMERIC"), TypeText}, {QStringLiteral("MEMO"), TypeMemo},
        {QStringLiteral("LONGTEXT"), TypeMemo}, {QStringLiteral("NOTE"), TypeMemo},
        {QStringLiteral("LONGCHAR"), TypeMemo}, {QStringLiteral("BIT"), TypeBoolean},
        {QStringLiteral("YESNO"), TypeBoolean}, {QStringLiteral("LOGICAL"), TypeBoolean},
        {QStringLiteral("BOOLEAN"), TypeBoolean}, {QStringLiteral("BYTE"), 2},
        {QStringLiteral("TINYINT"), 2}, {QStringLiteral("SHORT"), 3}, {QStringLiteral("SMALLINT"), 3},
        {QStringLiteral("INTEGER2"), 3}, {QStringLiteral("LONG"), TypeLong}, {QStringLiteral("INT"), TypeLong},
        {QStringLiteral("INTEGER"), TypeLong}, {QStringLiteral("INTEGER4"), TypeLong},
        {QStringLiteral("CURRENCY"), TypeCurrency}, {QStringLiteral("MONEY"), TypeCurrency},
        {QStringLiteral("SINGLE"), 6}, {QStringLiteral("REAL"), 6}, {QStringLiteral("FLOAT4"), 6},
        {QStringLiteral("DOUBLE"), TypeDouble}, {QStringLiteral("FLOAT"), TypeDouble},
        {QStringLiteral("FLOAT8"), TypeDouble}, {QStringLiteral("NUMBER"), TypeDouble},
        {QStringLiteral("NUMERIC"), TypeDouble}, {QStringLiteral("DATETIME"), TypeDate},
        {QStringLiteral("DATE"), TypeDate}, {QStringLiteral("TIME"), TypeDate},
        {QStringLiteral("TIMESTAMP"), TypeDate}, {QStringLiteral("BINARY"), TypeBinary},
        {QStringLiteral("VARBINARY"), TypeBinary}, {QStringLiteral("LONGBINARY"), TypeLongBinary},
        {QStringLiteral("OLEOBJECT"), TypeLongBinary}, {QStringLiteral("GENERAL"), TypeLongBinary},
        {QStringLiteral("IMAGE"), TypeLongBinary},
    };
    const QString key = typeName.toUpper();
    // These two are tested ahead of the table, since it holds type codes alone and they also need
    // the AutoNumber flag. Their values are stored as Long.
    if (key == u"COUNTER" || key == u"AUTOINCREMENT")
        return std::pair{TypeLong, true};
    const auto it = types.find(key);
    if (it == types.end())
        return std::nullopt;
    return std::pair{it.value(), false};
}

// Makes the stored description of one column for CREATE TABLE and ADD COLUMN. An unknown type
// throws, which ends the translation of the whole statement.
FieldInfo fieldDefinition(const ColumnDefinition& column)
{
    const auto type = fieldType(column.typeName);
    if (!type)
        throw SqlError{3259, QStringLiteral("Invalid field data type.")};
    FieldInfo field;
    field.name = column.name;
    field.type = type->first;
    field.autoIncrement = type->second;
    // TEXT without a size becomes 255 and TEXT(50) stays 50, while TEXT(300) is kept here and
    // refused by the check below. For other types a size given in the SQL is ignored.
    if (field.type == TypeText)
        field.size = column.size > 0 ? column.size : 255;
    if (field.type == TypeText && field.size > 255)
        throw SqlError{3292, QStringLiteral("Syntax error in field definition.")};
    return field;
}

void checkNewTable(const NameResolver& names, const QString& table)
{
    // An empty answer from the resolver means that the name is free.
    if (!names.tableName(table).isEmpty())
        throw SqlError{3010, QStringLiteral("Table '%1' already exists.").arg(table)};
}

// Makes a statement in two parts: the description of the new table in st.table and st.fields, and
// the SQL that fills it. The insert can run only after the table has been created from the
// description.
Statement selectInto(SqlEmitter& emitter, const NameResolver& names, const Select& select)
{
    // Checked before the query is emitted, so a target that already exists is reported ahead of
    // any error in the query itself.
    checkNewTable(names, select.into);
    const EmittedSelect emitted = emitter.topSelect(select);
    Statement st;
    st.kind = StatementKind::SelectInto;
    st.table = select.into;
    QStringList targets;
    for (const OutputColumn& c : emitted.columns) {
        // Output columns become fields of one table, so their folded names must differ. A plain
        // SELECT has no such check and may return two columns of the same name.
        for (const FieldInfo& f : st.fields)
            if (fold(f.name) == fold(c.name))
                throw SqlError{3103, QStringLiteral("Duplicate output destination '%1'.").arg(c.name)};
        // A plain column keeps the type and size of its source field but takes the output name, so
        // SELECT a AS b INTO t gives a field b defined like a.
        FieldInfo field = c.field;
        field.name = c.name;
        // A computed text takes a Text or Memo field by the length of its values.
        if (c.field.name.isEmpty())
            field = FieldInfo{c.name, c.jetType == TypeText ? 0 : c.jetType, 0, false};
        st.fields.append(field);
        // Targets are gathered in the order of the output columns, which the INSERT needs because
        // it matches values to fields by position.
        targets.append(SqlEmitter::quote(c.name));
    }
    st.sql = QStringLiteral("INSERT INTO %1 (%2) %3")
                 .arg(SqlEmitter::quote(select.into), targets.join(QStringLiteral(", ")), emitted.sql);
    return st;
}

// A query's result columns: a plain field as it is stored, a computed one by its expression.
QList<FieldInfo> resultFields(const EmittedSelect& emitted)
{
    QList<FieldInfo> fields;
    for (const OutputColumn& c : emitted.columns) {
        // An empty field name marks a computed column. Its text type is kept here, unlike in
        // selectInto, where the type 0 leaves the choice between Text and Memo open.
        FieldInfo field = c.field.name.isEmpty() ? FieldInfo{QString(), c.jetType, 0, false} : c.field;
        field.name = c.name;
        fields.append(field);
    }
    return fields;
}

// Turns the parsed statement into its final form. Queries and row changes get SQLite text in
// st.sql; data-definition kinds leave it empty and fill in the table, field and index members
// instead. Any refusal is thrown as SqlError, so a half-filled statement does not reach the
// caller.
Statement statementOf(const ParsedStatement& parsed, const NameResolver& names)
{
    SqlEmitter emitter(names);
    Statement st;
    using K = ParsedStatement::Kind;
    switch (parsed.kind) {
    case K::Select:
        // SELECT ... INTO leaves here; a plain SELECT falls through to share the crosstab's code,
        // which is why the kind is tested once more there.
        if (!parsed.select->into.isEmpty())
            return selectInto(emitter, names, *parsed.select);
        [[fallthrough]];
    case K::Crosstab: {
        const EmittedSelect emitted = parsed.kind == K::Select ? emitter.topSelect(*parsed.select)
                                                               : emitter.crosstab(parsed.crosstab);
        st.kind = StatementKind::Select;
        st.sql = emitted.sql;
        st.fields = resultFields(emitted);
        return st;
    }
    case K::Insert:
        st.kind = StatementKind::Insert;
        st.sql = emitter.insert(parsed);
        return st;
    case K::Update:
        st.kind = StatementKind::Update;
        st.sql = emitter.update(parsed);
        return st;
    case K::Delete:
        st.kind = StatementKind::Delete;
        st.sql = emitter.remove(parsed);
        return st;
    case K::CreateTable:
        // The only data-definition case whose table must not exist yet; the ones below look up a
        // stored table through the emitter.
        checkNewTable(names, parsed.table);
        st.kind = StatementKind::CreateTable;
        st.table = parsed.table;
        for (const ColumnDefinition& c : parsed.columnDefinitions)
            st.fields.append(fieldDefinition(c));
        return st;
    case K::DropTable:
        st.kind = StatementKind::DropTable;
        st.table = emitter.storedTable(parsed.table, 3376);
        return st;
    case K::CreateIndex:
        st.kind = StatementKind::CreateIndex;
        st.table = emitter.storedTable(parsed.index.table, 3371);
        st.index = parsed.index.name;
        st.primary = parsed.index.primary;
        // A primary index is marked unique as well, even when the SQL did not say UNIQUE.
        st.unique = parsed.index.unique || parsed.index.primary;
        // Fields are looked up in st.table, so it must be set before this loop. The stored field's
        // name is used, not the name as written in the SQL.
        for (const auto& [name, descending] : parsed.index.fields)
            st.indexFields.append(IndexField{emitter.storedField(st.table, name, 3265).name, descending});
        return st;
    case K::DropIndex:
        st.kind = StatementKind::DropIndex;
        st.table = emitter.storedTable(parsed.index.table, 3371);
        // The index name is passed on as written; only its table is looked up here.
        st.index = parsed.index.name;
        return st;
    case K::AddColumn: {
        st.kind = StatementKind::AddColumn;
        st.table = emitter.storedTable(parsed.table, 3371);
        // Takes the first column definition only, so one statement adds one field.
        const FieldInfo field = fieldDefinition(parsed.columnDefinitions.front());
        // The new name is compared in folded form with the fields the table already has, as
        // selectInto does among its own columns.
        for (const FieldInfo& f : names.tableFields(st.table))
            if (fold(f.name) == fold(field.name))
                throw SqlError{3191, QStringLiteral("Cannot define field more than once.")};
        st.fields.append(field);
        return st;
    }
    case K::DropColumn:
        st.kind = StatementKind::DropColumn;
        st.table = emitter.storedTable(parsed.table, 3371);
        // Needs st.table from the line above, since the field is looked up in that table.
        st.column = emitter.storedField(st.table, parsed.column, 3265).name;
        return st;
    }
    // Every case above returns, so this is reached only by a kind that the switch does not list.
    return st;
}

}  // namespace

// The boundary where exceptions become data: a SqlError from parsing, name lookup or emitting ends
// up in result.error, with its Jet number and text. Other exceptions pass through.
Translation translate(const QString& jetSql, const NameResolver& names)
{
    Translation result;
    try {
        // If anything throws, the assignment does not take place and the statement keeps its
        // default value, so callers should look at the error first.
        result.statement = statementOf(parseStatement(jetSql), names);
    } catch (const SqlError& e) {
        result.error = Error{e.number, e.text};
    }
    return result;
}

}  // namespace zelvo::jet::sql
