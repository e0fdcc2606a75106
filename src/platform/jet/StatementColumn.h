#pragma once
// The reading of a stepped statement's column into the form the program sees, shared by the
// recordsets' value() and the scans that hand values to a sink, and kept inline for the first:
// a walk reads every value through it.

#include "platform/jet/FieldValue.h"
#include "platform/jet/SqliteStatement.h"

#include <sqlite3.h>

#include <optional>

namespace zelvo::jet {

namespace stepped {

// A stored text as a QString. One in plain ASCII (codes, account numbers, the common case) is
// the same in Latin-1, whose widening costs a fraction of the general UTF-8 decoder.
inline QString textOfUtf8(const char* bytes, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i)
        if (static_cast<unsigned char>(bytes[i]) >= 0x80)
            return QString::fromUtf8(QByteArrayView(bytes, size));
    return size > 0 ? QString::fromLatin1(QByteArrayView(bytes, size)) : QString::fromUtf8(QByteArrayView(bytes, size));
}

// Builds the value a recordset hands out right in its place, an empty variant made beforehand,
// with no sink between.
struct InPlace {
    QVariant& value;
    void putNull() {}
    void putBool(bool v) { holdInPlace(value, v); }
    void putInt(int v) { holdInPlace(value, v); }
    void putSingle(float v) { holdInPlace(value, v); }
    void putDouble(double v) { holdInPlace(value, v); }
    void putMoney(Currency v) { holdInPlace(value, v); }
    void putValue(QVariant&& v) { value = std::move(v); }
};

// A stored text and a date built right in the variant handed out, or handed to a sink.
inline void putText(InPlace& sink, const char* bytes, qsizetype size)
{
    holdMade(sink.value, [&] { return textOfUtf8(bytes, size); });
}
inline void putText(RowSink& sink, const char* bytes, qsizetype size) { sink.putText(textOfUtf8(bytes, size)); }
inline void putDate(InPlace& sink, double dayNumber)
{
    holdMade(sink.value, [&] { return dateTimeOfDayNumber(dayNumber); });
}
inline void putDate(RowSink& sink, double dayNumber) { sink.putValue(variantHolding(dateTimeOfDayNumber(dayNumber))); }

// A stepped column handed to a sink (a RowSink or InPlace) by the field's type; built into its
// caller, whose frame then serves both.
template <typename Sink>
[[gnu::always_inline]] inline void putColumn(const SqliteStatement& statement, int column, DataType type, Sink& sink)
{
    sqlite3_value* v = sqlite3_column_value(statement.handle(), column);  // one lookup, then plain reads
    const int storage = sqlite3_value_type(v);
    if (storage == SQLITE_NULL)
        return sink.putNull();
    const bool numeric = storage == SQLITE_INTEGER || storage == SQLITE_FLOAT;
    switch (type) {
    case DataType::Text:
    case DataType::Memo:
        if (storage == SQLITE_TEXT) {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(v));  // before its length
            return putText(sink, bytes, sqlite3_value_bytes(v));
        }
        break;
    case DataType::Boolean:
        if (numeric)
            return sink.putBool(sqlite3_value_double(v) != 0);
        break;
    case DataType::Byte:
    case DataType::Integer:
    case DataType::Long:
        if (storage == SQLITE_INTEGER)
            return sink.putInt(int(sqlite3_value_int64(v)));
        break;
    case DataType::Single:
        if (numeric)
            return sink.putSingle(float(sqlite3_value_double(v)));
        break;
    case DataType::Double:
        if (numeric)
            return sink.putDouble(sqlite3_value_double(v));
        break;
    case DataType::Currency:
        if (numeric)
            return sink.putMoney(currencyOfStored(sqlite3_value_double(v)));
        break;
    case DataType::Date:
        if (numeric)
            return putDate(sink, sqlite3_value_double(v));
        break;
    default:
        break;
    }
    sink.putValue(fromStorage(type, statement.column(column)));
}

}  // namespace stepped

// A column of a stepped statement as the program sees it, read without an intermediate value and
// built in the form Recordset::value() hands out (never empty), so that it is not copied on the way.
[[gnu::always_inline]] inline std::optional<QVariant> fromStatement(const SqliteStatement& statement, int column, DataType type)
{
    // The empty variant is made before SQLite is called, while the optional is known to hold none:
    // made after the calls, it would cost a test of the optional and a slower clearing of the variant.
    std::optional<QVariant> value(std::in_place);
    stepped::InPlace sink{*value};
    stepped::putColumn(statement, column, type, sink);
    return value;
}

}  // namespace zelvo::jet
