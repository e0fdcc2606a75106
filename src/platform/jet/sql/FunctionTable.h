#pragma once
// The Jet functions that SQL may call, with their registered (or built-in) SQLite names.

#include <QString>

namespace zelvo::jet::sql {

enum class ValueType;

// What kind of number a numeric function gives: a Double, a whole number (Long), money
// (Currency), or the kind of its argument (Int of a Currency is Currency, Max of a Long is Long).
enum class NumberKind : char { Double, Whole, Money, OfArgument };

struct JetFunction {
    const char* jetName;     // upper case, without a "$" suffix
    const char* sqliteName;  // what the translation calls
    int minArgs;
    int maxArgs;
    ValueType result;        // Unknown: the type of the arguments (IIf, Nz, Min, Max …)
    bool aggregate;
    NumberKind number = NumberKind::Double;
};

// The function of a Jet name (any case, "Chr$" as "Chr"); nullptr when Jet has none.
const JetFunction* findFunction(const QString& name);

}  // namespace zelvo::jet::sql
