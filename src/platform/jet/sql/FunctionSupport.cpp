#include "platform/jet/sql/FunctionSupport.h"

#include "platform/jet/sql/JetDates.h"
#include "platform/jet/sql/JetError.h"
#include "platform/jet/sql/JetText.h"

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
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return static_cast<double>(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return sqlite3_value_double(v);
    default: break;
    }
    if (const std::optional<double> number = parseNumber(textOf(v)))
        return number;
    raiseJetError(context, ErrTypeMismatch);
    return std::nullopt;
}

std::optional<double> dayNumberOf(sqlite3_context* context, sqlite3_value* v)
{
    const int type = sqlite3_value_type(v);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        return sqlite3_value_double(v);
    const QString text = textOf(v);
    if (const std::optional<double> day = parseDateText(text))
        return day;
    if (const std::optional<double> number = parseNumber(text))
        return number;
    raiseJetError(context, ErrTypeMismatch);
    return std::nullopt;
}

void resultText(sqlite3_context* context, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_result_text(context, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

void resultNumber(sqlite3_context* context, double value)
{
    if (value == std::trunc(value) && std::fabs(value) < 9.0e15)
        sqlite3_result_int64(context, static_cast<sqlite3_int64>(value));
    else
        sqlite3_result_double(context, value);
}

int registerScalars(sqlite3* db, const ScalarFunction* functions, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const int flags = SQLITE_UTF8 | (functions[i].deterministic ? SQLITE_DETERMINISTIC : 0);
        const int rc = sqlite3_create_function_v2(db, functions[i].name, functions[i].argc, flags, nullptr,
                                                  functions[i].call, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

}  // namespace zelvo::jet::sql
