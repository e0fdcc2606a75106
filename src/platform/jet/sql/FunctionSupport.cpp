/*
 * Converts SQLite arguments to texts, numbers and day numbers, and results back to SQLite values,
 * reporting failures as Jet errors on the call's context. A helper that returns nullopt or false
 * has already raised its error, so the caller returns without setting another result. Text results
 * pass the length limit of textFits before they are handed over, and number results must be
 * finite. registerScalars adds a table of functions to a connection.
 */
#include "platform/jet/sql/FunctionSupport.h"

#include "platform/jet/sql/JetDates.h"
#include "platform/jet/sql/JetError.h"
#include "platform/jet/sql/JetText.h"

#include "platform/numeric/CheckedConversion.h"

#include <cmath>

namespace zelvo::jet::sql {

bool isNull(sqlite3_value* v)
{
    return sqlite3_value_type(v) == SQLITE_NULL;
}

QString textOf(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return QString();
    case SQLITE_INTEGER: return QString::number(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return numberText(sqlite3_value_double(v));
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
    }
}

std::optional<double> numberOf(sqlite3_context* context, sqlite3_value* v)
{
    std::optional<double> number;
    switch (sqlite3_value_type(v)) {
    // A 64-bit integer is finite as a double, so it skips the test below.
    case SQLITE_INTEGER: return static_cast<double>(sqlite3_value_int64(v));
    case SQLITE_FLOAT: number = sqlite3_value_double(v); break;
    default:
        number = parseNumber(textOf(v));
        if (!number) {
            raiseJetError(context, ErrTypeMismatch);
            return std::nullopt;
        }
    }
    if (!std::isfinite(*number)) {
        raiseJetError(context, ErrOverflow);
        return std::nullopt;
    }
    return number;
}

std::optional<double> dayNumberOf(sqlite3_context* context, sqlite3_value* v)
{
    const int type = sqlite3_value_type(v);
    std::optional<double> day;
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        day = sqlite3_value_double(v);
    } else {
        const QString text = textOf(v);
        // A text is tried as a date first and as a plain number only after that, so a text both
        // could read counts as a date.
        day = parseDateText(text);
        if (!day)
            day = parseNumber(text);
        if (!day) {
            raiseJetError(context, ErrTypeMismatch);
            return std::nullopt;
        }
    }
    if (!isDayNumber(*day)) {
        raiseJetError(context, ErrOverflow);
        return std::nullopt;
    }
    return day;
}

bool isFiniteArgument(sqlite3_context* context, sqlite3_value* v)
{
    if (sqlite3_value_type(v) == SQLITE_FLOAT && !std::isfinite(sqlite3_value_double(v))) {
        raiseJetError(context, ErrOverflow);
        return false;
    }
    return true;
}

std::optional<int> choiceOf(sqlite3_context* context, int argc, sqlite3_value** args, int index, int low, int high,
                            int absent)
{
    // The index is compared first, so args is not read past its end.
    if (index >= argc || isNull(args[index]))
        return absent;
    const std::optional<double> number = numberOf(context, args[index]);
    if (!number)
        return std::nullopt;
    // The fraction is cut before the range test: with a high of 7, 7.9 is accepted as 7.
    const std::optional<int> choice = truncatedTo<int>(*number);
    if (!choice || *choice < low || *choice > high) {
        raiseJetError(context, ErrInvalidArgument);
        return std::nullopt;
    }
    return choice;
}

bool textFits(sqlite3_context* context, qint64 length)
{
    // A UTF-16 unit takes at most three bytes of UTF-8 (a surrogate pair four bytes for two units).
    const qint64 limit = sqlite3_limit(sqlite3_context_db_handle(context), SQLITE_LIMIT_LENGTH, -1) / 3;
    // Asking with -1 leaves the limit unchanged; SQLite's default of 1,000,000,000 bytes allows
    // 333,333,333 units.
    if (length <= limit)
        return true;
    raiseJetError(context, ErrOutOfStringSpace);
    return false;
}

void resultText(sqlite3_context* context, const QString& text)
{
    if (!textFits(context, text.size()))
        return;
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which are freed on return. The limit tested
    // above keeps the size within int.
    sqlite3_result_text(context, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

void resultNumber(sqlite3_context* context, double value)
{
    if (!std::isfinite(value))
        return raiseJetError(context, ErrOverflow);
    // 9.0e15 lies just below 2^53, up to which a double holds every whole number exactly: 3.0
    // becomes the INTEGER 3, while 2.5 and 1e16 stay REAL.
    if (const std::optional<sqlite3_int64> whole = truncatedTo<sqlite3_int64>(value);
        whole && value == std::trunc(value) && std::fabs(value) < 9.0e15)
        sqlite3_result_int64(context, *whole);
    else
        sqlite3_result_double(context, value);
}

void resultReal(sqlite3_context* context, double value)
{
    if (!std::isfinite(value))
        return raiseJetError(context, ErrOverflow);
    sqlite3_result_double(context, value);
}

int registerScalars(sqlite3* db, const ScalarFunction* functions, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        // SQLITE_DETERMINISTIC lets SQLite reuse a result for equal arguments, so functions that
        // read the clock must go without it.
        const int flags = SQLITE_UTF8 | (functions[i].deterministic ? SQLITE_DETERMINISTIC : 0);
        const int rc = sqlite3_create_function_v2(db, functions[i].name, functions[i].argc, flags, nullptr,
                                                  functions[i].call, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

}  // namespace zelvo::jet::sql
