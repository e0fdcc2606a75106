// The chart text read into grid rows: fields, skipped and corrected lines, indents and sort keys.

#include "accounts/tilikarttateksti.h"
#include "session/tilihaut.h"
#include "core/lukuasetukset.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

// A case with luetaan false stops after that field. Its expected columns stay default QStrings and
// are not compared, because the loop moves on once it has checked that no row came out.
struct Tapaus {
    const char* nimi;
    QString rivi;       // one line of the file
    bool luetaan;
    QString koodi;      // the row's code after the corrections
    QString otsikkonro; // column 1
    QString tilinro;    // column 2
    QString näyttönimi; // column 3
    QString lajittelu;  // column 4
};

TEST(TilikarttaTekstistä, TheLinesOfTheChartAsTheGridShowsThem)
{
    // Three-digit keys are ten times the number, shifted by the code. A heading lands just below
    // its accounts: 149 with code 2 gives 1490 - 0.01 + 0.002 = 1489.992. A total lands just above
    // them: 149 with code 9 gives 1499 + 0.009 = 1499.009. The indent follows the code: one space
    // for 1, two for 2, four for 4, eight for 5, none for 8 and 9. A code 5 row has its number in
    // column 2 and leaves column 1 empty; the other rows do the reverse.
    const QList<Tapaus> tapaukset{
        {"posting account, number in the later column", QStringLiteral("1500\t5\t\t1500\tKassa"), true,
         QStringLiteral("5"), QString(), QStringLiteral("1500"), QStringLiteral("        Kassa"), QStringLiteral("1500")},
        {"level-2 heading of three digits", QStringLiteral("149\t2\tAineettomat hyödykkeet"), true, QStringLiteral("2"),
         QStringLiteral("149"), QString(), QStringLiteral("  Aineettomat hyödykkeet"), QStringLiteral("1489,992")},
        {"149's total codes swap: 8 is read as 9", QStringLiteral("149\t8\tAineettomat yhteensä"), true,
         QStringLiteral("9"), QStringLiteral("149"), QString(), QStringLiteral("Aineettomat yhteensä"),
         QStringLiteral("1499,009")},
        {"298 with code 8 is read as 9", QStringLiteral("298\t8\tx"), true, QStringLiteral("9"), QStringLiteral("298"),
         QString(), QStringLiteral("x"), QStringLiteral("2989,009")},
        {"298 with code 9 is read as 8", QStringLiteral("298\t9\tx"), true, QStringLiteral("8"), QStringLiteral("298"),
         QString(), QStringLiteral("x"), QStringLiteral("2989,008")},
        {"238 with code 9 is read as 8", QStringLiteral("238\t9\tx"), true, QStringLiteral("8"), QStringLiteral("238"),
         QString(), QStringLiteral("x"), QStringLiteral("2389,008")},
        {"199 with code 8 is read", QStringLiteral("199\t8\tVastaavaa yhteensä"), true, QStringLiteral("8"),
         QStringLiteral("199"), QString(), QStringLiteral("Vastaavaa yhteensä"), QStringLiteral("1999,008")},
        {"level-1 heading, fields trimmed, empty fields passed over",
         QStringLiteral(" 100 \t 1 \t\t VASTAAVAA "), true, QStringLiteral("1"), QStringLiteral("100"), QString(),
         QStringLiteral(" VASTAAVAA"), QStringLiteral("999,991")},
        {"four-digit heading is its own key", QStringLiteral("3000\t4\tLiikevaihto"), true, QStringLiteral("4"),
         QStringLiteral("3000"), QString(), QStringLiteral("    Liikevaihto"), QStringLiteral("3000")},
        {"199 with code 9 is skipped", QStringLiteral("199\t9\tx"), false},
        {"2375 is never read (posting)", QStringLiteral("2375\t5\t\t2375\tTilikauden voitto"), false},
        {"2375 is never read (heading)", QStringLiteral("2375\t1\tTilikauden voitto"), false},
        {"9999 is never read", QStringLiteral("9999\t8\tx"), false},
        {"code 0 is skipped", QStringLiteral("100\t0\tx"), false},
        {"an empty code is skipped", QStringLiteral("100\t\tx"), false},
        {"a posting account without its number is skipped", QStringLiteral("1500\t5\t\t\t"), false},
    };
    for (const Tapaus& t : tapaukset) {
        // Adds the case's name to a failure message, since all cases fail at the same source
        // lines.
        SCOPED_TRACE(t.nimi);
        const TilikarttaLuettu luettu = TilikarttaTekstistä(t.rivi);
        // This has to be an ASSERT, because first() below needs a row to exist. A failure leaves
        // the whole test, so the later cases do not run.
        ASSERT_EQ(luettu.rivit.size(), t.luetaan ? 1 : 0);
        // Lines skipped for their number, for code 0 or for an empty code are dropped silently and
        // do not count as unknown codes.
        EXPECT_TRUE(luettu.tuntemattomatKoodit.isEmpty());
        if (!t.luetaan)
            continue;
        const QStringList rivi = luettu.rivit.first();
        // Comparing whole lists also checks that a row has exactly five columns. The extra
        // parentheses stop the macro from splitting the braced list at its commas.
        EXPECT_EQ(rivi, (QStringList{t.koodi, t.otsikkonro, t.tilinro, t.näyttönimi, t.lajittelu}));
    }
}

TEST(TilikarttaTekstistä, EveryLineReachesTheRowsAndKeysOutOfOrderAreMarked)
{
    // No line end after the last line; 1500 comes before 1400.
    const QString teksti = QStringLiteral("100\t1\tVASTAAVAA\r\n1500\t5\t\t1500\tKassa\r\n"
                                          "1400\t5\t\t1400\tVarasto\r\n1700\t5\t\t1700\tSaamiset");
    const TilikarttaLuettu luettu = TilikarttaTekstistä(teksti);
    ASSERT_EQ(luettu.rivit.size(), 4);
    EXPECT_EQ(luettu.rivit.last()[TilikarttaTilinro], QStringLiteral("1700"));
    // Positions are row indexes from 0. The keys run 999.991, 1500, 1400, 1700, so only row 2
    // falls below the row before it.
    EXPECT_EQ(luettu.järjestyksestäPoikkeavat, QList<int>{2});
}

TEST(TilikarttaTekstistä, LinesOfAnUnknownCodeAreListedNotRead)
{
    // The unknown code 7 stands between two known lines, which shows that reading goes on after
    // it.
    const TilikarttaLuettu luettu =
        TilikarttaTekstistä(QStringLiteral("100\t1\tVASTAAVAA\r\n150\t7\tOutoa\r\n1500\t5\t\t1500\tKassa\r\n"));
    ASSERT_EQ(luettu.rivit.size(), 2);
    EXPECT_EQ(luettu.rivit[1][TilikarttaNimi], QStringLiteral("        Kassa"));
    // The line is kept whole, with its TABs but without its line end.
    EXPECT_EQ(luettu.tuntemattomatKoodit, QStringList{QStringLiteral("150\t7\tOutoa")});
}

TEST(TilikarttaRivinLajittelu, ThreeDigitNumbersSitAroundTheirAccounts)
{
    EXPECT_DOUBLE_EQ(TilikarttaRivinLajittelu(QStringLiteral("149"), QStringLiteral("2")), 1489.992);
    EXPECT_DOUBLE_EQ(TilikarttaRivinLajittelu(QStringLiteral("149"), QStringLiteral("9")), 1499.009);
    // The code is used as given here. The reader's row for 149 with code 8 has 1499,009 instead,
    // because the swap of 8 and 9 belongs to the reading.
    EXPECT_DOUBLE_EQ(TilikarttaRivinLajittelu(QStringLiteral("149"), QStringLiteral("8")), 1499.008);
    EXPECT_DOUBLE_EQ(TilikarttaRivinLajittelu(QStringLiteral("1500"), QStringLiteral("5")), 1500);
}

TEST(TilikarttaRivinLajittelu, AFiveDigitAccountSitsAfterItsFourDigitOneAsTheAccountWindowKeysIt)
{
    // The fifth digit becomes a decimal: 19101 / 10 = 1910.1. Taken as a plain number it would
    // sort after every four-digit account.
    EXPECT_DOUBLE_EQ(TilikarttaRivinLajittelu(QStringLiteral("19101"), QStringLiteral("5")), 1910.1);
    // Both functions must give the same key, so a change to one has to be matched in the other.
    EXPECT_DOUBLE_EQ(TilikarttaRivinLajittelu(QStringLiteral("19101"), QStringLiteral("5")),
                     TilinroLajitteluLaske(QStringLiteral("19101"), QStringLiteral("-1")));
    // Between 1910 and 1920, and before the total of the section.
    const TilikarttaLuettu luettu = TilikarttaTekstistä(
        QStringLiteral("1910\t5\t\t1910\tPankki\r\n19101\t5\t\t19101\tPankki 2\r\n1920\t5\t\t1920\tPankki 3\r\n199\t8\tYhteensä"));
    // The keys rise through 1910, 1910.1, 1920 and 1999.008, so no row is marked.
    EXPECT_TRUE(luettu.järjestyksestäPoikkeavat.isEmpty());
    ASSERT_EQ(luettu.rivit.size(), 4);
    EXPECT_EQ(luettu.rivit[1][TilikarttaLajittelu], QStringLiteral("1910") + DesimaaliErotin + u'1');
}

}  // namespace
}  // namespace zelvo
