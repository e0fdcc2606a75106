#pragma once
// Emits SQLite SQL from parsed Jet statements: names resolved against the catalogue (without regard
// to case) and quoted in their stored spelling, Jet operators and functions mapped to their SQLite
// or registered forms, Jet's reading of select lists and unions reproduced.

#include "platform/jet/sql/JetSql.h"
#include "platform/jet/sql/SqlAst.h"

namespace zelvo::jet::sql {

// Boolean is Jet's -1/0; Condition a truth value as SQLite gives it (1/0).
enum class ValueType { Unknown, Text, Number, Date, Boolean, Condition };

struct OutputColumn {
    QString name;
    ValueType type = ValueType::Unknown;
    // The Jet type code of the column's values by the engine's rules (a plain field's own type;
    // 0 when the expression has no one type, such as IIf of a text and a number).
    int jetType = 0;
    FieldInfo field;          // the source field when the column is a plain field (name empty otherwise)
    bool hasAlias = false;
};

struct EmittedSelect {
    QString sql;
    QList<OutputColumn> columns;
};

struct Scope;

class SqlEmitter {
public:
    explicit SqlEmitter(const NameResolver& names) : names_(names) {}

    EmittedSelect topSelect(const Select& select);
    // The same, each column made fit to be written into the target field of the same position.
    EmittedSelect topSelect(const Select& select, const QList<FieldInfo>& targets);
    QString insert(const ParsedStatement& statement);
    QString update(const ParsedStatement& statement);
    QString remove(const ParsedStatement& statement);
    EmittedSelect crosstab(const Crosstab& crosstab);

    // The stored spelling of a table, or SqlError 3078.
    QString storedTable(const QString& name, int missingError = 3078) const;
    // The stored field of a table, or SqlError with the given number.
    FieldInfo storedField(const QString& table, const QString& field, int missingError) const;

    static QString quote(const QString& identifier);

private:
    struct Value {
        Value(QString sql_ = QString(), ValueType type_ = ValueType::Unknown, bool isColumn_ = false,
              FieldInfo field_ = FieldInfo())
            : sql(std::move(sql_)), type(type_), isColumn(isColumn_), field(std::move(field_))
        {
        }
        QString sql;
        ValueType type;
        bool isColumn;
        FieldInfo field;  // the column's field when isColumn
        QString qualifier;  // the visible name of the column's table when isColumn
        bool neverNull = false;  // a literal or a & result
        bool currency = false;   // money: a Currency field, or exact arithmetic on one
        bool integral = false;   // a whole-number field or literal
        int maxLength = -1;      // a text literal's length, a text field's size; -1 unknown
        // A sum that a following + or - extends in place instead of nesting it: its terms written
        // as an open "(a + b - c", in money units when exact money; valid while sql is still the
        // sumSql it was written as.
        QString openSum;
        bool openSumInUnits = false;
        QString sumSql;
        int jetType() const;
    };
    // A truth value of SQLite (1/0) as Jet's -1/0; other values as they are.
    static Value jetValue(Value v);
    // The type of IIf, Nz, Switch and Choose: the widest of their branches (Null decides nothing).
    static Value widest(const QList<Value>& branches);
    // A value as it may be written into a field: Currency rounded to 4 decimals, Boolean -1/0,
    // a text checked against the field's size.
    static QString fitted(const FieldInfo& target, const Value& v);
    static QString comparedOperand(const Value& v);
    Value caseForm(const Expr& e, const QList<Value>& values);
    Value arithmetic(const QString& op, const Value& a, const Value& b);
    // The open terms of a sum that a + or - may extend: those of the value, when nothing has
    // wrapped it since it was written and they are in the same form.
    static const QString* openSumOf(const Value& v, bool inUnits);
    Value operation(const QString& op, const Value& a, const Value& b);
    struct Options {
        bool topLevel = false;
        std::vector<const Expr*> extraItems;  // hidden trailing columns of union members
        bool numberedColumns = false;         // alias every column "cN" (inside a wrapping SELECT)
        bool keepStar = false;                // EXISTS (SELECT * …): the columns do not matter
        QList<FieldInfo> targets;             // INSERT … SELECT: the fields the columns are written to
    };
    enum class Place { Top, Inner, Exists };

    EmittedSelect select(const Select& select, const Scope* outer, const Options& options);
    EmittedSelect compound(const Select& select, const Scope* outer, Place place,
                           const QList<FieldInfo>& targets = {});
    QString fromClause(const std::vector<std::unique_ptr<TableRef>>& from, Scope& scope);
    void collectSources(const TableRef& ref, Scope& scope);
    QString tableRef(const TableRef& ref, Scope& scope);
    void selectItems(const Select& select, Scope& scope, const Options& options, QStringList& items,
                     QList<OutputColumn>& columns);
    QString orderBy(const std::vector<OrderItem>& items, Scope& scope);

    Value expr(const Expr& e, Scope& scope);
    Value column(const Expr& e, Scope& scope);
    Value call(const Expr& e, Scope& scope);
    Value binary(const Expr& e, Scope& scope);
    Value logicalChain(const QString& op, const std::vector<const Expr*>& chain, Scope& scope);
    Value comparison(const QString& op, const Expr& left, const Expr& right, Scope& scope);
    Value subquery(const Select& select, Scope& scope);
    Value alias(int index, Scope& scope);

    const NameResolver& names_;
};

// True when an expression holds an aggregate call outside any subquery.
bool containsAggregate(const Expr& e);

}  // namespace zelvo::jet::sql
