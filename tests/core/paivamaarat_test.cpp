/*
 * Pins down how dates are read, formatted, shifted, compared and shown. PvmTekstistä turns text or
 * date values into a QDate plus an error code, and the other functions are tested with the same
 * kinds of input, so its rules for short years and bad text matter beyond its own tests. Two
 * globals carry state between calls: VirheLippu mirrors the last code a caller asked for, and
 * PvmMuoto sets the screen format. Several expectations are worked out from today's date, because
 * some codes ignore the date they are given.
 */
#include "core/paivamaarat.h"
#include "core/paivamaarat_kuvio.h"
#include "core/valitysmuuttujat.h"

#include <QDateTime>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

// Day 1, month 2 and year 11 all differ, so a reader that swapped two parts would give another
// date.
const QDate HelmikuunEka(2011, 2, 1);

TEST(PaivamaaratTest, ReadsEveryDateForm)
{
    // Two-digit years turn at 30: 29 reads as 2029 and 30 as 1930. Eight digits without separators
    // are taken in either order, 01022011 or 20110201.
    const struct { const char* teksti; QDate pvm; } tapaukset[] = {
        {"010211", HelmikuunEka}, {"1.2.11", HelmikuunEka}, {"01.02.2011", HelmikuunEka},
        {"2011.02.01", HelmikuunEka}, {"01022011", HelmikuunEka}, {"20110201", HelmikuunEka},
        {"010230", QDate(1930, 2, 1)}, {"010229", QDate(2029, 2, 1)}, {"1.2.5", QDate(2005, 2, 1)},
        {"29.02.2012", QDate(2012, 2, 29)},
    };
    for (const auto& t : tapaukset) {
        int16_t koodi = -1;
        EXPECT_EQ(PvmTekstistä(QString::fromLatin1(t.teksti), &koodi), t.pvm) << t.teksti;
        EXPECT_EQ(koodi, 0) << t.teksti;
    }
    int16_t koodi = -1;
    EXPECT_EQ(PvmTekstistä(QDateTime(HelmikuunEka, QTime(13, 45)), &koodi), HelmikuunEka);
    EXPECT_EQ(koodi, 0);
    // A date that ends after the month takes the current year.
    EXPECT_EQ(PvmTekstistä(QString("1.2."), &koodi), QDate(QDate::currentDate().year(), 2, 1));
}

TEST(PaivamaaratTest, ReportsUnreadableAndImpossibleDates)
{
    // Code 1 marks text that cannot be read as a date. Code 9 marks text with the shape of a date
    // but impossible or malformed parts, such as 31.02.2011. Where tänään is true the reader must
    // also fall back on today; in the other rows just the code is checked.
    const struct { QVariant arvo; int16_t koodi; bool tänään; } tapaukset[] = {
        {QStringLiteral("31.02.2011"), 9, false}, {QStringLiteral("00.02.11"), 1, true},
        {QStringLiteral("0102201"), 1, false}, {QStringLiteral(""), 1, true}, {QVariant(), 1, true},
        {QStringLiteral("1a.2.2011"), 9, false}, {QStringLiteral("1.2.011"), 9, false},
        {QStringLiteral("ab0211"), 1, true},
    };
    for (const auto& t : tapaukset) {
        int16_t koodi = -1;
        const QDate pvm = PvmTekstistä(t.arvo, &koodi);
        EXPECT_EQ(koodi, t.koodi) << t.arvo.toString().toStdString();
        EXPECT_EQ(VirheLippu, t.koodi);
        if (t.tänään) {
            EXPECT_EQ(pvm, QDate::currentDate()) << t.arvo.toString().toStdString();
        }
    }
    // An impossible date is not handed out as a date.
    EXPECT_FALSE(PvmTekstistä(QStringLiteral("31.02.2011")).isValid());
}

TEST(PaivamaaratTest, ReaderWithoutACodeLeavesTheFlagAlone)
{
    // Without a code pointer VirheLippu keeps its 5 even though the date is impossible. With one,
    // a successful read writes 0 over it.
    VirheLippu = 5;
    PvmTekstistä(QStringLiteral("31.02.2011"));
    EXPECT_EQ(VirheLippu, 5);
    int16_t koodi;
    PvmTekstistä(QStringLiteral("010211"), &koodi);
    EXPECT_EQ(VirheLippu, 0);
}

TEST(PaivamaaratTest, FormatCodes)
{
    const QDate päivä(2011, 9, 15);
    // Rows with their own date sit on the edges: code 3 must find 29 February in leap year 2012,
    // codes 6, 51 and 63 step from January back into the year before, and code 7 goes from March
    // to the 28th of February. Code 80 counts weekdays from Monday, so Thursday is 4. Code 99
    // gives an empty text.
    const struct { int16_t koodi; QDate pvm; const char* tulos; } tapaukset[] = {
        {1, päivä, "150911"}, {2, päivä, "010911"}, {3, QDate(2012, 2, 15), "290212"}, {4, päivä, "010111"},
        {5, päivä, "311211"}, {6, QDate(2011, 1, 15), "011210"}, {7, QDate(2011, 3, 15), "280211"},
        {8, päivä, "010110"}, {9, päivä, "311210"}, {20, päivä, "15092011"}, {21, päivä, "20110915"},
        {22, päivä, "110915"}, {23, päivä, "15.09.2011"}, {24, päivä, "15.09.11"}, {25, päivä, "15.09."},
        {26, HelmikuunEka, "1.2.2011"}, {30, päivä, "2011"}, {31, päivä, "2010"}, {32, päivä, "2012"},
        {33, päivä, "11"}, {50, päivä, "2011 Syyskuu"}, {51, QDate(2011, 1, 31), "2010 Joulukuu"},
        {52, päivä, "2011 Lokakuu"}, {55, päivä, "Syyskuu"}, {56, päivä, "Elokuu"}, {57, päivä, "Lokakuu"},
        {60, päivä, "09"}, {61, päivä, "08"}, {62, päivä, "10"}, {63, QDate(2011, 1, 15), "201012"},
        {64, päivä, "9"}, {80, päivä, "4"}, {81, päivä, "torstai"}, {82, päivä, "to"}, {99, päivä, ""},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(PvmMuotoile(t.koodi, t.pvm), QString::fromUtf8(t.tulos)) << t.koodi;

    EXPECT_EQ(PvmMuotoile(70, QDateTime(päivä, QTime(8, 5))), "08:05");
    EXPECT_EQ(PvmMuotoile(1), PvmMuotoile(1, QDate::currentDate()));
    // Code 100 gives today's day of the month whatever date is passed.
    EXPECT_EQ(PvmMuotoile(100, päivä), QString::number(QDate::currentDate().day()));
    // These codes print the running clock, so the tests match the shape of the text and not its
    // value.
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\+02$").match(PvmMuotoile(90)).hasMatch());
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d, \\d\\d:\\d\\d$").match(PvmMuotoile(91)).hasMatch());
    EXPECT_TRUE(QRegularExpression("^\\d{8}-\\d{6}$").match(PvmMuotoile(93)).hasMatch());

    int16_t koodi = 0;
    EXPECT_EQ(PvmMuotoile(23, QStringLiteral("31.02.2011"), &koodi), "");
    EXPECT_EQ(koodi, 9);
    // The last argument tells how the text is ordered: with 1 "110201" is read year first, with 2
    // "1.2.11" is read day first, and 3 gives an empty result.
    EXPECT_EQ(PvmMuunna(24, QStringLiteral("110201"), 1), "01.02.11");
    EXPECT_EQ(PvmMuunna(23, QStringLiteral("1.2.11"), 2), "01.02.2011");
    EXPECT_EQ(PvmMuunna(23, QStringLiteral("1.2.11"), 3), "");
}

TEST(PaivamaaratTest, ScreenForm)
{
    // Short years turn at 20 on the screen, not at 30 as in PvmTekstistä: 19 shows as 2019 and 20
    // as 1920.
    EXPECT_EQ(PvmNäytölle(QStringLiteral("010219")), "01.02.2019");
    EXPECT_EQ(PvmNäytölle(QStringLiteral("010220")), "01.02.1920");
    EXPECT_EQ(PvmNäytölle(QStringLiteral("000000")), "");
    EXPECT_EQ(PvmNäytölle(QVariant()), "");
    // An impossible date is shown as an error text, while zeros, null and plain letters leave the
    // field blank.
    EXPECT_EQ(PvmNäytölle(QStringLiteral("310211")), "(virhepvm)");
    EXPECT_EQ(PvmNäytölle(QStringLiteral("abc")), "");
    EXPECT_EQ(PvmNäytölle(QDate(2011, 2, 1)), "01.02.2011");
    // PvmMuoto is global, so the usual format is put back at the end for the tests that follow.
    PvmMuoto = QStringLiteral("d.m.yy");
    EXPECT_EQ(PvmNäytölle(QDateTime(QDate(2011, 2, 1), QTime(10, 0))), "1.2.11");
    PvmMuoto = QStringLiteral("dd.mm.yyyy");
}

TEST(PaivamaaratTest, DurationsAndPatterns)
{
    // 3725 seconds is 3600 + 2 * 60 + 5, written without leading zeros.
    EXPECT_EQ(AikaTekstiksi(1, 3725), "1:2:5");
    EXPECT_EQ(AikaTekstiksi(2, 59), "0h, 0min, 59sek");
    EXPECT_EQ(AikaTekstiksi(3, 59), "");
    const QDateTime aika(QDate(2011, 2, 1), QTime(9, 7, 3));
    EXPECT_EQ(PvmKuviolla(aika, QStringLiteral("dddd d. mmmm yyyy")), "tiistai 1. helmikuu 2011");
    // The letters mm mean the month after DD but the minutes after hh, hence 02 and 07 in one
    // result. Upper and lower case are alike, and quoted text is copied as it stands.
    EXPECT_EQ(PvmKuviolla(aika, QStringLiteral("DD/MM/YYYY hh:mm:ss")), "01.02.2011 09:07:03");
    EXPECT_EQ(PvmKuviolla(aika, QStringLiteral("\"vk\" d")), "vk 1");
}

TEST(PaivamaaratTest, CalendarArithmetic)
{
    const QDate päivä(2011, 1, 31);
    // Codes 30, 31 and 32 move by n days, months and years. One month on from 31 January stops at
    // 28 February, the last day there is. Code 99 returns the date unchanged in spite of its n.
    const struct { int16_t tapa; int n; QDate tulos; } tapaukset[] = {
        {1, 0, QDate::currentDate()}, {2, 0, QDate(2011, 1, 1)}, {3, 0, QDate(2011, 1, 31)},
        {4, 0, QDate(2011, 1, 1)}, {5, 0, QDate(2011, 12, 31)}, {6, 0, QDate(2010, 12, 1)},
        {8, 0, QDate(2010, 1, 1)}, {9, 0, QDate(2010, 12, 31)}, {20, 0, QDate(2011, 2, 1)},
        {30, -31, QDate(2010, 12, 31)}, {31, 1, QDate(2011, 2, 28)}, {32, 1, QDate(2012, 1, 31)},
        {99, 5, päivä},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(PvmLaske(t.tapa, päivä, t.n), t.tulos) << t.tapa;
    // Code 7 counts from today and not from päivä: it gives the last day of the month before the
    // current one.
    const QDate edellinen = QDate::currentDate().addMonths(-1);
    EXPECT_EQ(PvmLaske(7, päivä), QDate(edellinen.year(), edellinen.month(), edellinen.daysInMonth()));
}

TEST(PaivamaaratTest, Differences)
{
    // Months are counted by calendar month, not by length: from 31 January to 1 March is 29 days
    // but 2 months.
    EXPECT_EQ(PvmErotus(QStringLiteral("M"), QStringLiteral("31.01.2011"), QStringLiteral("01.03.2011")), "2");
    EXPECT_EQ(PvmErotus(QStringLiteral("d"), QStringLiteral("010311"), QStringLiteral("010211")), "-28");
    EXPECT_EQ(PvmErotus(QStringLiteral("y"), QStringLiteral("010311"), QStringLiteral("010211")), "");
    EXPECT_EQ(PvmErotus(QStringLiteral("d"), QStringLiteral("310211"), QStringLiteral("010211")), "0");

    // The sign is the reverse of PvmErotus: here the second date is subtracted from the first, so
    // 1 March and 1 February give 28 and not -28.
    EXPECT_EQ(PvmErotusPäivinä(QStringLiteral("010311"), QStringLiteral("1.2.2011")), 28);
    EXPECT_EQ(PvmErotusPäivinä(QDate(2011, 2, 1), QStringLiteral("2011-03-01")), -28);
    EXPECT_EQ(PvmErotusPäivinä(QStringLiteral("010229"), QStringLiteral("010129")), 31);
    EXPECT_EQ(PvmErotusPäivinä(QStringLiteral("abc"), QStringLiteral("1.2.2011")), 0);
    // The gap is about 73000 days, more than the 32767 a signed 16-bit result can hold, so 0 is
    // returned.
    EXPECT_EQ(PvmErotusPäivinä(QDate(2200, 1, 1), QDate(2000, 1, 1)), 0);  // beyond 16 bits
}

TEST(PaivamaaratTest, RangeTest)
{
    // The arguments are variables because the call rewrites them: "150211" comes back as
    // "15.2.2011".
    QVariant pvm = QStringLiteral("150211"), alku = QStringLiteral("010211"), loppu = QStringLiteral("28.2.2011");
    EXPECT_EQ(PvmVälinUlkopuolella(pvm, alku, loppu), 0);
    EXPECT_EQ(pvm.toString(), "15.2.2011");
    EXPECT_EQ(alku.toString(), "1.2.2011");
    EXPECT_EQ(loppu.toString(), "28.2.2011");

    // Both limits belong to the range. An unreadable date also gives 0, so 0 alone does not prove
    // that the date was inside.
    const struct { const char* pvm; int16_t tulos; } tapaukset[] = {
        {"31.1.2011", -1}, {"1.2.2011", 0}, {"28.2.2011", 0}, {"1.3.2011", -1}, {"xyz", 0},
    };
    for (const auto& t : tapaukset) {
        QVariant p = QString::fromLatin1(t.pvm), a = QStringLiteral("010211"), l = QStringLiteral("280211");
        EXPECT_EQ(PvmVälinUlkopuolella(p, a, l), t.tulos) << t.pvm;
    }
}

}  // namespace
}  // namespace zelvo
