#pragma once
// The Jet functions that SQL may call, with their registered (or built-in) SQLite names.

#include <QString>

namespace zelvo::jet::sql {

enum class ValueType;

struct JetFunction {
    const char* jetName;     // upper case, without a "$" suffix
    const char* sqliteName;  // what the translation calls
    int minArgs;
    int maxArgs;
    ValueType result;        // Unknown: the type of the arguments (IIf, Nz, Min, Max …)
    bool aggregate;
};

// The function of a Jet name (any case, "Chr$" as "Chr"); nullptr when Jet has none.
const JetFunction* findFunction(const QString& name);

}  // namespace zelvo::jet::sql
