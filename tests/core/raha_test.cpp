// Values read as exact money, the balance-ledger kinds, and the conversions of double amounts.

#include "core/raha.h"

#include <gtest/gtest.h>

#include <limits>

namespace zelvo {
namespace {

Currency R(const char* teksti)
{
    return *Currency::fromText(QString::fromLatin1(teksti));
}

TEST(Raha, ValuesReadAsExactMoney)
{
    const Currency suurin = Currency::fromUnits(std::numeric_limits<int64_t>::max());
    const Currency pienin = Currency::fromUnits(std::numeric_limits<int64_t>::min());
    struct Tapaus {
        QVariant arvo;
        Currency odotettu;
        const char* mikä;
    };
    const Tapaus tapaukset[] = {
        {QVariant::fromValue(R("-12.3456")), R("-12.3456"), "money as it is"},
        {QVariant::fromValue(suurin), suurin, "the largest amount"},
        {QVariant::fromValue(pienin), pienin, "the smallest amount"},
        {QVariant(), Currency(), "Null"},
        {QVariant(QMetaType::fromType<double>()), Currency(), "a Null number"},
        {QVariant(QString()), Currency(), "an empty text"},
        {QVariant(QStringLiteral(" -0,05 ")), R("-0.05"), "a text with a decimal comma"},
        {QVariant(QStringLiteral("250.75")), R("250.75"), "a text with a point"},
        {QVariant(QStringLiteral("12 €")), Currency(), "a text that is no amount"},
        {QVariant(1000000.0), R("1000000"), "a double whose short text has an exponent"},
        {QVariant(1.005), R("1.005"), "a double by its decimal form"},
        {QVariant(-2.00005), R("-2.0001"), "a negative half of the fourth decimal, away from zero"},
        {QVariant(1e300), Currency(), "a double beyond the range"},
        {QVariant(qlonglong(42)), R("42"), "a whole number"},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(RahaArvo(t.arvo), t.odotettu) << t.mikä;
    EXPECT_EQ(RahaArvo(std::optional<QVariant>()), Currency());
    EXPECT_EQ(RahaArvo(std::optional<QVariant>(QVariant::fromValue(R("7.5")))), R("7.5"));
}

// A typed amount is read as meant or refused: three digits behind a lone point or comma may be
// thousands, so they are never cut to a small decimal ("10.000" is no 10,00).
TEST(Raha, TypedAmountsAreReadAsMeantOrRefused)
{
    const struct {
        const char* teksti;
        const char* summa;  // nullptr: refused
    } tapaukset[] = {
        {"1234,56", "1234.56"},   {"1.234,56", "1234.56"}, {"1,234.56", "1234.56"}, {"1 234,5", "1234.5"},
        {"1.234.567", "1234567"}, {"10.000,00", "10000"},  {"1.234,500", "1234.5"}, {"1234,500", "1234.5"},
        {"0,500", "0.5"},         {",5", "0.5"},           {"2.5", "2.5"},          {"-12,00", "-12"},
        {"4321,5-", "-4321.5"},   {"", "0"},               {"10,0000", "10"},       {"10.000", nullptr},
        {"2.500", nullptr},       {"2,500", nullptr},      {"-10.000", nullptr},    {"1.234", nullptr},
        {"12,345", nullptr},      {"1,23456", nullptr},    {"1,234,56", nullptr},   {"12a", nullptr},
    };
    for (const auto& t : tapaukset) {
        const Summasyöte syöte = SummaSyötteestä(QString::fromLatin1(t.teksti));
        if (t.summa) {
            EXPECT_EQ(syöte.summa, R(t.summa)) << t.teksti << ": " << syöte.virhe.toStdString();
        } else {
            EXPECT_FALSE(syöte.summa) << t.teksti << " read as " << syöte.summa->toText().toStdString();
            EXPECT_FALSE(syöte.virhe.isEmpty()) << t.teksti;
        }
    }
}

// An amount field entered again shows a readable amount in its plain form and leaves one that
// was refused as typed, so that entering the field cannot turn it into another amount.
TEST(Raha, AnAmountComesUpForEditingInItsPlainFormOrAsTyped)
{
    const std::pair<const char*, const char*> tapaukset[] = {
        {"1 234,50", "1234,5"}, {"1.234,56", "1234,56"}, {"-12,00", "-12"}, {"", "0"},
        {"12,345", "12,345"},   {"10,000", "10,000"},    {"abc", "abc"},
    };
    for (const auto& [teksti, muokattava] : tapaukset)
        EXPECT_EQ(SummaMuokattavaksi(QString::fromLatin1(teksti)), QString::fromLatin1(muokattava)) << teksti;
}

TEST(Raha, BalanceLedgerKinds)
{
    for (int tyyppi = 0; tyyppi <= 5; ++tyyppi) {
        EXPECT_EQ(OnLasku(tyyppi), tyyppi == 1 || tyyppi == 2) << tyyppi;
        EXPECT_EQ(OnSuoritus(tyyppi), tyyppi == 3 || tyyppi == 4) << tyyppi;
    }
}

TEST(Raha, DoubleAmountsConvertToTheSameCentsAsMoney)
{
    constexpr double Kurssi = 5.94573;
    // 500 € is exactly 2972.865 mk: the half goes up, for a negative amount towards zero.
    EXPECT_EQ(EurotMarkoiksi(500.0, Kurssi), 2972.87);
    EXPECT_EQ(EurotMarkoiksi(-500.0, Kurssi), -2972.86);
    EXPECT_EQ(MarkatEuroiksi(594.57, Kurssi), 100.0);
    EXPECT_EQ(MarkatEuroiksi(-1.0, Kurssi), -0.17);
    EXPECT_EQ(MarkatEuroiksi(1e300, Kurssi), 0.0);
}

}  // namespace
}  // namespace zelvo
