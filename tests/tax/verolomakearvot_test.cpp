// The texts of tax-form amounts as printed and as filed, and the checks of filed values with the
// error lines they add.

#include "ScriptedUiServices.h"

#include "tax/verolomakearvot.h"
#include "tax/verolomakesaanto.h"
#include "tax/verolomaketarkistukset.h"

#include <gtest/gtest.h>

namespace zelvo::test {
namespace {

// Checks how amounts become text and how filed values are checked. Two formatting functions turn a
// number into its filed and its printed form. The checking functions share a run object: they take
// the place and the field description from it and append a line to its error list when a value
// breaks a rule. Those that also convert return the text even then, so an error never blocks the
// value.
TEST(Verolomakearvot, AmountsAsFiledAndAsPrinted)
{
    const struct {
        double summa;
        // The filed text has a decimal comma, at most two decimals and no closing zeros.
        const char* tyvi;
        // The printed text sets the cents apart by three spaces. Exactly 0 prints nothing, but
        // 0.004 is not zero: it prints a 0 with blanks where the cents would be.
        const char* tulostus;
    } tapaukset[] = {
        {4567.5, "4567,5", "4 567   50"},
        {4567, "4567", "4 567   00"},
        {0, "0", ""},
        {0.004, "0", "0     "},
        {0.05, "0,05", "0   05"},
        {-0.5, "-0,5", "-0   50"},
        {-4567.56, "-4567,56", "-4 567   56"},
        {1234567.891, "1234567,89", "1 234 567   89"},
    };
    for (const auto& t : tapaukset) {
        EXPECT_EQ(TyviarvoMuotoile(t.summa), QString::fromUtf8(t.tyvi)) << t.summa;
        EXPECT_EQ(SummaTulostettavaksi(t.summa), QString::fromUtf8(t.tulostus)) << t.summa;
    }
    EXPECT_EQ(SummaTulostettavaksi(57, QStringLiteral("###")), u"57");
}

TEST(Verolomakearvot, ChecksAddTheirLinesAndKeepTheValue)
{
    ScriptedUiServices ui;
    Sääntöajo ajo;
    ajo.lomakekohta = QStringLiteral("6B");
    // Returns the error list and empties it, so that a check sees only the lines added since the
    // last call.
    const auto viimeisin = [&] {
        const QString rivi = ajo.virhelista;
        ajo.virhelista.clear();
        return rivi;
    };

    ajo.kenttäkuvaus = QStringLiteral("330: Liikevaihto");
    EXPECT_EQ(SummaTyviarvoksi(ajo, -10.5), u"-10,5");
    EXPECT_EQ(viimeisin(), u"6B: 330: Liikevaihto. Virhesumma (ei saa olla negatiivinen): -10,50\r\n");
    // The error line uses up the description, which must be set again before the next check that
    // needs it.
    EXPECT_TRUE(ajo.kenttäkuvaus.isEmpty());
    EXPECT_EQ(SummaTyviarvoksi(ajo, 10), u"10");
    EXPECT_EQ(viimeisin(), u"");

    ajo.kenttäkuvaus = QStringLiteral("311: Omistusosuus");
    EXPECT_EQ(NumeroTyviarvoksi(ajo, 100.5), u"100,5");
    EXPECT_EQ(viimeisin(), u"");
    // The description set above is still there, because the valid 100,5 did not use it up. This
    // number has 7 characters against the limit of 6.
    EXPECT_EQ(NumeroTyviarvoksi(ajo, 4567890), u"4567890");
    EXPECT_EQ(viimeisin(), u"6B: 311: Omistusosuus. Numerossa saa olla max. 6 merkkiä: 4567890\r\n");

    const struct {
        const char* väli;
        bool kelpaa;
    } välit[] = {
        {"01012011-31122011", true},
        {"31122011-01012011", false},
        {"01012011 31122011", false},
        {"01012029-31122031", false},  // 2031 reads as 1931 under the century window
        {"01012011-3112201", false},
        {"32012011-31122011", false},
    };
    for (const auto& t : välit) {
        PvmVäliTarkasta(ajo, QString::fromUtf8(t.väli), QStringLiteral(": Tilikausi"));
        const QString rivi = viimeisin();
        EXPECT_EQ(rivi.isEmpty(), t.kelpaa) << t.väli;
        if (!t.kelpaa) {
            EXPECT_EQ(rivi, QStringLiteral("6B:: Tilikausi. Pvm:n pitää olla muodossa ppkkvvvv-ppkkvvvv: ") + QString::fromUtf8(t.väli) + "\r\n");
        }
    }
    // 2011 is not a leap year, so the form of the date is right but the day does not exist.
    PvmTarkasta(ajo, QStringLiteral("29022011"), QStringLiteral("537: Osingonjakopäätös pvm"));
    EXPECT_EQ(viimeisin(), u"6B:537: Osingonjakopäätös pvm. Pvm:n pitää olla muodossa ppkkvvvv: 29022011\r\n");

    // For 131052-308T, 131052308 leaves 25 when divided by 31, which stands for T, so U fails. For
    // 1234567 the weights 7, 9, 10, 5, 8, 4 and 2 give 153, which leaves 10 when divided by 11,
    // and 11 - 10 = 1 is the check digit.
    const struct {
        const char* tunnus;
        const char* virhe;
    } tunnukset[] = {
        {"1234567-1", ""},
        {"131052-308T", ""},
        {"131052-308U", "6B:010: Yrityksen y-tunnus. Virheellinen sotu: 131052-308U\r\n"},
        {"1234567-12", "6B:010: Yrityksen y-tunnus. Y-tunnus tai sotu: 1234567-12\r\n"},
        {"", "6B:010: Yrityksen y-tunnus. Y-tunnus tai sotu on tyhjä\r\n"},
    };
    for (const auto& t : tunnukset) {
        TunnusTarkasta(ajo, QString::fromUtf8(t.tunnus), QStringLiteral("010: Yrityksen y-tunnus"));
        EXPECT_EQ(viimeisin(), QString::fromUtf8(t.virhe)) << t.tunnus;
    }
    TunnusTarkasta(ajo, QStringLiteral("1234567-2"), QStringLiteral("010: Yrityksen y-tunnus"));
    // Only the start is compared, so the wording of the check digit message may change freely.
    EXPECT_TRUE(viimeisin().startsWith(QStringLiteral("6B:010: Yrityksen y-tunnus. ")));
}

}  // namespace
}  // namespace zelvo::test
