#pragma once
// What the registered Jet functions share: reading arguments with Jet's conversions, giving
// results, raising Jet errors, and registering a family of functions.

#include <QString>
#include <optional>
#include <sqlite3.h>

namespace zelvo::jet::sql {

bool isNull(sqlite3_value* v);
// The argument's text: numbers in their CStr form.
QString textOf(sqlite3_value* v);
// The argument as a number: numeric values as they are, texts read as numbers; nullopt (with
// error 13 raised) when a text is not a number.
std::optional<double> numberOf(sqlite3_context* context, sqlite3_value* v);
// The argument as a day number: numbers as they are, texts read as dates; nullopt (error 13 raised)
// otherwise.
std::optional<double> dayNumberOf(sqlite3_context* context, sqlite3_value* v);

void resultText(sqlite3_context* context, const QString& text);
// A whole number comes out as an INTEGER, others as REAL.
void resultNumber(sqlite3_context* context, double value);

struct ScalarFunction {
    const char* name;
    int argc;  // -1: any number
    void (*call)(sqlite3_context*, int, sqlite3_value**);
    bool deterministic = true;  // false for the clock's functions
};
int registerScalars(sqlite3* db, const ScalarFunction* functions, size_t count);

int registerDateFunctions(sqlite3* db);
int registerTextFunctions(sqlite3* db);
int registerNumberFunctions(sqlite3* db);
int registerAggregates(sqlite3* db);
int registerWriteFunctions(sqlite3* db);
int registerTimePartFunctions(sqlite3* db);
int registerCharacterFunctions(sqlite3* db);

}  // namespace zelvo::jet::sql
