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
// error 13 raised) when a text is not a number, or error 6 when it is NaN or infinite.
std::optional<double> numberOf(sqlite3_context* context, sqlite3_value* v);
// The argument as a day number: numbers as they are, texts read as dates; nullopt (error 13 raised)
// otherwise, or error 6 when the number is no date between 1.1.100 and 31.12.9999.
std::optional<double> dayNumberOf(sqlite3_context* context, sqlite3_value* v);
// False (error 6 raised) when the argument is an infinite number, which has no text.
bool isFiniteArgument(sqlite3_context* context, sqlite3_value* v);
// An optional whole-number choice (first day of the week, first week of the year): `absent` when
// the argument is missing or Null; nullopt (error 5 raised) when it is outside [low, high].
std::optional<int> choiceOf(sqlite3_context* context, int argc, sqlite3_value** args, int index, int low, int high,
                            int absent);

// The one limit of the texts that functions build: SQLite's string limit of the connection, each
// UTF-16 unit counted at its widest UTF-8 form. False (error 14 raised) when a text of `length`
// units would not fit; functions ask before they allocate.
bool textFits(sqlite3_context* context, qint64 length);

// A text result; error 14 when it is longer than the limit of textFits().
void resultText(sqlite3_context* context, const QString& text);
// A whole number comes out as an INTEGER, others as REAL; NaN and infinity raise error 6.
void resultNumber(sqlite3_context* context, double value);
// A REAL result; NaN and infinity raise error 6.
void resultReal(sqlite3_context* context, double value);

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
