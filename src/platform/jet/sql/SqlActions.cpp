// The emitter's action statements (INSERT, UPDATE, DELETE) and crosstabs.

#include "platform/jet/sql/SqlEmitter.h"

#include "platform/jet/sql/SqlLexer.h"
#include "platform/jet/sql/SqlScope.h"

namespace zelvo::jet::sql {

namespace {

// The source that a SET target names (qualified or not).
int targetSource(const Scope& scope, const Expr& target)
{
    for (int i = 0; i < scope.sources.size(); ++i) {
        const Scope::Source& s = scope.sources[i];
        if (!target.qualifier.isEmpty() && fold(s.visible) != fold(target.qualifier))
            continue;
        for (const FieldInfo& f : s.fields)
            if (fold(f.name) == fold(target.text))
                return i;
    }
    throw SqlError{3061, QStringLiteral("Too few parameters. Expected 1.")};
}

const FieldInfo& storedFieldOf(const Scope::Source& source, const QString& name)
{
    for (const FieldInfo& f : source.fields)
        if (fold(f.name) == fold(name))
            return f;
    throw SqlError{3061, QStringLiteral("Too few parameters. Expected 1.")};
}

QString valueLiteral(const QVariant& value)
{
    if (value.isNull())
        return QStringLiteral("NULL");
    if (value.typeId() == QMetaType::QString) {
        QString text = value.toString();
        text.replace(u'\'', QStringLiteral("''"));
        return u'\'' + text + u'\'';
    }
    return QString::number(value.toDouble(), 'g', 17);
}

QString headingOf(const QVariant& value)
{
    if (value.isNull())
        return QStringLiteral("<>");
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 15).replace(u'.', u',');
    return value.toString();
}

}  // namespace

QString SqlEmitter::insert(const ParsedStatement& st)
{
    const QString table = storedTable(st.table, 3192);
    QList<FieldInfo> targets;
    for (const QString& c : st.columns)
        targets.append(storedField(table, c, 3127));
    QString source;
    int valueCount = 0;
    if (st.select) {
        if (targets.isEmpty())  // Jet fills the fields that the select list names
            for (const OutputColumn& c : topSelect(*st.select).columns)
                targets.append(storedField(table, c.name, 3127));
        const EmittedSelect select = topSelect(*st.select, targets);
        source = select.sql;
        valueCount = static_cast<int>(select.columns.size());
    } else {
        if (targets.isEmpty()) {
            const QList<FieldInfo> fields = names_.tableFields(table);
            const qsizetype count = st.values.empty() ? 0 : qsizetype(st.values.front().size());
            targets = fields.mid(0, count);
        }
        Scope empty;
        QStringList rows;
        for (const auto& row : st.values) {
            QStringList values;
            for (const ExprPtr& v : row) {
                const Value value = jetValue(expr(*v, empty));
                values.append(values.size() < targets.size() ? fitted(targets[values.size()], value) : value.sql);
            }
            valueCount = static_cast<int>(values.size());
            rows.append(u'(' + values.join(QStringLiteral(", ")) + u')');
        }
        source = QStringLiteral("VALUES ") + rows.join(QStringLiteral(", "));
    }
    if (targets.size() != valueCount)
        throw SqlError{3346, QStringLiteral("Number of query values and destination fields are not the same.")};
    QStringList names;
    for (const FieldInfo& f : targets)
        names.append(quote(f.name));
    return QStringLiteral("INSERT INTO %1 (%2) %3").arg(quote(table), names.join(QStringLiteral(", ")), source);
}

QString SqlEmitter::update(const ParsedStatement& st)
{
    Scope scope;
    for (const auto& ref : st.from)
        collectSources(*ref, scope);
    const int target = targetSource(scope, *st.sets.front().target);
    const Scope::Source& t = scope.sources[target];

    for (const SetItem& item : st.sets)
        if (targetSource(scope, *item.target) != target)
            throw SqlError{3144, QStringLiteral("Syntax error in UPDATE statement.")};
    const TableRef* targetRef = t.ref;
    if (!targetRef || targetRef->kind != TableRef::Kind::Table)
        throw SqlError{3144, QStringLiteral("Syntax error in UPDATE statement.")};
    const QString table = names_.tableName(targetRef->name);
    QString sql = QStringLiteral("UPDATE ") + quote(table);
    if (t.sqlName != table)
        sql += QStringLiteral(" AS ") + quote(t.sqlName);
    sql += QStringLiteral(" SET ");

    const bool joined = st.from.size() > 1 || st.from.front()->kind != TableRef::Kind::Table;
    if (!joined) {
        QStringList sets;
        for (const SetItem& item : st.sets) {
            const FieldInfo& field = storedFieldOf(t, item.target->text);
            sets.append(quote(field.name) + QStringLiteral(" = ") + fitted(field, jetValue(expr(*item.value, scope))));
        }
        sql += sets.join(QStringLiteral(", "));
        if (st.where)
            sql += QStringLiteral(" WHERE ") + expr(*st.where, scope).sql;
        return sql;
    }
    // UPDATE … JOIN: the joined rows are found again for each updated row, with the target under
    // a second name matched by rowid; the value of each field comes from that row.
    Scope joinScope = scope;
    const QString copy = t.sqlName + QStringLiteral("__j");
    joinScope.sources[target].sqlName = copy;
    QStringList from;
    for (const auto& ref : st.from)
        from.append(tableRef(*ref, joinScope));
    const QString joinedRows = from.join(QStringLiteral(", "));
    const QString where = st.where ? QStringLiteral(" AND (") + expr(*st.where, joinScope).sql + u')' : QString();
    QStringList sets;
    for (const SetItem& item : st.sets) {
        const FieldInfo& field = storedFieldOf(t, item.target->text);
        sets.append(QStringLiteral("%1 = (SELECT %2 FROM %3 WHERE %4.rowid = %5.rowid%6 LIMIT 1)")
                        .arg(quote(field.name), fitted(field, jetValue(expr(*item.value, joinScope))), joinedRows,
                             quote(copy), quote(t.sqlName), where));
    }
    sql += sets.join(QStringLiteral(", "));
    sql += QStringLiteral(" WHERE rowid IN (SELECT %1.rowid FROM %2%3)")
               .arg(quote(copy), joinedRows, st.where ? QStringLiteral(" WHERE ") + expr(*st.where, joinScope).sql : QString());
    return sql;
}

QString SqlEmitter::remove(const ParsedStatement& st)
{
    Scope scope;
    for (const auto& ref : st.from)
        collectSources(*ref, scope);
    const TableRef* first = st.from.front().get();
    while (first->kind == TableRef::Kind::Join)
        first = first->left.get();
    if (first->kind != TableRef::Kind::Table)
        throw SqlError{3131, QStringLiteral("Syntax error in FROM clause.")};
    const QString table = names_.tableName(first->name);
    if (st.from.size() == 1 && st.from.front()->kind == TableRef::Kind::Table && first->alias.isEmpty()) {
        QString sql = QStringLiteral("DELETE FROM ") + quote(table);
        if (st.where)
            sql += QStringLiteral(" WHERE ") + expr(*st.where, scope).sql;
        return sql;
    }
    // With an alias or joins: the rows to delete are found by rowid.
    QStringList from;
    for (const auto& ref : st.from)
        from.append(tableRef(*ref, scope));
    const QString visible = first->alias.isEmpty() ? table : first->alias;
    QString inner = QStringLiteral("SELECT %1.rowid FROM %2").arg(quote(visible), from.join(QStringLiteral(", ")));
    if (st.where)
        inner += QStringLiteral(" WHERE ") + expr(*st.where, scope).sql;
    return QStringLiteral("DELETE FROM %1 WHERE rowid IN (%2)").arg(quote(table), inner);
}

EmittedSelect SqlEmitter::crosstab(const Crosstab& ct)
{
    const Select& s = *ct.select;
    Scope scope;
    scope.select = &s;
    scope.aliasState.assign(s.items.size(), 0);
    const QString from = fromClause(s.from, scope);
    const QString where = s.where ? QStringLiteral(" WHERE ") + expr(*s.where, scope).sql : QString();
    const QString pivot = expr(*ct.pivot, scope).sql;

    QList<QVariant> values;
    if (!ct.headings.empty()) {
        for (const ExprPtr& h : ct.headings) {
            if (h->kind == Expr::Kind::String)
                values.append(h->text);
            else if (h->kind == Expr::Kind::Number)
                values.append(h->text.toDouble());
            else
                throw SqlError{3075, QStringLiteral("Syntax error in PIVOT clause.")};
        }
    } else {
        const QString query = QStringLiteral("SELECT DISTINCT %1 FROM %2%3 ORDER BY 1").arg(pivot, from, where);
        if (!names_.selectValues(query, values))
            throw SqlError{3141, QStringLiteral("The crosstab query could not find its column headings.")};
    }

    EmittedSelect out;
    QStringList items;
    scope.inSelectList = true;
    selectItems(s, scope, Options{}, items, out.columns);
    for (const QVariant& v : values) {
        scope.aggregateFilter = v.isNull() ? QStringLiteral(" FILTER (WHERE (%1) IS NULL)").arg(pivot)
                                           : QStringLiteral(" FILTER (WHERE (%1) = %2)").arg(pivot, valueLiteral(v));
        const Value value = expr(*ct.value, scope);  // still within the select list
        OutputColumn c;
        c.name = headingOf(v);
        c.type = value.type;
        c.jetType = value.jetType();
        c.hasAlias = true;
        items.append(value.sql + QStringLiteral(" AS ") + quote(c.name));
        out.columns.append(c);
    }
    scope.aggregateFilter.clear();
    scope.inSelectList = false;
    QStringList groups;
    for (const ExprPtr& g : s.groupBy)
        groups.append(expr(*g, scope).sql);
    if (groups.isEmpty())
        throw SqlError{3141, QStringLiteral("A crosstab query needs a GROUP BY clause.")};
    out.sql = QStringLiteral("SELECT %1 FROM %2%3 GROUP BY %4").arg(items.join(QStringLiteral(", ")), from, where,
                                                                   groups.join(QStringLiteral(", ")));
    if (s.having)
        out.sql += QStringLiteral(" HAVING ") + expr(*s.having, scope).sql;
    out.sql += QStringLiteral(" ORDER BY ") + (s.orderBy.empty() ? groups.join(QStringLiteral(", ")) : orderBy(s.orderBy, scope));
    return out;
}

}  // namespace zelvo::jet::sql
