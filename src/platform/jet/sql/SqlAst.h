#pragma once
// The parsed form of a Jet SQL statement.

#include <QList>
#include <QString>
#include <memory>
#include <vector>

namespace zelvo::jet::sql {

struct Select;

struct Expr {
    enum class Kind {
        Null,       // the Null literal
        Number,     // text: the literal as written
        String,     // text: the value
        DateValue,  // number: a #date# literal as a day number
        Boolean,    // number: -1 or 0
        Parameter,  // "?"
        Column,     // qualifier (may be empty) and text: the name
        Star,       // qualifier (may be empty): "*" or "T.*"
        Unary,      // op: "-", "+", "NOT"; args[0]
        Binary,     // op: "OR", "AND", "=", "<>", "<", ">", "<=", ">=", "&", "+", "-", "*", "/", "\\", "MOD", "^"
        Like,       // args[0] Like args[1]; negated
        Between,    // args[0] Between args[1] And args[2]; negated
        IsNull,     // args[0] Is [Not] Null; negated
        InList,     // args[0] In (args[1..]); negated
        InSelect,   // args[0] In (select); negated
        Exists,     // Exists (select)
        Subquery,   // (select) as a value
        Quantified, // args[0] op ANY/ALL (select); text "ANY" or "ALL"
        Call,       // text: the function name; args; star for Count(*); distinct for Count(Distinct x)
        Paren,      // (args[0])
    };

    Kind kind = Kind::Null;
    QString text;
    QString qualifier;
    QString op;
    double number = 0;
    bool negated = false;
    bool star = false;
    bool distinct = false;
    int position = 0;
    std::vector<std::unique_ptr<Expr>> args;
    std::shared_ptr<Select> select;
};

using ExprPtr = std::unique_ptr<Expr>;

struct SelectItem {
    ExprPtr expr;
    QString alias;  // empty without AS
};

struct TableRef {
    enum class Kind { Table, Derived, Join };
    Kind kind = Kind::Table;
    QString name;   // Table: the name as written
    QString alias;  // Table/Derived: empty without one
    std::shared_ptr<Select> select;         // Derived
    QString joinType;                       // Join: "INNER", "LEFT", "RIGHT"
    std::unique_ptr<TableRef> left, right;  // Join
    ExprPtr on;                             // Join
};

struct OrderItem {
    ExprPtr expr;
    bool descending = false;
};

struct Select {
    bool distinct = false;     // DISTINCT
    bool distinctRow = false;  // DISTINCTROW: each row of the selected tables once
    long long top = -1;     // TOP n
    std::vector<SelectItem> items;
    QString into;  // SELECT … INTO
    std::vector<std::unique_ptr<TableRef>> from;
    ExprPtr where;
    std::vector<ExprPtr> groupBy;
    ExprPtr having;
    std::vector<OrderItem> orderBy;
    // A union member's own ORDER BY: it orders nothing, but picks the member's TOP n rows.
    std::vector<OrderItem> topOrder;
    // Further members of a UNION; their own ORDER BY is dropped, the last one's orders the whole.
    struct Member {
        bool all = false;
        std::shared_ptr<Select> select;
    };
    std::vector<Member> unions;
};

struct SetItem {
    ExprPtr target;  // a Column
    ExprPtr value;
};

// TRANSFORM <aggregate expression> <select with GROUP BY> PIVOT <expression> [IN (values)]
struct Crosstab {
    ExprPtr value;
    std::shared_ptr<Select> select;
    ExprPtr pivot;
    std::vector<ExprPtr> headings;
};

struct ColumnDefinition {
    QString name;
    QString typeName;
    int size = 0;
};

struct IndexDefinition {
    QString name;
    QString table;
    QList<std::pair<QString, bool>> fields;  // name, descending
    bool unique = false;
    bool primary = false;
};

struct ParsedStatement {
    enum class Kind {
        Select, Crosstab, Insert, Update, Delete, CreateTable, DropTable, CreateIndex, DropIndex,
        AddColumn, DropColumn,
    };
    Kind kind = Kind::Select;
    std::shared_ptr<Select> select;  // Select; Insert … SELECT
    Crosstab crosstab;
    // Insert/Update/Delete/DDL: the target table as written.
    QString table;
    QString tableAlias;
    std::vector<std::unique_ptr<TableRef>> from;  // Update with joins, Delete with joins
    QStringList columns;                          // Insert column list
    std::vector<std::vector<ExprPtr>> values;     // Insert … VALUES
    std::vector<SetItem> sets;                    // Update
    ExprPtr where;                                // Update/Delete
    QList<ColumnDefinition> columnDefinitions;    // CreateTable, AddColumn
    IndexDefinition index;                        // CreateIndex, DropIndex
    QString column;                               // DropColumn
};

}  // namespace zelvo::jet::sql
