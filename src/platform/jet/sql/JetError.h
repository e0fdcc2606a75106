#pragma once
// How registered functions raise Jet errors through SQLite: the message carries the number.

#include "platform/jet/sql/JetSql.h"

struct sqlite3_context;

namespace zelvo::jet::sql {

// Jet's run-time errors that the function set raises.
inline constexpr int ErrDivisionByZero = 11;
inline constexpr int ErrOverflow = 6;
inline constexpr int ErrInvalidArgument = 5;
inline constexpr int ErrTypeMismatch = 13;
inline constexpr int ErrOutOfStringSpace = 14;
inline constexpr int ErrInvalidUseOfNull = 94;
inline constexpr int ErrSubqueryRows = 3354;

// Fails the current function call with a Jet error.
void raiseJetError(sqlite3_context* context, int number, const QString& text);
void raiseJetError(sqlite3_context* context, int number);

// Jet's own text of an error number raised here.
QString jetErrorText(int number);

}  // namespace zelvo::jet::sql
