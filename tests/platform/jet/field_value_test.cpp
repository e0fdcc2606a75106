#include "platform/jet/FieldValue.h"
#include "platform/jet/JetError.h"

#include <gtest/gtest.h>

#include <cmath>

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

TEST(FieldValue, AmountsTheFieldCannotGiveBackAreRefused)
{
    const FieldDef summa{"Summa", DataType::Currency};
    // 922 337 203 685 477,58 is a Currency, but its stored double reads back beyond the range;
    // 706 307 931 619,7149 reads back a unit off. Both are refused as the engine refuses an overflow.
    const Currency refused[] = {
        Currency::fromUnits(9'223'372'036'854'775'800), Currency::fromUnits(INT64_MAX),
        Currency::fromUnits(-9'223'372'036'854'775'800), Currency::fromUnits(7'063'079'316'197'149),
    };
    for (const Currency value : refused) {
        clearError();
        EXPECT_FALSE(toStorage(summa, QVariant::fromValue(value)).has_value()) << value.toText().toStdString();
        EXPECT_EQ(lastError().number, NumericOverflow);
    }
    // What is kept reads back as written, up to the largest whole amounts and the very lowest.
    const Currency kept[] = {
        Currency::fromUnits(2'251'799'813'685'247), Currency::fromUnits(-2'251'799'813'685'247),
        Currency::fromUnits(INT64_MIN),
        Currency::fromInteger(900'000'000'000'000), Currency::fromText("0.0001").value(),
    };
    for (const Currency value : kept) {
        const auto stored = toStorage(summa, QVariant::fromValue(value));
        ASSERT_TRUE(stored.has_value()) << value.toText().toStdString();
        EXPECT_EQ(fromStorage(DataType::Currency, *stored).value<Currency>(), value);
    }
    // A stored number beyond the range (only outside arithmetic leaves one) reads as the end it
    // passed, never wrapped to the other sign.
    EXPECT_EQ(fromStorage(DataType::Currency, 1e300).value<Currency>(), Currency::fromUnits(INT64_MAX));
    EXPECT_EQ(fromStorage(DataType::Currency, -1e300).value<Currency>(), Currency::fromUnits(INT64_MIN));
    EXPECT_EQ(fromStorage(DataType::Currency, std::nan("")).value<Currency>(), Currency());
    // Half a unit rounds away from zero on both sides.
    EXPECT_EQ(fromStorage(DataType::Currency, 0.00005).value<Currency>(), Currency::fromUnits(1));
    EXPECT_EQ(fromStorage(DataType::Currency, -0.00005).value<Currency>(), Currency::fromUnits(-1));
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

// A value built straight in a variant's space must be the variant Qt's own constructor makes: the
// same type and value, not null, and a copy that outlives the original still holds it.
TEST(FieldValue, VariantsBuiltInPlaceAreTheVariantsQtMakes)
{
    const QString text = QStringLiteral("Myyntisaamiset ÄÖ");
    const QDateTime date = dateTimeOfDayNumber(40544.75);
    const Currency money = Currency::fromUnits(123'4567);
    const QVariant made[] = {variantHolding(true), variantHolding(-7), variantHolding(2.5f), variantHolding(0.1),
                             variantHolding(money), variantHolding(QString(text)), variantHolding(QDateTime(date))};
    const QVariant qts[] = {QVariant(true), QVariant(-7), QVariant(2.5f), QVariant(0.1),
                            QVariant::fromValue(money), QVariant(text), QVariant(date)};
    for (size_t i = 0; i < std::size(made); ++i) {
        EXPECT_EQ(made[i].metaType(), qts[i].metaType()) << i;
        EXPECT_FALSE(made[i].isNull()) << i;
        EXPECT_EQ(made[i], qts[i]) << i;
        QVariant copy;
        {
            QVariant source = made[i];
            copy = source;
        }
        EXPECT_EQ(copy, qts[i]) << i;
    }
    EXPECT_EQ(made[4].value<Currency>(), money);
    EXPECT_EQ(made[5].toString(), text);
}

}  // namespace
}  // namespace zelvo::jet
