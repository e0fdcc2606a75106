#include "core/tekstit_arvot.h"
#include "core/tekstit_pakatut.h"

#include "ScriptedUiServices.h"
#include "platform/jet/Currency.h"

#include <QDateTime>
#include <gtest/gtest.h>

#include <limits>

namespace zelvo {
namespace {

TEST(MKI, TwoByteTextsRoundTrip)
{
    EXPECT_EQ(MKI(258), QString(QChar(2)) + QChar(1));
    EXPECT_EQ(MKI(-1), QString(QChar(255)) + QChar(255));
    for (int16_t arvo : {int16_t(-32768), int16_t(-1), int16_t(0), int16_t(255), int16_t(256), int16_t(32767)})
        EXPECT_EQ(CVI(MKI(arvo)), arvo);
}

TEST(MKL, FourAndEightCharacterTextsRoundTrip)
{
    for (int32_t arvo : {std::numeric_limits<int32_t>::min(), -1, 0, 70000, std::numeric_limits<int32_t>::max()}) {
        EXPECT_EQ(MKL(arvo).size(), 4);
        EXPECT_EQ(CVL(MKL(arvo)), arvo);
    }
    for (double arvo : {0.0, -1.5, 1e300, 123456.789, std::numeric_limits<double>::denorm_min()}) {
        EXPECT_EQ(MKD(arvo).size(), 8);
        EXPECT_EQ(CVD(MKD(arvo)), arvo);
    }
}

TEST(CVI, WrongLengthsShowAStopBoxAndGiveZero)
{
    test::ScriptedUiServices ui;
    EXPECT_EQ(CVI(QStringLiteral("a")), 0);
    EXPECT_EQ(ui.lastText(), QStringLiteral("Virheellinen CVI 1"));
    EXPECT_EQ(ui.shown.last().icon, ui::MessageIcon::Stop);
    EXPECT_EQ(ui.shown.last().caption, QStringLiteral("ZelvoKp"));
    EXPECT_EQ(CVI(QStringLiteral("abc")), 0);
    EXPECT_EQ(ui.lastText(), QStringLiteral("Virheellinen CVI 3"));
    EXPECT_EQ(CVL(QStringLiteral("abc")), 0);
    EXPECT_EQ(ui.lastText(), QStringLiteral("Virheellinen CVL"));
    EXPECT_EQ(CVD(QStringLiteral("abcdefg")), 0);
    EXPECT_EQ(ui.lastText(), QStringLiteral("Virheellinen CVD"));
    EXPECT_EQ(ui.shown.size(), 4);
}

TEST(VarTekstiksi, ValuesOfEachKind)
{
    EXPECT_EQ(VarTekstiksi(QVariant()), QString());
    EXPECT_EQ(VarTekstiksi(QVariant(QMetaType::fromType<double>())), QString());  // null
    EXPECT_EQ(VarTekstiksi(QStringLiteral(" teksti ")), QStringLiteral(" teksti "));
    EXPECT_EQ(VarTekstiksi(3), QStringLiteral(" 3"));
    EXPECT_EQ(VarTekstiksi(-0.24), QStringLiteral("-.24"));
    EXPECT_EQ(VarTekstiksi(QVariant::fromValue(Currency::fromUnits(2507500))), QStringLiteral(" 250.75"));
    EXPECT_EQ(VarTekstiksi(true), QStringLiteral("True"));
    EXPECT_EQ(VarTekstiksi(QDate(2011, 2, 1)), QStringLiteral("1.2.2011"));
    EXPECT_EQ(VarTekstiksi(QDateTime(QDate(2011, 2, 1), QTime(13, 5, 0))), QStringLiteral("1.2.2011 13:05:00"));
}

TEST(Vaihda, SwapsTwoValues)
{
    QString a = QStringLiteral("a"), b = QStringLiteral("b");
    Vaihda(a, b);
    EXPECT_EQ(a, QStringLiteral("b"));
    EXPECT_EQ(b, QStringLiteral("a"));
}

}  // namespace
}  // namespace zelvo
