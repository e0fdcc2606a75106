#pragma once
// Field values between the program and storage.
//
// Values the program sees, by field type: Text/Memo QString; Boolean bool; Byte/Integer/Long int;
// Single float; Double double; Currency zelvo::Currency; Date QDateTime (the wall-clock date and
// time, time spec UTC, as the engine keeps no zone); Binary/LongBinary QByteArray; Null an invalid
// QVariant.
//
// Storage: Text/Memo TEXT; Boolean INTEGER -1/0; Byte/Integer/Long INTEGER; Single/Double REAL;
// Currency REAL with at most 4 decimals; Date REAL day numbers (day 0 = 30.12.1899, the time the
// fraction); binary BLOB.

#include "platform/jet/Currency.h"
#include "platform/jet/RowSink.h"
#include "platform/jet/Schema.h"

#include <QDateTime>
#include <QMetaType>
#include <QVariant>
#include <new>
#include <optional>
#include <type_traits>

Q_DECLARE_METATYPE(zelvo::Currency)

namespace zelvo::jet {

double dayNumberOf(const QDateTime& dateTime);
QDateTime dateTimeOfDayNumber(double dayNumber);

// A value turned into what the field stores, checked as the engine checks writes: 3421 for a value
// that does not convert, 3349 for a number out of the type's range, 3163 for a text longer than the
// field, 3315 for a zero-length text where the field refuses one. nullopt on failure (error recorded).
std::optional<QVariant> toStorage(const FieldDef& field, const QVariant& value);
// The same for comparing with stored values (a Seek key): no length or zero-length checks.
std::optional<QVariant> toComparable(DataType type, const QVariant& value);
// A stored value as the program sees it.
QVariant fromStorage(DataType type, const QVariant& stored);
// A value of no one type as its storage holds it: a whole number as a Long (a Double beyond
// its range), a real as a Double, a text, bytes.
QVariant fromStorageByValue(const QVariant& stored);

class SqliteStatement;
// A column of a stepped statement as the program sees it, handed to a sink by its type
// (StatementColumn.h reads it into a QVariant).
void putStatementValue(const SqliteStatement& statement, int column, DataType type, RowSink& sink);

// Makes an empty (invalid) variant hold the value `make()` returns, built right in the variant's own
// space: the variant QVariant(const T&) makes of a type small enough to be kept there (numbers,
// Currency, QString, QDateTime), without the copy of the value and the release of the original
// that the constructors of Qt 6.4 make (a text's shared data counted up and down again), nor the
// call out of line.
template <typename Make>
inline void holdMade(QVariant& empty, Make&& make)
{
    using Held = std::remove_cvref_t<decltype(make())>;
    static_assert(QVariant::Private::CanUseInternalSpace<Held>, "the variant would keep the value apart");
    Q_ASSERT(!empty.isValid());
    QVariant::Private& d = empty.data_ptr();
    new (&d.data.data) Held(make());
    d.is_shared = false;
    d.is_null = false;
    d.packedType = quintptr(QMetaType::fromType<Held>().iface()) >> 2;
}

// The same with a value at hand, moved in.
template <typename T>
inline void holdInPlace(QVariant& empty, T&& value)
{
    holdMade(empty, [&]() -> std::remove_cvref_t<T> { return std::forward<T>(value); });
}

// A new variant holding `value` in the same way.
template <typename T>
inline QVariant variantHolding(T&& value)
{
    QVariant v;
    holdInPlace(v, std::forward<T>(value));
    return v;
}

// A sink that takes each value as a QVariant, in the form above.
class VariantSink : public RowSink {
public:
    void putNull() final { take(QVariant()); }
    void putBool(bool value) final { take(variantHolding(value)); }
    void putInt(int value) final { take(variantHolding(value)); }
    void putSingle(float value) final { take(variantHolding(value)); }
    void putDouble(double value) final { take(variantHolding(value)); }
    void putMoney(Currency value) final { take(variantHolding(value)); }
    void putText(QString&& value) final { take(variantHolding(std::move(value))); }
    void putValue(QVariant&& value) final { take(std::move(value)); }

protected:
    virtual void take(QVariant&& value) = 0;
};

// A Currency from a stored 4-decimal double, without going through text.
Currency currencyOfStored(double stored);
// True when the amount reads back from its stored double as the same amount: every amount below
// 225 179 981 368,5248 does, larger ones only when the double holds them exactly. A field refuses
// the others with an overflow, and readers of outside files refuse them as too large.
bool currencyStoresExactly(Currency value);

}  // namespace zelvo::jet
