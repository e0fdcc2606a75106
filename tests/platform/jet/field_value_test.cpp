#include "platform/jet/FieldValue.h"
#include "platform/jet/JetError.h"

#include <gtest/gtest.h>

namespace zelvo::jet {
namespace {

TEST(FieldValue, DayNumbersAsTheEngineCountsThem)
{
    struct Case { double day; const char* text; };
    const Case cases[] = {
        {0.0, "1899-12-30T00:00:00"}, {1.5, "1899-12-31T12:00:00"}, {40544.75, "2011-01-01T18:00:00"},
        {-1.25, "1899-12-29T06:00:00"}, {2958465.0, "9999-12-31T00:00:00"},
    };
    for (const Case& c : cases) {
        const QDateTime dt = dateTimeOfDayNumber(c.day);
        EXPECT_EQ(dt.toString(Qt::ISODate).left(19).toStdString(), c.text) << c.day;
        EXPECT_DOUBLE_EQ(dayNumberOf(dt), c.day);
    }
}

TEST(FieldValue, WritesAreCheckedAsTheEngineChecksThem)
{
    FieldDef text6{"Koodi", DataType::Text, 6};
    FieldDef code{"Koodi", DataType::Text, 4};
    code.allowZeroLength = false;
    struct Case { FieldDef field; QVariant value; int error; QVariant stored; };
    const Case cases[] = {
        {text6, "123456", NoError, "123456"},
        {text6, "1234567", FieldTooSmall, {}},
        {code, "", ZeroLengthNotAllowed, {}},
        {text6, "", NoError, ""},
        {{"N", DataType::Long}, "12,50", ConversionError, {}},
        {{"N", DataType::Long}, " 12 ", NoError, qint64(12)},
        {{"N", DataType::Long}, 2.5, NoError, qint64(2)},  // halves to even
        {{"N", DataType::Integer}, 40000, NumericOverflow, {}},
        {{"N", DataType::Byte}, -1, NumericOverflow, {}},
        {{"N", DataType::Long}, "abc", ConversionError, {}},
        {{"B", DataType::Boolean}, true, NoError, qint64(-1)},
        {{"B", DataType::Boolean}, "False", NoError, qint64(0)},
        {{"B", DataType::Boolean}, 5, NoError, qint64(-1)},
        {{"C", DataType::Currency}, "250.75", NoError, 250.75},
        {{"C", DataType::Currency}, 1.00005, NoError, 1.0001},
        {{"D", DataType::Date}, "31.12.2010", NoError, 40543.0},
        {{"D", DataType::Date}, "1.2.11 12:00", NoError, 40575.5},
        {{"D", DataType::Date}, "abc", ConversionError, {}},
        {{"D", DataType::Date}, 0, NoError, 0.0},
    };
    for (const Case& c : cases) {
        clearError();
        const auto stored = toStorage(c.field, c.value);
        EXPECT_EQ(lastError().number, c.error) << c.value.toString().toStdString();
        EXPECT_EQ(stored.has_value(), c.error == NoError);
        if (stored) {
            EXPECT_EQ(*stored, c.stored) << c.value.toString().toStdString() << " -> " << stored->toString().toStdString();
        }
    }
}

TEST(FieldValue, StoredValuesComeBackTyped)
{
    EXPECT_EQ(fromStorage(DataType::Currency, 250.75).value<Currency>().toText(), "250.75");
    EXPECT_EQ(fromStorage(DataType::Currency, 0.1 + 0.2).value<Currency>().toText(), "0.3");
    EXPECT_EQ(fromStorage(DataType::Boolean, qint64(-1)).toBool(), true);
    EXPECT_EQ(fromStorage(DataType::Long, qint64(7)).typeId(), QMetaType::Int);
    EXPECT_EQ(fromStorage(DataType::Date, 40543.0).toDateTime().date(), QDate(2010, 12, 31));
    EXPECT_FALSE(fromStorage(DataType::Text, QVariant()).isValid());
}

}  // namespace
}  // namespace zelvo::jet
