#include "core/lukuasetukset.h"
#include "core/luvut.h"
#include "core/luvut_desimaali.h"
#include "core/luvut_kuvio.h"
#include "core/valitysmuuttujat.h"

#include "ScriptedUiServices.h"

#include <QDate>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zelvo {
namespace {

// Number settings as the worked examples use them; restored after each test.
class LuvutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DesimaaliErotin = QStringLiteral(",");
        TuhatErotin = QStringLiteral(".");
        MiinusMerkintä = 0;
        LukuMuoto.clear();
        TulostusAuki = {};
        TulostusKohde = 0;
        VirheLippu = 0;
        VirheTeksti.clear();
    }
    void TearDown() override
    {
        TuhatErotin = QStringLiteral(" ");
        MiinusMerkintä = 1;
        TulostusAuki = {};
        TulostusKohde = 0;
    }
    static QString muotoile(double arvo, const QString& maski = QString())
    {
        LukuMuoto = maski;
        LukuMuotoile(arvo);
        return KysymysTeksti;
    }
    test::ScriptedUiServices ui;
};

// A blank is written _ in the expected texts.
QString näkyvä(QString teksti) { return teksti.replace(u' ', u'_'); }

TEST_F(LuvutTest, PlainNumberForm)
{
    const struct { double arvo; const char* perus; } tapaukset[] = {
        {0.24, " .24"}, {-0.5, "-.5"}, {-1, "-1"}, {7654321.5, " 7654321.5"}, {0, " 0"},
        {0.1 + 0.2, " .3"}, {123456789012345, " 123456789012345"}, {1e16, " 1E+16"},
        {0.0001, " .0001"}, {0.000015, " 1.5E-05"}, {-2.5e20, "-2.5E+20"},
        {-999999999999999, "-999999999999999"}, {1e15, " 1E+15"}, {-0.0, " 0"}, {4503599627370497, " 4.5035996273705E+15"},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(LukuPerusmuoto(t.arvo), QString::fromLatin1(t.perus)) << t.arvo;

    EXPECT_EQ(LukuTekstinä(0.24), ".24");
    EXPECT_EQ(LukuTekstinä(-1.0), "-1");
    EXPECT_EQ(LukuTekstinä(7654321.5), "7654321.5");
    EXPECT_EQ(LukuPisteellä(2.5), "2.5");
    EXPECT_EQ(LukuTekstiksiPilkulla(-2.25), "-2,25");
    // Amounts: up to four decimals and never an exponent.
    EXPECT_EQ(LukuPerusmuoto(Currency::fromUnits(2507500)), " 250.75");
    EXPECT_EQ(LukuPerusmuoto(Currency::fromUnits(-5000)), "-.5");
    EXPECT_EQ(LukuTekstinä(Currency::fromInteger(100000000000)), "100000000000");
}

TEST_F(LuvutTest, LeadingNumberOfAText)
{
    const struct { const char* teksti; double arvo; } tapaukset[] = {
        {"12abc", 12}, {"abc", 0}, {"", 0}, {" 1 2 3", 123}, {"\t-4.5x", -4.5}, {"+.5", 0.5},
        {"1E3", 1000}, {"2D-2", 0.02}, {"1E", 1}, {"1.2.3", 1.2}, {"-", 0}, {".", 0}, {"--1", 0},
    };
    for (const auto& t : tapaukset)
        EXPECT_DOUBLE_EQ(LukuAlusta(QString::fromLatin1(t.teksti)), t.arvo) << t.teksti;

    bool liianSuuri = false;
    EXPECT_EQ(LukuAlusta(QStringLiteral("1E999"), &liianSuuri), 0);
    EXPECT_TRUE(liianSuuri);
}

TEST_F(LuvutTest, PlainFormReadsBackAsTheValue)
{
    const double suurin = std::numeric_limits<double>::max();
    EXPECT_EQ(LukuPerusmuoto(suurin), " 1.79769313486231E+308");
    EXPECT_EQ(LukuPerusmuoto(-suurin), "-1.79769313486231E+308");
    for (double arvo : {suurin, -suurin, std::nextafter(suurin, 0.0), 1.7976931348623149e308, 1e308,
                        std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(), 0.24,
                        -7654321.5, 123456789012345.0}) {
        bool liianSuuri = true;
        const double luettu = LukuAlusta(LukuPerusmuoto(arvo), &liianSuuri);
        EXPECT_FALSE(liianSuuri) << arvo;
        EXPECT_NEAR(luettu / arvo, 1.0, 1e-14) << arvo;
    }
}

TEST_F(LuvutTest, TypedNumbers)
{
    EXPECT_DOUBLE_EQ(LukuTekstistä(QStringLiteral("4 321,56-")), -4321.56);
    EXPECT_DOUBLE_EQ(LukuTekstistä(QStringLiteral("abc")), 0);
    EXPECT_DOUBLE_EQ(LukuTekstistä(QStringLiteral("12abc")), 12);
    EXPECT_DOUBLE_EQ(LukuTekstistä(QStringLiteral("7.654.321,50")), 7654321.5);
    EXPECT_DOUBLE_EQ(LukuTekstistä(QStringLiteral("1") + QChar(0xA0) + QStringLiteral("234,5")), 1234.5);
    EXPECT_DOUBLE_EQ(LukuTekstistä(QStringLiteral("-12")), -12);

    QString teksti = QStringLiteral("12,5,6");
    EXPECT_DOUBLE_EQ(LukuPilkkutekstistä(teksti), 12.5);
    EXPECT_EQ(teksti, "12.5,6");
    EXPECT_DOUBLE_EQ(ApuLuku, 12.5);
}

TEST_F(LuvutTest, NumbersForFieldTypes)
{
    const struct { QVariant arvo; int16_t tyyppi; double tulos; } tapaukset[] = {
        {QStringLiteral("300"), 1, 0}, {QStringLiteral("255"), 1, 255}, {QStringLiteral("32001"), 2, 0},
        {QStringLiteral("2000000001"), 3, 0}, {QStringLiteral("1,5"), 0, 1.5}, {QStringLiteral("true"), 4, -1},
        {QStringLiteral("TRUE"), 4, -1}, {QStringLiteral("0"), 4, 0}, {QStringLiteral("5"), 4, -1},
        {QVariant(true), 4, -1}, {QVariant(false), 4, 0}, {QVariant(2.5), 7, 2.5}, {QStringLiteral("x"), 3, 0},
        {QVariant::fromValue(Currency::fromUnits(2507500)), 5, 250.75},
    };
    for (const auto& t : tapaukset)
        EXPECT_DOUBLE_EQ(LukuTyypille(t.arvo, t.tyyppi), t.tulos) << t.arvo.toString().toStdString();
}

TEST_F(LuvutTest, RoundingIsDecimalWithHalvesUpwards)
{
    const struct { double arvo; QVariant desimaalit; double tulos; } tapaukset[] = {
        {2.345, QVariant(), 2.35}, {-2.5, 0, -2}, {2.5, 0, 3}, {1.25, 1, 1.3}, {-1.25, 1, -1.2},
        {1.234, QStringLiteral("3"), 1.23}, {1.005, QVariant(), 1.01}, {0.285, QVariant(), 0.29},
        {-0.285, QVariant(), -0.28}, {-0.2851, QVariant(), -0.29}, {1234.5, -1, 1230}, {1235, -1, 1240},
        {0.994, 2, 0.99}, {0.995, 2, 1.0}, {99.999, 2, 100}, {0.004, 2, 0}, {1e20, 2, 1e20},
        // Decimals far beyond a double's digits leave the value; far before them give 0.
        {2.345, 1e300, 2.345}, {2.345, 2147483648.0, 2.345}, {2.345, -1e300, 0}, {2.345, 400, 2.345},
        {1e300, -1e10, 0}, {2.345, std::nan(""), 2.35}, {2.345, std::numeric_limits<double>::infinity(), 2.345},
        {std::numeric_limits<double>::max(), 2, 1.79769313486231e308},
    };
    for (const auto& t : tapaukset)
        EXPECT_DOUBLE_EQ(Pyöristä(t.arvo, t.desimaalit), t.tulos) << t.arvo;
}

TEST_F(LuvutTest, MaskFormatterWorkedExamples)
{
    EXPECT_EQ(näkyvä(muotoile(7654321.5)), "__7.654.321,50_");
    const char* negatiiviset[] = {"__7.654.321,50-", "_-7.654.321,50_", "-_7.654.321,50_",
                                  "_(7.654.321,50)", "(_7.654.321,50)"};
    for (int16_t tapa = 0; tapa <= 4; ++tapa) {
        MiinusMerkintä = tapa;
        EXPECT_EQ(näkyvä(muotoile(-7654321.5)), negatiiviset[tapa]) << tapa;
    }
    MiinusMerkintä = 0;
    EXPECT_EQ(näkyvä(muotoile(0)), "__________0,00_");
    EXPECT_EQ(näkyvä(muotoile(12, QStringLiteral("####"))), "__12_");
    EXPECT_EQ(näkyvä(muotoile(654321, QStringLiteral("####"))), "___!_");
    // The mask is used once.
    EXPECT_TRUE(LukuMuoto.isEmpty());
}

TEST_F(LuvutTest, MaskFormatterEdges)
{
    // Rounding carries into a new group.
    EXPECT_EQ(näkyvä(muotoile(999.996)), "______1.000,00_");
    // Decimal rounding: 1.005 shows 1,01 as it rounds.
    EXPECT_EQ(näkyvä(muotoile(1.005)), "__________1,01_");
    // A negative number filling the whole width gets its sign in the last column.
    MiinusMerkintä = 1;
    EXPECT_EQ(näkyvä(muotoile(-1234, QStringLiteral("####"))), "1234-");
    // Fits only without its blanks and has no sign column left: the sign goes behind.
    EXPECT_EQ(näkyvä(muotoile(12345, QStringLiteral("####"))), "12345");
    EXPECT_EQ(näkyvä(muotoile(-12345, QStringLiteral("####"))), "12345-");
    // Without digit groups for a short mask.
    EXPECT_EQ(näkyvä(muotoile(1234.5, QStringLiteral("####.##"))), "1234,50_");
    // The money mask is 16 wide.
    EXPECT_EQ(näkyvä(SummaTekstiksi(1234.5)), "_______1.234,50_");
    EXPECT_EQ(näkyvä(SummaTekstiksiMuodolla(5, QStringLiteral("#########"))), "________5_");
}

TEST_F(LuvutTest, MaskFormatterRefusesHugeNumbersWithANotice)
{
    EXPECT_EQ(muotoile(2e15), "!!!!!!!!!!!!!!!");
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].text, "Liian suuri numero 2E+15");
    EXPECT_EQ(VirheLippu, 1);
}

TEST_F(LuvutTest, TypedNumberWrittenByTheMask)
{
    MiinusMerkintä = 3;
    KysymysOletus = QStringLiteral("4321,5-");
    LukuTekstiMuotoile();
    EXPECT_EQ(KysymysTeksti, "-4321,50");
    EXPECT_DOUBLE_EQ(ApuLuku, -4321.5);
    EXPECT_EQ(MiinusMerkintä, 3);

    LukuMuoto = QStringLiteral("####.#");
    KysymysOletus = QStringLiteral("12,34");
    LukuTekstiMuotoile();
    EXPECT_EQ(KysymysTeksti, "12,3");
    EXPECT_EQ(LukuMuoto, "####.#");

    LukuMuoto.clear();
    ApuLuku = 4321.567;
    LukuMuotoilePisteellä();
    EXPECT_EQ(KysymysTeksti, "4321.57");
    ApuLuku = -0.5;
    LukuMuotoilePisteellä();
    EXPECT_EQ(KysymysTeksti, "-0.50");
}

TEST_F(LuvutTest, MoneyFormats)
{
    TuhatErotin = QStringLiteral(" ");
    EXPECT_EQ(RahaTekstiksi(7654321.5), "7 654 321,50");
    EXPECT_EQ(RahaTekstiksi(-0.5), "-0,50");
    EXPECT_EQ(RahaTekstiksiPerus(7654321.5), "7654321,50");
    TulostusKohde = 3;
    EXPECT_EQ(RahaTekstiksi(7654321.5), "7654321,50");
    TulostusKohde = 0;
    TulostusAuki[0] = 1;
    EXPECT_EQ(RahaTekstiksi(7654321.5), "7654321,50");
    TulostusAuki[0] = 0;

    EXPECT_EQ(SummaTekstiksiTarkkuudella(7654321, 0), "7 654 321,00");
    EXPECT_EQ(SummaTekstiksiTarkkuudella(7654321.5, 1), "7654322");
    EXPECT_EQ(SummaTekstiksiTarkkuudella(7654321, 2), "7654");
    EXPECT_EQ(SummaTekstiksiTarkkuudella(7654321, 3), "8");
    EXPECT_EQ(SummaTekstiksiTarkkuudella(2.5, QStringLiteral("x")), "2,5");
    EXPECT_EQ(SummaTekstiksiTarkkuudella(2.5, QStringLiteral("0.000")), "2,500");

    EXPECT_EQ(SummaEtumerkillä(7654321.5), "7.654.321,50+");
    EXPECT_EQ(SummaEtumerkillä(-0.5), ",50-");
    EXPECT_EQ(SummaEtumerkillä(0), "0.00+");
    // The pattern groups the digits 2-4-3-3.
    EXPECT_EQ(SummaEtumerkillä(1234567890.12), "1234.567.890,12+");
}

TEST_F(LuvutTest, FormatPatterns)
{
    const struct { double arvo; const char* kuvio; const char* tulos; } tapaukset[] = {
        {1.2, "##.##", "1,2"}, {1234.5, "#,##0.00", "1 234,50"}, {0.5, "#########0.00", "0,50"},
        {0.5, "#.00", ",50"}, {5, "000", "005"}, {1.005, "0.00", "1,01"}, {-2.345, "0.00", "-2,35"},
        {-0.001, "0.00", "0,00"}, {12, "0 kpl", "12 kpl"}, {123456, "##", "123456"},
        {1.5, "", "1,5"}, {0.5, "", "0,5"}, {-0.25, "", "-0,25"},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(LukuKuviolla(t.arvo, QString::fromUtf8(t.kuvio)), QString::fromUtf8(t.tulos)) << t.kuvio;
}

// The whole-number digits of money amounts against the decimal digits, over amounts of every
// size and sign, halves at each place and the decimals of the patterns in use.
TEST_F(LuvutTest, MoneyDigitsInWholeNumbersMatchTheDecimalDigits)
{
    std::vector<double> arvot = {0.0, -0.0, 0.5, -0.5, 1.005, -1.005, 2.675, -2.345, 0.0001, -0.0001, 0.0049,
                                 -0.0049, 0.005, -0.005, 0.05, -0.05, 9.9995, -9.9995, 999.995, 123456.785,
                                 99999999999.9999, -99999999999.9999, 12345678901.2345, 1e10, -1e10, 1e11 - 1};
    for (qint64 n = -200000; n <= 200000; n += 17)
        arvot.push_back(double(n) / 10000);
    for (qint64 n = 1; n < 100000000000000; n = n * 13 + 5) {
        arvot.push_back(double(n) / 10000);
        arvot.push_back(-double(n) / 100);
    }
    int nopeita = 0;
    for (const double arvo : arvot) {
        for (int desimaalit = 0; desimaalit <= 4; ++desimaalit) {
            const std::optional<PyöristetytNumerot> nopea = NumerotKymmenestuhannesosina(arvo, desimaalit);
            if (!nopea)
                continue;
            ++nopeita;
            const PyöristetytNumerot tarkka = NumerotPyöristäen(arvo, desimaalit);
            ASSERT_EQ(nopea->negatiivinen, tarkka.negatiivinen) << arvo << " " << desimaalit;
            ASSERT_EQ(nopea->kokonaisosa, tarkka.kokonaisosa) << arvo << " " << desimaalit;
            ASSERT_EQ(nopea->desimaalit, tarkka.desimaalit) << arvo << " " << desimaalit;
        }
    }
    EXPECT_GT(nopeita, int(arvot.size()) * 4);
    // Outside the amounts the decimal digits decide.
    for (const double arvo : {0.00001, 1.0 / 3, 1e11, -1e300, 1.005})
        EXPECT_EQ(NumerotKymmenestuhannesosina(arvo, 5), std::nullopt);
    for (const double arvo : {0.00001, 1.0 / 3, 1e11, -0.0001})
        EXPECT_EQ(NumerotKymmenestuhannesosina(arvo, 2), std::nullopt) << arvo;
}

// Money and number patterns with Finnish separators, on amounts the quick digits write.
TEST_F(LuvutTest, MoneyPatternsOnAmounts)
{
    const struct { double arvo; const char* kuvio; const char* tulos; } tapaukset[] = {
        {-1234567.895, "########,##0.00", "-1 234 567,90"}, {0, "########,##0.00", "0,00"},
        {-0.005, "########,##0.00", "-0,01"}, {-0.0049, "########,##0.00", "0,00"},
        {-0.0001, "0", "-0"}, {99999999999.995, "########,##0.00", "100 000 000 000,00"},
        {2.5, "###0", "3"}, {-2.5, "###0 ", "-3 "}, {1234.5, "#,##0.##", "1 234,5"}, {0.25, "0.0", "0,3"},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(näkyvä(LukuKuviolla(t.arvo, QString::fromUtf8(t.kuvio))), näkyvä(QString::fromUtf8(t.tulos)))
            << t.arvo << " " << t.kuvio;
}

TEST_F(LuvutTest, TypedAmountInItsShortestForm)
{
    const struct { const char* teksti; const char* tulos; } tapaukset[] = {
        {"4 321,50", "4321,5"}, {"-12,00", "-12"}, {"100", "100"}, {"abc", "0"}, {"12-", "-12"},
        {"1.234,5", "1234,5"},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(SummaTekstiPerusmuotoon(QString::fromUtf8(t.teksti)), QString::fromUtf8(t.tulos)) << t.teksti;
    LukuMuoto = QStringLiteral("#,##0.0");
    EXPECT_EQ(SummaTekstiPerusmuotoon(QStringLiteral("1234,56")), "1234,6");
    EXPECT_TRUE(LukuMuoto.isEmpty());
}

TEST_F(LuvutTest, ValuesByAPattern)
{
    QString tulos = QStringLiteral("ennallaan");
    EXPECT_EQ(ArvoMuotoile(tulos, 1234.5, QStringLiteral("#,##0.00")), 0);
    EXPECT_EQ(tulos, "1 234,50");
    EXPECT_EQ(ArvoMuotoile(tulos, QStringLiteral("12,5"), QStringLiteral("0.00")), 0);
    EXPECT_EQ(tulos, "12,50");
    EXPECT_EQ(ArvoMuotoile(tulos, QVariant::fromValue(Currency::fromUnits(-12345)), QStringLiteral("0.00")), 0);
    EXPECT_EQ(tulos, "-1,23");
    EXPECT_EQ(ArvoMuotoile(tulos, QDate(2011, 2, 1), QStringLiteral("dd.mm.yyyy")), 0);
    EXPECT_EQ(tulos, "01.02.2011");
    // The grids' named money format.
    EXPECT_EQ(ArvoMuotoile(tulos, -1234.5, QStringLiteral("Currency")), 0);
    EXPECT_EQ(tulos.trimmed(), "-1 234,50");
    TulostusKohde = 3;
    EXPECT_EQ(ArvoMuotoile(tulos, 1234.5, QStringLiteral("#,##0.00")), 0);
    EXPECT_EQ(tulos, "1234,50");

    tulos = QStringLiteral("ennallaan");
    EXPECT_EQ(ArvoMuotoile(tulos, QStringLiteral("abc"), QStringLiteral("0.00")), -1);
    EXPECT_EQ(ArvoMuotoile(tulos, QVariant(), QStringLiteral("0.00")), -1);
    EXPECT_EQ(tulos, "ennallaan");
}

}  // namespace
}  // namespace zelvo
