#pragma once
// The tables that the expressions of one statement see, and the name rules they are found by.

#include "platform/jet/sql/SqlEmitter.h"

namespace zelvo::jet::sql {

inline constexpr int TypeBoolean = 1, TypeLong = 4, TypeCurrency = 5, TypeDouble = 7, TypeDate = 8,
                     TypeBinary = 9, TypeText = 10, TypeLongBinary = 11, TypeMemo = 12;

// Names match without regard to case, Finnish and other letters too.
inline QString fold(const QString& name) { return name.toCaseFolded(); }
// The same rule without making folded copies, for the lookups of every column.
inline bool namesMatch(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

inline ValueType typeOfField(int jetType)
{
    switch (jetType) {
    case TypeText:
    case TypeMemo: return ValueType::Text;
    case TypeDate: return ValueType::Date;
    case TypeBoolean: return ValueType::Boolean;
    case TypeBinary:
    case TypeLongBinary:
    case 0: return ValueType::Unknown;
    default: return ValueType::Number;
    }
}

// The tables of one SELECT (or UPDATE/DELETE) as its expressions see them.
struct Scope {
    struct Source {
        QString visible;  // the alias, or the table's name
        QString sqlName;  // how the translation names it
        QList<FieldInfo> fields;
        QList<ValueType> types;
        const TableRef* ref = nullptr;  // the FROM entry it comes from
        QString derivedSql;             // a derived table: its SELECT
    };
    const Scope* outer = nullptr;
    QList<Source> sources;
    const Select* select = nullptr;  // its select list holds aliases the expressions may use
    bool inSelectList = false;       // Jet reads those aliases only within the select list
    std::vector<int> aliasState;     // 0 not seen, 1 being emitted (a circular alias), 2 done
    QString aggregateFilter;         // crosstab columns: a FILTER clause on every aggregate
    QStringList selectedSources;     // the visible names of the tables the select list reads

    const Source* sourceOf(const TableRef& ref) const
    {
        for (const Source& s : sources)
            if (s.ref == &ref)
                return &s;
        return nullptr;
    }

    const Source* findSource(const QString& name) const
    {
        const QString key = fold(name);
        for (const Source& s : sources)
            if (fold(s.visible) == key)
                return &s;
        return nullptr;
    }
};


}  // namespace zelvo::jet::sql
