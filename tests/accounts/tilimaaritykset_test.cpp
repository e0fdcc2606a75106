// The account window's conversions: automatic entries between the stored text and the grid, the
// VAT code's fields, the default counter accounts and the balance arithmetic.

#include "accounts/alvmaaritys.h"
#include "accounts/automaattiviennit.h"
#include "accounts/tilinsaldot.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

// Passed in as the name lookup. The N prefix tells a looked-up name apart from the account number
// it came from.
QString Nimi(const QString& tili) { return QStringLiteral("N") + tili; }

TEST(Automaattiviennit, StoredTextAndGridRows)
{
    const QString yksi = QStringLiteral("2939\t-100%\r\n");
    grid::GridArray rivit = AutomaattiviennitRiveiksi(yksi, Nimi);
    ASSERT_EQ(rivit.size(), 1u);
    EXPECT_EQ(rivit[0], (std::vector<QString>{QStringLiteral("2939"), QStringLiteral("N2939"), QStringLiteral("-100%")}));
    // The name column is not written back; the stored text holds only the account and the formula.
    EXPECT_EQ(AutomaattiviennitTekstiksi(rivit), yksi);  // byte-exact back

    EXPECT_TRUE(AutomaattiviennitRiveiksi(QStringLiteral("2939 -100%\r\n"), Nimi).empty());  // no TAB
    EXPECT_TRUE(AutomaattiviennitRiveiksi(QStringLiteral("1\t2"), Nimi).empty());              // 3 characters
    // Only the part between the first and second TAB is the formula; the rest of the line is
    // dropped.
    const grid::GridArray kaksiTabia = AutomaattiviennitRiveiksi(QStringLiteral("4000\t10%\tx\r\n"), Nimi);
    ASSERT_FALSE(kaksiTabia.empty());
    EXPECT_EQ(kaksiTabia[0][2], QStringLiteral("10%"));

    // Only the fourth row may survive, with its spaces trimmed. The first has both fields, but
    // "1", a TAB and "5" make just three characters, which is too short here as it is when
    // reading. The last row has a single cell, so the cells after it must not be indexed blindly.
    const grid::GridArray muokatut{{QStringLiteral("1"), QString(), QStringLiteral("5")},        // 3 characters
                                   {QStringLiteral(" 4000 "), QString(), QString()},              // no formula
                                   {QString(), QString(), QStringLiteral("50%")},                 // no account
                                   {QStringLiteral("4000"), QStringLiteral("x"), QStringLiteral(" 50% ")},
                                   {QStringLiteral("12")}};                                       // short row
    EXPECT_EQ(AutomaattiviennitTekstiksi(muokatut), QStringLiteral("4000\t50%\r\n"));
    EXPECT_EQ(AutomaattiviennitTekstiksi({}), QString());
}

TEST(AlvMaaritys, CodesEnableTheirFieldsWithTheirCaptions)
{
    struct Tapaus {
        int koodi;
        bool prosentit, vastatilit, tyhjennetään, lisätilit;
        const char* velkaotsikko;
    };
    // The codes fall into four groups: nothing enabled (0, 10, 74), percentages with counter
    // accounts (20, 31), percentages with the extra accounts and their captions (32, 33, 34, 72),
    // and percentages with the counter accounts cleared (50, 60).
    const Tapaus tapaukset[] = {
        {0, false, false, false, false, ""},
        {10, false, false, false, false, ""},
        {20, true, true, false, false, ""},
        {31, true, true, false, false, ""},
        {32, true, false, false, true, "Yhteisöhankintojen alv-velkatili (alv-koodiksi tulee 43):"},
        {33, true, false, false, true, "Yhteisöhankintojen alv-velkatili (alv-koodiksi 46):"},
        {34, true, false, false, true, "Myyntien alv tilille (alv-koodiksi tulee 50):"},
        {72, true, false, false, true, "Käänteisen alv:n velkatili (alv-koodiksi tulee 73):"},
        {50, true, false, true, false, ""},
        {60, true, false, true, false, ""},
        {74, false, false, false, false, ""},
    };
    for (const Tapaus& t : tapaukset) {
        const AlvKoodinKentät k = AlvKoodinKentätKoodille(t.koodi);
        EXPECT_EQ(k.prosentit, t.prosentit) << t.koodi;
        EXPECT_EQ(k.vastatilit, t.vastatilit) << t.koodi;
        EXPECT_EQ(k.vastatilitTyhjennetään, t.tyhjennetään) << t.koodi;
        EXPECT_EQ(k.lisätilit, t.lisätilit) << t.koodi;
        // The captions hold ä and ö as UTF-8 bytes, hence fromUtf8. Codes without extra accounts
        // must give an empty caption.
        EXPECT_EQ(k.velkatiliOtsikko, QString::fromUtf8(t.velkaotsikko)) << t.koodi;
    }
    EXPECT_EQ(AlvKoodinKentätKoodille(72).saamistiliOtsikko, QStringLiteral("Käänteisen alv:n saamistili (alv-koodiksi tulee 74):"));
}

TEST(AlvMaaritys, DefaultCounterAccountsKeepTheirPlaces)
{
    // Each entry is a percentage, a comma and an account, closed by a TAB. The comma is the
    // separator, so a decimal percentage is written with a point, as in 25.5.
    const QString lista = QStringLiteral("24,A\t14,B\t10,C\t25.5,D\t");
    struct Tapaus {
        const char* prosentit;
        const char* vastatilit;
        QStringList puuttuvat;
    };
    // An unknown percentage leaves an empty place, so the accounts after it stay in line with
    // their percentages: "24, 99 ,10" gives "A,,C", and C is still third. When nothing matches,
    // the result is empty rather than a lone comma.
    const Tapaus tapaukset[] = {
        {"24,14", "A,B", {}},
        {"10", "C", {}},
        {"24, 99 ,10", "A,,C", {QStringLiteral("99")}},
        {"25.5", "D", {}},
        {"12,5", "", {QStringLiteral("12"), QStringLiteral("5")}},  // nothing matches: the field empties
        {"2", "", {QStringLiteral("2")}},                           // not a part of 24
    };
    for (const Tapaus& t : tapaukset) {
        const Oletusvastatilit o = AlvOletusvastatilit(QString::fromUtf8(t.prosentit), lista);
        EXPECT_EQ(o.vastatilit, QString::fromUtf8(t.vastatilit)) << t.prosentit;
        EXPECT_EQ(o.puuttuvat, t.puuttuvat) << t.prosentit;
    }
}

TEST(Tilinsaldot, EditingOneBalanceMovesBothCurrenciesToTheCent)
{
    // The opening balance plus the year's change makes the year balance, in each currency: 0 + 50
    // = 50 and 0 + 8.41 = 8.41. Both edits below leave the two changes, 50 and 8.41, as they are.
    Tilinsaldot s{0, 50, 50, 0, 8.41, 8.41};
    AlkusaldoMuutettu(s, true, 100, 5.94573);
    EXPECT_DOUBLE_EQ(s.vuosiMk, 150);
    EXPECT_DOUBLE_EQ(s.alkuEuro, 16.82);  // 100 / 5.94573 = 16.8188…
    // Added up from the rounded opening balance: 16.82 + 8.41 = 25.23.
    EXPECT_DOUBLE_EQ(s.vuosiEuro, 25.23);
    // Continues from the state left by the first edit, now with the year balance given in euros.
    // The opening balance is worked backwards: 100 - 8.41 = 91.59.
    VuosisaldoMuutettu(s, false, 100, 5.94573);
    EXPECT_DOUBLE_EQ(s.alkuEuro, 91.59);
    // 100 * 5.94573 = 594.573, rounded to 594.57. The opening balance then follows by subtraction,
    // 594.57 - 50 = 544.57, and not by converting 91.59, which would give 544.57 only after
    // rounding.
    EXPECT_DOUBLE_EQ(s.vuosiMk, 594.57);
    EXPECT_DOUBLE_EQ(s.alkuMk, 544.57);
}

}  // namespace
}  // namespace zelvo
