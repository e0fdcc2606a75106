#include "platform/jet/sql/SqlEmitter.h"

#include "platform/jet/sql/FormattedPeriod.h"
#include "platform/jet/sql/FunctionTable.h"
#include "platform/jet/sql/JetDates.h"
#include "platform/jet/sql/SqlLexer.h"
#include "platform/jet/sql/SqlScope.h"

#include <algorithm>

namespace zelvo::jet::sql {

namespace {

bool isNumeric(ValueType t)
{
    return t == ValueType::Number || t == ValueType::Date || t == ValueType::Boolean || t == ValueType::Condition;
}

bool isComparison(const QString& op)
{
    return op == u"=" || op == u"<>" || op == u"<" || op == u">" || op == u"<=" || op == u">=";
}

QString stringLiteral(const QString& text)
{
    QString quoted = text;
    quoted.replace(u'\'', QStringLiteral("''"));
    return u'\'' + quoted + u'\'';
}

// Jet takes a name it cannot resolve for a parameter that nobody supplied.
SqlError unknownName()
{
    return SqlError{3061, QStringLiteral("Too few parameters. Expected 1.")};
}

// A subquery used as one value gives more than one column.
// The terms of one chain of operators beyond which an expression is refused before it is written:
// SQLite's expression tree is at most 1000 deep, and report formulas use a few hundred terms.
constexpr size_t MaxChainTerms = 800;

SqlError tooComplex()
{
    return SqlError{3360, QStringLiteral("Query is too complex.")};
}

SqlError severalFields()
{
    return SqlError{3306, QStringLiteral("You have written a subquery that can return more than one field without "
                                         "using the EXISTS reserved word in the main query's FROM clause. Revise the "
                                         "SELECT statement of the subquery to request only one field.")};
}

}  // namespace

// The left side of IN and BETWEEN: a computed text compares in the Finnish order (a column brings
// its collation), a truth value as Jet's -1/0.
QString SqlEmitter::comparedOperand(const Value& v)
{
    const Value operand = jetValue(v);
    return operand.type == ValueType::Text && !operand.isColumn ? operand.sql + QStringLiteral(" COLLATE FI") : operand.sql;
}

bool containsAggregate(const Expr& e)
{
    // An explicit stack: a long chain of terms is as deep as it is long.
    std::vector<const Expr*> pending{&e};
    while (!pending.empty()) {
        const Expr* next = pending.back();
        pending.pop_back();
        if (next->kind == Expr::Kind::Call) {
            const JetFunction* f = findFunction(next->text);
            if (f && f->aggregate)
                return true;
        }
        for (const auto& a : next->args)
            if (a)
                pending.push_back(a.get());
    }
    return false;
}

QString SqlEmitter::quote(const QString& identifier)
{
    QString quoted = identifier;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString SqlEmitter::storedTable(const QString& name, int missingError) const
{
    const QString stored = names_.tableName(name);
    if (stored.isEmpty()) {
        if (missingError == 3376)
            throw SqlError{3376, QStringLiteral("Table '%1' does not exist.").arg(name)};
        if (missingError == 3371)
            throw SqlError{3371, QStringLiteral("Cannot find table or constraint.")};
        throw SqlError{missingError, QStringLiteral("The database engine cannot find the input table or query "
                                                    "'%1'. Make sure it exists and that its name is spelled "
                                                    "correctly.").arg(name)};
    }
    return stored;
}

FieldInfo SqlEmitter::storedField(const QString& table, const QString& field, int missingError) const
{
    const QString key = fold(field);
    for (const FieldInfo& f : names_.tableFields(table))
        if (fold(f.name) == key)
            return f;
    if (missingError == 3127)
        throw SqlError{3127, QStringLiteral("The INSERT INTO statement contains the following unknown field "
                                            "name: '%1'. Make sure you have typed the name correctly, and try "
                                            "the operation again.").arg(field)};
    throw SqlError{missingError, QStringLiteral("Item not found in this collection.")};
}

// ---------------------------------------------------------------- types

int SqlEmitter::Value::jetType() const
{
    switch (type) {
    case ValueType::Text: return TypeText;
    case ValueType::Date: return TypeDate;
    case ValueType::Boolean:
    case ValueType::Condition: return TypeLong;  // a computed truth value reads as the number -1/0
    case ValueType::Number: return currency ? TypeCurrency : integral ? TypeLong : TypeDouble;
    case ValueType::Unknown: return 0;
    }
    return 0;
}

SqlEmitter::Value SqlEmitter::jetValue(Value v)
{
    if (v.type != ValueType::Condition)
        return v;
    v.sql = QStringLiteral("(-%1)").arg(v.sql);
    v.type = ValueType::Boolean;
    v.isColumn = false;
    v.integral = true;
    return v;
}

SqlEmitter::Value SqlEmitter::widest(const QList<Value>& branches)
{
    // Numbers widen Boolean → Long → Currency → Double; a date with numbers stays a date; a text
    // with anything else has no one type.
    enum Rank { None, Boolean, Whole, Money, Floating, Date, Text, Mixed };
    Rank rank = None;
    for (const Value& b : branches) {
        Rank r = None;
        switch (b.type) {
        case ValueType::Unknown: r = b.sql == u"NULL" ? None : Mixed; break;
        case ValueType::Text: r = Text; break;
        case ValueType::Date: r = Date; break;
        case ValueType::Boolean:
        case ValueType::Condition: r = Boolean; break;
        case ValueType::Number: r = b.currency ? Money : b.integral ? Whole : Floating; break;
        }
        if (r == None)
            continue;
        if (rank == None)
            rank = r;
        else if ((rank == Text) != (r == Text))
            rank = Mixed;
        else
            rank = std::max(rank, r);
    }
    Value v;
    switch (rank) {
    case None:
    case Mixed: v.type = ValueType::Unknown; break;
    case Text: v.type = ValueType::Text; break;
    case Date: v.type = ValueType::Date; break;
    case Boolean: v.type = ValueType::Boolean; break;
    case Whole: v.type = ValueType::Number; v.integral = true; break;
    case Money: v.type = ValueType::Number; v.currency = true; break;
    case Floating: v.type = ValueType::Number; break;
    }
    return v;
}

QString SqlEmitter::fitted(const FieldInfo& target, const Value& v)
{
    switch (target.type) {
    case TypeCurrency:
        // Exact money (a Currency field, or arithmetic already rounded) goes in as it is.
        return v.currency ? v.sql : QStringLiteral("jet_ccur(%1)").arg(v.sql);
    case TypeBoolean:
        if (v.type == ValueType::Boolean)
            return v.sql;
        if (v.type == ValueType::Condition)
            return QStringLiteral("(-%1)").arg(v.sql);
        return QStringLiteral("(-((%1) <> 0))").arg(v.sql);
    case TypeText: {
        const int size = target.size > 0 ? target.size : 255;
        if (v.maxLength >= 0 && v.maxLength <= size)
            return v.sql;
        return QStringLiteral("jet_fit(%1, %2)").arg(v.sql).arg(size);
    }
    default:
        return v.sql;
    }
}

// ---------------------------------------------------------------- SELECT

EmittedSelect SqlEmitter::topSelect(const Select& s)
{
    return compound(s, nullptr, Place::Top);
}

EmittedSelect SqlEmitter::topSelect(const Select& s, const QList<FieldInfo>& targets)
{
    return compound(s, nullptr, Place::Top, targets);
}

EmittedSelect SqlEmitter::compound(const Select& s, const Scope* outer, Place place, const QList<FieldInfo>& targets)
{
    if (s.unions.empty()) {
        Options options;
        options.topLevel = place == Place::Top;
        options.keepStar = place == Place::Exists;
        options.targets = targets;
        return select(s, outer, options);
    }
    // The union's ORDER BY names columns of the first member (by name or as written), or columns
    // that no member selects; those become hidden columns of every member.
    Options plain;
    plain.targets = targets;
    EmittedSelect first = select(s, outer, plain);
    QStringList terms;
    std::vector<const Expr*> hidden;
    for (const OrderItem& item : s.orderBy) {
        const Expr& e = *item.expr;
        int ordinal = -1;
        if (e.kind == Expr::Kind::Number) {
            ordinal = e.text.toInt();
        } else if (e.kind == Expr::Kind::Column) {
            for (int i = 0; i < first.columns.size() && ordinal < 0; ++i)
                if (fold(first.columns[i].name) == fold(e.text))
                    ordinal = i + 1;
        }
        if (ordinal < 0) {
            hidden.push_back(&e);
            ordinal = static_cast<int>(first.columns.size() + hidden.size());
        }
        terms.append(QString::number(ordinal) + (item.descending ? QStringLiteral(" DESC") : QString()));
    }

    Options memberOptions;
    memberOptions.targets = targets;
    memberOptions.extraItems = hidden;
    memberOptions.numberedColumns = !hidden.empty();
    // A member with its own TOP keeps its LIMIT or rank inside a SELECT of its own.
    const auto member = [](const Select& m, const QString& sql) {
        return m.top >= 0 ? QStringLiteral("SELECT * FROM (%1)").arg(sql) : sql;
    };
    QString sql = member(s, hidden.empty() ? first.sql : select(s, outer, memberOptions).sql);
    for (const Select::Member& m : s.unions) {
        Options options;
        options.targets = targets;
        options.extraItems = hidden;
        sql += m.all ? QStringLiteral(" UNION ALL ") : QStringLiteral(" UNION ");
        sql += member(*m.select, select(*m.select, outer, options).sql);
    }
    if (!hidden.empty()) {
        QStringList outerItems;
        for (int i = 0; i < first.columns.size(); ++i)
            outerItems.append(QStringLiteral("\"c%1\" AS %2").arg(i + 1).arg(quote(first.columns[i].name)));
        QStringList orderTerms;
        for (const QString& t : terms)
            orderTerms.append(QStringLiteral("\"c") + t.section(u' ', 0, 0) + u'"' + (t.contains(u' ') ? QStringLiteral(" DESC") : QString()));
        sql = QStringLiteral("SELECT %1 FROM (%2) ORDER BY %3").arg(outerItems.join(QStringLiteral(", ")), sql,
                                                                     orderTerms.join(QStringLiteral(", ")));
    } else if (!terms.isEmpty()) {
        sql += QStringLiteral(" ORDER BY ") + terms.join(QStringLiteral(", "));
    }
    first.sql = sql;
    return first;
}

void SqlEmitter::collectSources(const TableRef& ref, Scope& scope)
{
    switch (ref.kind) {
    case TableRef::Kind::Table: {
        const QString stored = storedTable(ref.name);
        Scope::Source source;
        source.visible = ref.alias.isEmpty() ? stored : ref.alias;
        source.sqlName = source.visible;
        source.fields = names_.tableFields(stored);
        for (const FieldInfo& f : source.fields)
            source.types.append(typeOfField(f.type));
        source.ref = &ref;
        scope.sources.append(source);
        return;
    }
    case TableRef::Kind::Derived: {
        const EmittedSelect inner = compound(*ref.select, scope.outer, Place::Inner);
        Scope::Source source;
        source.visible = ref.alias.isEmpty() ? QStringLiteral("Query%1").arg(scope.sources.size() + 1) : ref.alias;
        source.sqlName = source.visible;
        for (const OutputColumn& c : inner.columns) {
            FieldInfo f = c.field;
            f.name = c.name;
            // A computed column is read outside as a field of its type (a text as the values decide,
            // Text or Memo).
            if (f.type == 0 && c.jetType != TypeText)
                f.type = c.jetType;
            source.fields.append(f);
            source.types.append(c.type);
        }
        source.ref = &ref;
        source.derivedSql = inner.sql;
        scope.sources.append(source);
        return;
    }
    case TableRef::Kind::Join:
        collectSources(*ref.left, scope);
        collectSources(*ref.right, scope);
        return;
    }
}

QString SqlEmitter::tableRef(const TableRef& ref, Scope& scope)
{
    switch (ref.kind) {
    case TableRef::Kind::Table: {
        const QString stored = names_.tableName(ref.name);
        const Scope::Source* source = scope.sourceOf(ref);
        if (source->sqlName == stored)
            return quote(stored);
        return quote(stored) + QStringLiteral(" AS ") + quote(source->sqlName);
    }
    case TableRef::Kind::Derived: {
        const Scope::Source* source = scope.sourceOf(ref);
        return u'(' + source->derivedSql + QStringLiteral(") AS ") + quote(source->sqlName);
    }
    case TableRef::Kind::Join: {
        // Left-nested joins need no parentheses (SQLite would make a parenthesised join a
        // subquery, hiding the rowids that UPDATE … JOIN matches on).
        QString right = tableRef(*ref.right, scope);
        if (ref.right->kind == TableRef::Kind::Join)
            right = u'(' + right + u')';
        return tableRef(*ref.left, scope) + u' ' + ref.joinType + QStringLiteral(" JOIN ") + right
               + QStringLiteral(" ON ") + expr(*ref.on, scope).sql;
    }
    }
    return QString();
}

QString SqlEmitter::fromClause(const std::vector<std::unique_ptr<TableRef>>& from, Scope& scope)
{
    for (const auto& ref : from)
        collectSources(*ref, scope);
    QStringList parts;
    for (const auto& ref : from)
        parts.append(tableRef(*ref, scope));
    return parts.join(QStringLiteral(", "));
}

void SqlEmitter::selectItems(const Select& s, Scope& scope, const Options& options, QStringList& items,
                             QList<OutputColumn>& columns)
{
    int expressionNumber = 1000;
    // INSERT … SELECT: each column as its target field takes it.
    const auto item = [&](const Value& v) {
        const qsizetype at = columns.size();
        return at < options.targets.size() ? fitted(options.targets[at], v) : v.sql;
    };
    QStringList qualifiers;  // of plain fields without an alias, one per column
    for (size_t i = 0; i < s.items.size(); ++i) {
        const SelectItem& selected = s.items[i];
        if (selected.expr->kind == Expr::Kind::Star && options.keepStar) {
            items.append(expr(*selected.expr, scope).sql);
            OutputColumn star;
            star.name = QStringLiteral("*");
            columns.append(star);
            qualifiers.append(QString());
            continue;
        }
        if (selected.expr->kind == Expr::Kind::Star) {
            for (const Scope::Source& source : scope.sources) {
                if (!selected.expr->qualifier.isEmpty() && fold(source.visible) != fold(selected.expr->qualifier))
                    continue;
                for (int f = 0; f < source.fields.size(); ++f) {
                    const FieldInfo& field = source.fields[f];
                    Value v{quote(source.sqlName) + u'.' + quote(field.name), source.types.value(f), true, field};
                    v.currency = field.type == TypeCurrency;
                    items.append(item(v));
                    OutputColumn c;
                    c.name = field.name;
                    c.field = field;
                    c.type = v.type;
                    c.jetType = field.type;
                    columns.append(c);
                    qualifiers.append(QString());  // named below when another table has the field
                    scope.selectedSources.append(source.visible);
                    // Jet names a field that several tables give "Table.Field".
                    for (const Scope::Source& other : scope.sources) {
                        if (&other == &source)
                            continue;
                        for (const FieldInfo& o : other.fields)
                            if (fold(o.name) == fold(c.name))
                                columns.last().name = source.visible + u'.' + c.name;
                    }
                }
            }
            if (!selected.expr->qualifier.isEmpty() && !scope.findSource(selected.expr->qualifier))
                throw unknownName();
            continue;
        }
        const Value v = jetValue(alias(static_cast<int>(i), scope));  // a truth value shown as Jet's -1/0
        OutputColumn c;
        c.type = v.type;
        c.jetType = v.isColumn ? v.field.type : v.jetType();
        c.hasAlias = !selected.alias.isEmpty();
        if (c.hasAlias) {
            c.name = selected.alias;
        } else if (v.isColumn) {
            c.name = v.field.name;
            c.field = v.field;
        } else {
            c.name = QStringLiteral("Expr%1").arg(expressionNumber++);
        }
        if (v.isColumn)
            c.field = v.field;
        items.append(item(v));
        columns.append(c);
        qualifiers.append(v.isColumn && !c.hasAlias ? v.qualifier : QString());
    }
    // Jet names two selected fields of the same name "Table.Field".
    QList<bool> qualified(columns.size(), false);
    for (int i = 0; i < columns.size(); ++i)
        for (int j = i + 1; j < columns.size(); ++j)
            if (!qualifiers[i].isEmpty() && !qualifiers[j].isEmpty() && fold(columns[i].name) == fold(columns[j].name))
                qualified[i] = qualified[j] = true;
    for (int i = 0; i < columns.size(); ++i)
        if (qualified[i])
            columns[i].name = qualifiers[i] + u'.' + columns[i].name;
    for (int i = 0; i < columns.size(); ++i)
        for (int j = i + 1; j < columns.size(); ++j)
            if ((columns[i].hasAlias || columns[j].hasAlias) && fold(columns[i].name) == fold(columns[j].name))
                throw SqlError{3102, QStringLiteral("Duplicate output alias '%1'.").arg(columns[j].name)};
    for (int i = 0; i < items.size(); ++i) {
        if (columns[i].name == u"*")
            continue;
        if (options.numberedColumns)
            items[i] += QStringLiteral(" AS \"c%1\"").arg(i + 1);
        else if (!columns[i].field.name.isEmpty() && !columns[i].hasAlias && columns[i].name == columns[i].field.name)
            continue;
        else
            items[i] += QStringLiteral(" AS ") + quote(columns[i].name);
    }
    for (const Expr* extra : options.extraItems) {
        items.append(expr(*extra, scope).sql);
        if (options.numberedColumns)
            items.last() += QStringLiteral(" AS \"c%1\"").arg(items.size());
    }
}

QString SqlEmitter::orderBy(const std::vector<OrderItem>& order, Scope& scope)
{
    QStringList terms;
    for (const OrderItem& item : order) {
        const Value v = expr(*item.expr, scope);
        // Computed texts sort in the Finnish order too; columns bring it with them.
        const QString collation = v.type == ValueType::Text && !v.isColumn ? QStringLiteral(" COLLATE FI") : QString();
        terms.append(v.sql + collation + (item.descending ? QStringLiteral(" DESC") : QString()));
    }
    return terms.join(QStringLiteral(", "));
}

EmittedSelect SqlEmitter::select(const Select& s, const Scope* outer, const Options& options)
{
    Scope scope;
    scope.outer = outer;
    scope.select = &s;
    scope.aliasState.assign(s.items.size(), 0);
    const QString from = fromClause(s.from, scope);

    // Two forms need hidden columns and an outer SELECT that drops them: DISTINCTROW over several
    // tables (each combination of the selected tables' rows once, told apart by their rowids) and
    // TOP n with an order (the rows tied with the n-th come too, told by their rank). A union
    // member's TOP takes its own ORDER BY; the union's orders only the whole.
    static const std::vector<OrderItem> noOrder;
    const std::vector<OrderItem>& rankOrder = !s.topOrder.empty() ? s.topOrder : s.unions.empty() ? s.orderBy : noOrder;
    const bool plainMember = options.extraItems.empty() && !options.numberedColumns && !options.keepStar;
    const bool rowsOfTables = s.distinctRow && !s.distinct && scope.sources.size() > 1 && plainMember;
    const bool withTies = s.top > 0 && !rankOrder.empty() && !rowsOfTables && !options.keepStar;
    // DISTINCT comes before the rank: the ranked rows are the distinct ones.
    const bool rankAfterDistinct = withTies && s.distinct;
    Options itemOptions = options;
    itemOptions.numberedColumns = options.numberedColumns || rowsOfTables || withTies;

    EmittedSelect out;
    QStringList items;
    scope.inSelectList = true;
    selectItems(s, scope, itemOptions, items, out.columns);
    scope.inSelectList = false;
    QStringList hidden;
    if (rowsOfTables)
        for (const Scope::Source& source : scope.sources)
            if (source.derivedSql.isEmpty() && scope.selectedSources.contains(source.visible))
                hidden.append(quote(source.sqlName) + QStringLiteral(".rowid AS \"jet_r%1\"").arg(hidden.size() + 1));
    const QString order = withTies || s.orderBy.empty() || !s.unions.empty() ? QString() : orderBy(s.orderBy, scope);
    QString rank;
    if (rankAfterDistinct) {
        QStringList terms;
        for (const OrderItem& item : rankOrder) {
            const Value v = expr(*item.expr, scope);
            const QString name = QStringLiteral("\"jet_o%1\"").arg(hidden.size() + 1);
            hidden.append(v.sql + QStringLiteral(" AS ") + name);
            terms.append(name + (v.type == ValueType::Text ? QStringLiteral(" COLLATE FI") : QString())
                         + (item.descending ? QStringLiteral(" DESC") : QString()));
        }
        rank = QStringLiteral("rank() OVER (ORDER BY %1) AS \"jet_rank\"").arg(terms.join(QStringLiteral(", ")));
    } else if (withTies) {
        hidden.append(QStringLiteral("rank() OVER (ORDER BY %1) AS \"jet_rank\"").arg(orderBy(rankOrder, scope)));
    }

    QString sql = s.distinct || rowsOfTables ? QStringLiteral("SELECT DISTINCT ") : QStringLiteral("SELECT ");
    sql += (items + hidden).join(QStringLiteral(", "));
    if (!from.isEmpty())
        sql += QStringLiteral(" FROM ") + from;
    if (s.where)
        sql += QStringLiteral(" WHERE ") + expr(*s.where, scope).sql;
    QStringList groups;
    for (const ExprPtr& g : s.groupBy)
        groups.append(expr(*g, scope).sql);
    if (!groups.isEmpty())
        sql += QStringLiteral(" GROUP BY ") + groups.join(QStringLiteral(", "));
    if (s.having)
        sql += QStringLiteral(" HAVING ") + expr(*s.having, scope).sql;
    if (!order.isEmpty()) {
        sql += QStringLiteral(" ORDER BY ") + order;
    } else if (options.topLevel && s.unions.empty() && !withTies) {
        // Jet gives DISTINCT and GROUP BY rows in key order.
        if (s.distinct) {
            QStringList ordinals;
            for (int i = 1; i <= out.columns.size(); ++i)
                ordinals.append(QString::number(i));
            sql += QStringLiteral(" ORDER BY ") + ordinals.join(QStringLiteral(", "));
        } else if (!groups.isEmpty()) {
            sql += QStringLiteral(" ORDER BY ") + groups.join(QStringLiteral(", "));
        }
    }
    if (s.top >= 0 && !withTies)
        sql += QStringLiteral(" LIMIT ") + QString::number(s.top);
    if (rankAfterDistinct)
        sql = QStringLiteral("SELECT *, %1 FROM (%2)").arg(rank, sql);
    if (!hidden.isEmpty()) {
        // The outer SELECT names the columns as the caller asked: numbered, or by their names.
        QStringList shown;
        if (options.numberedColumns)
            for (int i = 0; i < items.size(); ++i)
                shown.append(QStringLiteral("\"c%1\"").arg(i + 1));
        else
            for (int i = 0; i < out.columns.size(); ++i)
                shown.append(QStringLiteral("\"c%1\" AS %2").arg(i + 1).arg(quote(out.columns[i].name)));
        sql = QStringLiteral("SELECT %1 FROM (%2)").arg(shown.join(QStringLiteral(", ")), sql);
        if (withTies) {
            // Tied distinct rows come in key order, as Jet gives DISTINCT rows.
            QString tieOrder;
            if (s.distinct)
                for (int i = 1; i <= out.columns.size(); ++i)
                    tieOrder += QStringLiteral(", ") + QString::number(i);
            sql += QStringLiteral(" WHERE \"jet_rank\" <= %1 ORDER BY \"jet_rank\"%2").arg(s.top).arg(tieOrder);
        }
    }
    out.sql = sql;
    return out;
}

// ---------------------------------------------------------------- expressions

SqlEmitter::Value SqlEmitter::alias(int index, Scope& scope)
{
    int& state = scope.aliasState[index];
    if (state == 1)
        throw SqlError{3103, QStringLiteral("Circular reference caused by alias '%1' in query definition's SELECT list.")
                                 .arg(scope.select->items[index].alias)};
    state = 1;
    Value v = expr(*scope.select->items[index].expr, scope);
    state = 2;
    return v;
}

SqlEmitter::Value SqlEmitter::column(const Expr& e, Scope& scope)
{
    auto fieldOf = [&](const Scope::Source& source) -> Value {
        for (int f = 0; f < source.fields.size(); ++f)
            if (namesMatch(source.fields[f].name, e.text)) {
                const FieldInfo& field = source.fields[f];
                Value v{quote(source.sqlName) + u'.' + quote(field.name), source.types.value(f), true, field};
                v.qualifier = source.visible;
                v.currency = field.type == TypeCurrency;
                v.integral = field.type >= TypeBoolean && field.type <= TypeLong;
                if (field.type == TypeText && field.size > 0)
                    v.maxLength = field.size;
                return v;
            }
        return Value{};
    };
    if (!e.qualifier.isEmpty()) {
        for (const Scope* s = &scope; s; s = s->outer) {
            if (const Scope::Source* source = s->findSource(e.qualifier)) {
                Value v = fieldOf(*source);
                if (v.sql.isEmpty())
                    throw unknownName();
                if (s == &scope && scope.inSelectList)
                    scope.selectedSources.append(source->visible);
                return v;
            }
        }
        throw unknownName();
    }
    for (const Scope* s = &scope; s; s = s->outer) {
        Value found;
        for (const Scope::Source& source : s->sources) {
            Value v = fieldOf(source);
            if (v.sql.isEmpty())
                continue;
            if (!found.sql.isEmpty())
                throw SqlError{3079, QStringLiteral("The specified field '%1' could refer to more than one table "
                                                    "listed in the FROM clause of your SQL statement.").arg(e.text)};
            found = v;
        }
        if (!found.sql.isEmpty()) {
            if (s == &scope && scope.inSelectList)
                scope.selectedSources.append(found.qualifier);
            return found;
        }
        if (s == &scope && s->select && s->inSelectList) {
            // A name of the same select list stands for its expression.
            for (size_t i = 0; i < s->select->items.size(); ++i)
                if (!s->select->items[i].alias.isEmpty() && namesMatch(s->select->items[i].alias, e.text)) {
                    Value v = alias(static_cast<int>(i), scope);
                    v.sql = u'(' + v.sql + u')';
                    v.isColumn = false;
                    return v;
                }
        }
    }
    throw unknownName();
}

SqlEmitter::Value SqlEmitter::subquery(const Select& s, Scope& scope)
{
    // Jet refuses a scalar subquery that gives several rows; jet_single() makes it one row and
    // raises that error. An aggregate without GROUP BY or TOP 1 already gives one row.
    const bool oneRow = s.unions.empty() && s.groupBy.empty() && !s.distinct
                        && (s.top == 0 || s.top == 1
                            || (s.items.size() == 1 && s.items[0].expr->kind != Expr::Kind::Star
                                && containsAggregate(*s.items[0].expr)));
    const EmittedSelect inner = compound(s, &scope, Place::Inner);
    Value result;
    if (!inner.columns.isEmpty()) {
        result.type = inner.columns.first().type;
        result.currency = inner.columns.first().jetType == TypeCurrency;
        result.integral = inner.columns.first().jetType == TypeLong;
    }
    if (oneRow) {
        result.sql = u'(' + inner.sql + u')';
        return result;
    }
    if (inner.columns.size() != 1)
        throw severalFields();
    result.sql = QStringLiteral("(SELECT jet_single(\"q\".%1) FROM (%2) AS \"q\")")
                     .arg(quote(inner.columns.first().name), inner.sql);
    return result;
}

SqlEmitter::Value SqlEmitter::call(const Expr& e, Scope& scope)
{
    const JetFunction* f = findFunction(e.text);
    if (!f)
        throw SqlError{3085, QStringLiteral("Undefined function '%1' in expression.").arg(e.text)};
    const int argc = static_cast<int>(e.args.size()) + (e.star ? 1 : 0);
    if (argc < f->minArgs || argc > f->maxArgs)
        throw SqlError{3075, QStringLiteral("Wrong number of arguments used with function in query expression '%1'.")
                                 .arg(e.text)};
    QStringList args;
    QList<Value> values;
    // Conditions (of IIf and Switch) stay SQLite's truth values; other arguments are Jet values.
    const bool iif = QLatin1String(f->jetName) == u"IIF";
    const bool isSwitch = QLatin1String(f->jetName) == u"SWITCH";
    for (size_t i = 0; i < e.args.size(); ++i) {
        const Value v = expr(*e.args[i], scope);
        const bool condition = (iif && i == 0) || (isSwitch && i % 2 == 0);
        values.append(condition ? v : jetValue(v));
        args.append(values.last().sql);
    }
    if (*f->sqliteName == '\0')
        return caseForm(e, values);
    QString name = QLatin1String(f->sqliteName);
    // CStr of a date gives the date's text, not its day number.
    if (name == u"jet_cstr" && values.first().type == ValueType::Date)
        name = QStringLiteral("jet_datetext");
    QString sql = name + u'(' + (e.distinct ? QStringLiteral("DISTINCT ") : QString())
                  + (e.star ? QStringLiteral("*") : args.join(QStringLiteral(", "))) + u')';
    if (f->aggregate && !scope.aggregateFilter.isEmpty())
        sql += scope.aggregateFilter;
    Value result{sql, f->result};
    switch (f->number) {
    case NumberKind::Double: break;
    case NumberKind::Whole: result.integral = true; break;
    case NumberKind::Money: result.currency = true; break;
    case NumberKind::OfArgument: {
        if (values.isEmpty())
            break;
        const QString jetName = QLatin1String(f->jetName);
        const QList<Value> branches = jetName == u"IIF" ? values.mid(1) : jetName == u"NZ" ? values : values.mid(0, 1);
        const Value kind = widest(branches);
        if (f->result == ValueType::Unknown)
            result.type = kind.type;
        result.currency = kind.currency;
        // A sum of whole numbers may pass the range of a Long: it is a Double, as in Jet.
        result.integral = kind.integral && jetName != u"SUM";
        break;
    }
    }
    return result;
}

// Switch(c1, v1, c2, v2, …) and Choose(i, v1, v2, …) as SQL's CASE: Null when nothing matches.
// StrComp(a, b[, compare]): -1, 0 or 1, Null when either is Null; compare 0 is the binary order,
// else the Finnish order without regard to case.
SqlEmitter::Value SqlEmitter::caseForm(const Expr& e, const QList<Value>& values)
{
    QStringList whens;
    QList<Value> branches;
    if (e.text.compare(u"StrComp", Qt::CaseInsensitive) == 0) {
        const bool binary = values.size() == 3 && e.args[2]->kind == Expr::Kind::Number && e.args[2]->text == u"0";
        const auto text = [](const Value& v) {
            return v.type == ValueType::Text ? v.sql : QStringLiteral("jet_text(%1)").arg(v.sql);
        };
        const QString a = text(values[0]);
        const QString b = text(values[1]) + (binary ? QStringLiteral(" COLLATE BINARY") : QStringLiteral(" COLLATE FI"));
        Value v{QStringLiteral("(CASE WHEN %1 = %2 THEN 0 WHEN %1 < %2 THEN -1 WHEN %1 > %2 THEN 1 END)").arg(a, b),
                ValueType::Number};
        v.integral = true;
        return v;
    }
    if (e.text.compare(u"Switch", Qt::CaseInsensitive) == 0) {
        if (values.size() % 2 != 0)
            throw SqlError{3075, QStringLiteral("Wrong number of arguments used with function in query expression '%1'.")
                                     .arg(e.text)};
        for (qsizetype i = 0; i < values.size(); i += 2) {
            whens.append(QStringLiteral("WHEN %1 THEN %2").arg(values[i].sql, values[i + 1].sql));
            branches.append(values[i + 1]);
        }
        Value v = widest(branches);
        v.sql = QStringLiteral("(CASE %1 END)").arg(whens.join(u' '));
        return v;
    }
    // Choose takes the whole part of its index.
    for (qsizetype i = 1; i < values.size(); ++i) {
        whens.append(QStringLiteral("WHEN %1 THEN %2").arg(i).arg(values[i].sql));
        branches.append(values[i]);
    }
    Value v = widest(branches);
    v.sql = QStringLiteral("(CASE jet_fix(%1) %2 END)").arg(values[0].sql, whens.join(u' '));
    return v;
}

SqlEmitter::Value SqlEmitter::comparison(const QString& op, const Expr& left, const Expr& right, Scope& scope)
{
    // Jet's "x = Null" and "x <> Null" are null tests here: as comparisons they would never be true.
    if ((op == u"=" || op == u"<>") && (left.kind == Expr::Kind::Null || right.kind == Expr::Kind::Null)) {
        const Expr& other = left.kind == Expr::Kind::Null ? right : left;
        return Value{u'(' + expr(other, scope).sql + (op == u"=" ? QStringLiteral(" IS NULL)") : QStringLiteral(" IS NOT NULL)")),
                     ValueType::Condition};
    }
    // A period picked by its formatted date is the range of its day numbers: a date field holds day
    // numbers, so the range selects the same rows without formatting each row's date.
    if (op == u"=")
        if (const std::optional<FormattedPeriod> period = formattedPeriod(left, right)) {
            const Value date = expr(*period->date, scope);
            if (date.isColumn && date.type == ValueType::Date)
                return Value{QStringLiteral("(%1 >= %2 AND %1 < %3)")
                                 .arg(date.sql, QString::number(period->first, 'g', 17), QString::number(period->end, 'g', 17)),
                             ValueType::Condition};
        }
    Value a = jetValue(expr(left, scope));
    Value b = jetValue(expr(right, scope));
    // A date compared with a text literal compares with that date (day first, as Jet reads it here).
    auto literalAsDate = [](const Expr& literal, Value& v) {
        const std::optional<double> day = parseDateText(literal.text);
        if (!day)
            throw SqlError{3464, QStringLiteral("Data type mismatch in criteria expression.")};
        v = Value{QString::number(*day, 'g', 17), ValueType::Date};
    };
    if (a.type == ValueType::Date && right.kind == Expr::Kind::String)
        literalAsDate(right, b);
    else if (b.type == ValueType::Date && left.kind == Expr::Kind::String)
        literalAsDate(left, a);
    QString lhs = a.sql;
    // Text compares in the Finnish order without regard to case; a column brings its collation,
    // other text expressions get it here.
    if (!a.isColumn && !b.isColumn && (a.type == ValueType::Text || b.type == ValueType::Text))
        lhs += QStringLiteral(" COLLATE FI");
    return Value{u'(' + lhs + u' ' + op + u' ' + b.sql + u')', ValueType::Condition};
}

// + - * of numbers. Money stays exact: Currency with Currency or a whole number gives Currency,
// and so does Currency plus or minus any number; rounded to its 4 decimals (so 1.15 * 100 is
// 115, not 114.99999999999999, and 0.1 + 0.2 is 0.3).
namespace {

QString inUnits(const QString& sql)
{
    return QStringLiteral("CAST(round((%1) * 10000) AS INTEGER)").arg(sql);
}

}  // namespace

const QString* SqlEmitter::openSumOf(const Value& v, bool inUnits)
{
    if (v.openSum.isEmpty() || v.openSumInUnits != inUnits || v.sql != v.sumSql)
        return nullptr;
    return &v.openSum;
}

SqlEmitter::Value SqlEmitter::arithmetic(const QString& op, const Value& a, const Value& b)
{
    const auto exact = [](const Value& v) { return v.currency || v.integral; };
    const bool money = (a.currency || b.currency)
                       && ((exact(a) && exact(b))
                           || (op != u"*" && a.type == ValueType::Number && b.type == ValueType::Number));
    ValueType type = ValueType::Number;
    if ((op == u"+" && (a.type == ValueType::Date || b.type == ValueType::Date))
        || (op == u"-" && a.type == ValueType::Date && b.type != ValueType::Date))
        type = ValueType::Date;
    const bool sum = op == u"+" || op == u"-";
    // A chain of sums is written flat, "(a + b - c …)", so that SQLite's parser takes hundreds of
    // terms. Exact money of three terms or more adds in whole 1/10000 units, which is exact at any
    // length and gives the amount that rounding every step to four decimals gives.
    const bool units = sum && money && exact(a) && exact(b);
    QString sql;
    QString openSum;
    if (units) {
        const QString* terms = openSumOf(a, true);
        openSum = (terms ? *terms : u'(' + inUnits(a.sql)) + u' ' + op + u' ' + inUnits(b.sql);
        sql = terms ? openSum + QStringLiteral(") / 10000.0")
                    : QStringLiteral("round((%1 %2 %3), 4)").arg(a.sql, op, b.sql);
    } else if (sum && !money) {
        const QString* terms = openSumOf(a, false);
        openSum = (terms ? *terms : u'(' + a.sql) + u' ' + op + u' ' + b.sql;
        sql = openSum + u')';
    } else {
        sql = u'(' + a.sql + u' ' + op + u' ' + b.sql + u')';
        if (money)
            sql = QStringLiteral("round(%1, 4)").arg(sql);
    }
    Value v{sql, type};
    v.currency = money;
    v.integral = a.integral && b.integral;
    v.openSum = openSum;
    v.openSumInUnits = units;
    if (!openSum.isEmpty())
        v.sumSql = sql;
    return v;
}

SqlEmitter::Value SqlEmitter::binary(const Expr& e, Scope& scope)
{
    if (isComparison(e.op))
        return comparison(e.op, *e.args[0], *e.args[1], scope);
    // A chain "a Or b Or c …" or "a + b - c …" nests to the left: its links are taken in a loop, so
    // a long chain recurses no deeper than its deepest term.
    std::vector<const Expr*> chain{&e};
    for (const Expr* left = e.args[0].get(); left->kind == Expr::Kind::Binary && !isComparison(left->op);
         left = left->args[0].get())
        chain.push_back(left);
    const bool logical = (e.op == u"AND" || e.op == u"OR")
                         && std::all_of(chain.begin(), chain.end(), [&](const Expr* link) { return link->op == e.op; });
    if (logical)
        return logicalChain(e.op, chain, scope);
    if (chain.size() >= MaxChainTerms)
        throw tooComplex();
    Value v = expr(*chain.back()->args[0], scope);
    for (auto link = chain.rbegin(); link != chain.rend(); ++link)
        v = operation((*link)->op, v, expr(*(*link)->args[1], scope));
    return v;
}

// A chain of one And or Or, its links innermost last: the terms are joined pairwise into a balanced
// tree (the same truth, Null included), which SQLite's parser takes at any length a user writes.
SqlEmitter::Value SqlEmitter::logicalChain(const QString& op, const std::vector<const Expr*>& chain, Scope& scope)
{
    QStringList terms{expr(*chain.back()->args[0], scope).sql};
    for (auto link = chain.rbegin(); link != chain.rend(); ++link)
        terms.append(expr(*(*link)->args[1], scope).sql);
    while (terms.size() > 1) {
        QStringList joined;
        for (qsizetype i = 0; i + 1 < terms.size(); i += 2)
            joined.append(u'(' + terms[i] + u' ' + op + u' ' + terms[i + 1] + u')');
        if (terms.size() % 2)
            joined.append(terms.last());
        terms = joined;
    }
    return Value{terms.first(), ValueType::Condition};
}

SqlEmitter::Value SqlEmitter::operation(const QString& op, const Value& left, const Value& right)
{
    if (op == u"AND" || op == u"OR")
        return Value{u'(' + left.sql + u' ' + op + u' ' + right.sql + u')', ValueType::Condition};
    const Value a = jetValue(left);
    const Value b = jetValue(right);
    if (op == u"&") {
        // Jet's & joins texts and reads Null as an empty text; only Null & Null is Null.
        auto text = [](const Value& v) {
            if (v.type == ValueType::Date)
                return QStringLiteral("jet_datetext(%1)").arg(v.sql);
            if (v.type == ValueType::Text)
                return v.sql;
            return QStringLiteral("jet_text(%1)").arg(v.sql);
        };
        const QString left = text(a);
        const QString right = text(b);
        Value joined{QString(), ValueType::Text};
        joined.neverNull = a.neverNull || b.neverNull;
        if (b.neverNull)
            joined.sql = QStringLiteral("(ifnull(%1, '') || %2)").arg(left, right);
        else if (a.neverNull)
            joined.sql = QStringLiteral("(%1 || ifnull(%2, ''))").arg(left, right);
        else  // the left text with the right one, or the right one alone (Null when both are)
            joined.sql = QStringLiteral("coalesce(%1 || ifnull(%2, ''), %2)").arg(left, right);
        return joined;
    }
    if (op == u"+" && a.type == ValueType::Text && b.type == ValueType::Text)
        return Value{u'(' + a.sql + QStringLiteral(" || ") + b.sql + u')', ValueType::Text};
    if (op == u"+" && !(isNumeric(a.type) && isNumeric(b.type)))
        return Value{QStringLiteral("jet_plus(%1, %2)").arg(a.sql, b.sql), ValueType::Unknown};
    if (op == u"+" || op == u"-" || op == u"*")
        return arithmetic(op, a, b);
    if (op == u"/")
        return Value{QStringLiteral("jet_div(%1, %2)").arg(a.sql, b.sql), ValueType::Number};
    if (op == u"\\")
        return Value{QStringLiteral("jet_idiv(%1, %2)").arg(a.sql, b.sql), ValueType::Number};
    if (op == u"MOD")
        return Value{QStringLiteral("jet_mod(%1, %2)").arg(a.sql, b.sql), ValueType::Number};
    return Value{QStringLiteral("jet_power(%1, %2)").arg(a.sql, b.sql), ValueType::Number};
}

SqlEmitter::Value SqlEmitter::expr(const Expr& e, Scope& scope)
{
    switch (e.kind) {
    case Expr::Kind::Null: return Value{QStringLiteral("NULL")};
    case Expr::Kind::Number: {
        Value number{e.text, ValueType::Number};
        number.integral = !e.text.contains(u'.') && !e.text.contains(u'e', Qt::CaseInsensitive);
        return number;
    }
    case Expr::Kind::String: {
        Value literal{stringLiteral(e.text), ValueType::Text};
        literal.neverNull = true;
        literal.maxLength = static_cast<int>(e.text.size());
        return literal;
    }
    case Expr::Kind::DateValue: return Value{QString::number(e.number, 'g', 17), ValueType::Date};
    case Expr::Kind::Boolean: return Value{QString::number(static_cast<int>(e.number)), ValueType::Boolean};
    case Expr::Kind::Parameter: return Value{QStringLiteral("?")};
    case Expr::Kind::Column: return column(e, scope);
    case Expr::Kind::Star:
        if (e.qualifier.isEmpty())
            return Value{QStringLiteral("*")};
        if (const Scope::Source* source = scope.findSource(e.qualifier))
            return Value{quote(source->sqlName) + QStringLiteral(".*")};
        throw unknownName();
    case Expr::Kind::Unary: {
        if (e.op == u"NOT")
            return Value{QStringLiteral("(NOT ") + expr(*e.args[0], scope).sql + u')', ValueType::Condition};
        Value v = jetValue(expr(*e.args[0], scope));
        v.sql = u'(' + e.op + v.sql + u')';
        v.isColumn = false;
        if (v.type == ValueType::Unknown)
            v.type = ValueType::Number;
        return v;
    }
    case Expr::Kind::Binary: return binary(e, scope);
    case Expr::Kind::Like: {
        const QString sql = QStringLiteral("jet_like(%1, %2)").arg(expr(*e.args[0], scope).sql, expr(*e.args[1], scope).sql);
        return Value{e.negated ? QStringLiteral("(NOT ") + sql + u')' : sql, ValueType::Condition};
    }
    case Expr::Kind::Between:
        return Value{QStringLiteral("(%1%2 BETWEEN %3 AND %4)")
                         .arg(comparedOperand(expr(*e.args[0], scope)), e.negated ? QStringLiteral(" NOT") : QString(),
                              jetValue(expr(*e.args[1], scope)).sql, jetValue(expr(*e.args[2], scope)).sql),
                     ValueType::Condition};
    case Expr::Kind::IsNull:
        return Value{u'(' + expr(*e.args[0], scope).sql + (e.negated ? QStringLiteral(" IS NOT NULL)") : QStringLiteral(" IS NULL)")),
                     ValueType::Condition};
    case Expr::Kind::InList: {
        QStringList list;
        for (size_t i = 1; i < e.args.size(); ++i)
            list.append(jetValue(expr(*e.args[i], scope)).sql);
        return Value{QStringLiteral("(%1%2 IN (%3))")
                         .arg(comparedOperand(expr(*e.args[0], scope)), e.negated ? QStringLiteral(" NOT") : QString(),
                              list.join(QStringLiteral(", "))),
                     ValueType::Condition};
    }
    case Expr::Kind::InSelect:
        return Value{QStringLiteral("(%1%2 IN (%3))")
                         .arg(expr(*e.args[0], scope).sql, e.negated ? QStringLiteral(" NOT") : QString(),
                              compound(*e.select, &scope, Place::Inner).sql),
                     ValueType::Condition};
    case Expr::Kind::Exists:
        return Value{QStringLiteral("EXISTS (%1)").arg(compound(*e.select, &scope, Place::Exists).sql), ValueType::Condition};
    case Expr::Kind::Subquery: return subquery(*e.select, scope);
    case Expr::Kind::Quantified: {
        // x op ANY (…): some row compares true; x op ALL (…): no row compares otherwise (Null too).
        const QString left = comparedOperand(expr(*e.args[0], scope));
        const EmittedSelect inner = compound(*e.select, &scope, Place::Inner);
        if (inner.columns.size() != 1)
            throw severalFields();
        const QString test = QStringLiteral("(%1 %2 \"q\".%3)").arg(left, e.op, quote(inner.columns.first().name));
        if (e.text == u"ANY")
            return Value{QStringLiteral("EXISTS (SELECT 1 FROM (%1) AS \"q\" WHERE %2)").arg(inner.sql, test),
                         ValueType::Condition};
        return Value{QStringLiteral("(NOT EXISTS (SELECT 1 FROM (%1) AS \"q\" WHERE %2 IS NOT 1))").arg(inner.sql, test),
                     ValueType::Condition};
    }
    case Expr::Kind::Call: return call(e, scope);
    case Expr::Kind::Paren: {
        Value v = expr(*e.args[0], scope);
        v.sql = u'(' + v.sql + u')';
        v.isColumn = false;
        return v;
    }
    }
    return Value{};
}

}  // namespace zelvo::jet::sql
