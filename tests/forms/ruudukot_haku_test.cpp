// F7 and Ctrl+F7 on a grid bound to a recordset.

#include "forms/ruudukot_haku.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/KeyCodes.h"
#include "ruudukot_tilit.h"

namespace zelvo::test {
namespace {

class TaulukkoHaku : public RuudukkoKehys {
protected:
    void SetUp() override
    {
        RuudukkoKehys::SetUp();
        lisää({{"1000", "Kassa", 5}, {"1910", "Pankkitili", 1910.5}, {"1920", "Toinen pankki", QVariant()},
               {"19", "Lyhyt", 1}, {"3000", "Myynti 19%", QVariant()}});
        rs = tilit();
        grid.bind(rs.get());
    }

    // One F7 (or Ctrl+F7) with the search text kept between calls.
    int16_t etsi(int16_t vaihto = 0)
    {
        näppäin = ui::KeyF7;
        return TaulukkoEtsi(form(), näppäin, vaihto, *rs, etsittävä, grid);
    }
    QString nykyinen() { return rs->value(QStringLiteral("Tilinro")).value_or(QVariant()).toString(); }

    std::unique_ptr<jet::Recordset> rs;
    grid::DataGrid grid;
    QString etsittävä;
    int16_t näppäin = 0;
};

TEST_F(TaulukkoHaku, TextIsFoundAnywhereInAnyCaseFromTheFirstRecord)
{
    rs->moveLast();
    vastaa(QStringLiteral("  pankki "));
    EXPECT_EQ(etsi(), -1);
    EXPECT_EQ(näppäin, 0);
    EXPECT_EQ(etsittävä, QStringLiteral("PANKKI"));
    EXPECT_EQ(nykyinen(), QStringLiteral("1910"));
    EXPECT_EQ(grid.row(), 2);  // the grid shows the hit (ordered by number: 1000, 19, 1910, …)
    EXPECT_EQ(huomautus(), QStringLiteral("Löytyi etsittävä tieto: 'PANKKI', kenttä: Tilin_nimi = Pankkitili"));

    // Ctrl+F7 goes on after the hit, then runs out.
    EXPECT_EQ(etsi(ui::CtrlMask), -1);
    EXPECT_EQ(nykyinen(), QStringLiteral("1920"));
    EXPECT_EQ(etsi(ui::CtrlMask), -1);
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(huomautus(), QStringLiteral("Ei löytynyt etsittävää tietoa: 'PANKKI'"));
}

TEST_F(TaulukkoHaku, PatternsMustMatchAWholeValue)
{
    struct Tapaus {
        const char* kuvio;
        const char* löytyy;
    };
    // Column 0 only, so the names do not match.
    grid.split(0).selStartCol = 0;
    for (const Tapaus& t : {Tapaus{"1*", "1000"}, Tapaus{"19##", "1910"}, Tapaus{"19", "19"}, Tapaus{"[3]*", "3000"}}) {
        vastaa(QString::fromUtf8(t.kuvio));
        EXPECT_EQ(etsi(), -1) << t.kuvio;
        EXPECT_EQ(nykyinen(), QString::fromUtf8(t.löytyy)) << t.kuvio;
    }
    // "19#" wants three characters: no value has them.
    vastaa(QStringLiteral("19#"));
    etsi();
    EXPECT_EQ(huomautus(), QStringLiteral("Ei löytynyt etsittävää tietoa: '19#'"));

    // A number matches by its digits: the blank in front of a positive number is no character
    // of the value (the balances in number order of the accounts: 5, 1, 1910.5).
    grid.split(0).selStartCol = 2;
    for (const Tapaus& t : {Tapaus{"#", "1000"}, Tapaus{"1910.#", "1910"}, Tapaus{"1", "19"}}) {
        vastaa(QString::fromUtf8(t.kuvio));
        EXPECT_EQ(etsi(), -1) << t.kuvio;
        EXPECT_EQ(nykyinen(), QString::fromUtf8(t.löytyy)) << t.kuvio;
    }
}

TEST_F(TaulukkoHaku, SecondSplitSelectionLimitsTheFields)
{
    grid.split(1).selStartCol = 1;
    grid.split(1).selEndCol = 1;
    vastaa(QStringLiteral("19"));
    etsi();
    EXPECT_EQ(nykyinen(), QStringLiteral("3000"));  // "Myynti 19%", not the numbers
}

TEST_F(TaulukkoHaku, CancelAndOtherKeys)
{
    etsittävä = QStringLiteral("KASSA");
    vastaa(std::nullopt);
    EXPECT_EQ(etsi(), 0);
    EXPECT_EQ(näppäin, ui::KeyF7);
    EXPECT_EQ(etsittävä, QString());
    // Ctrl+F7 with no text asks, as F7 does.
    vastaa(QStringLiteral("kassa"));
    EXPECT_EQ(etsi(ui::CtrlMask), -1);
    EXPECT_EQ(nykyinen(), QStringLiteral("1000"));

    näppäin = ui::KeyF9;
    EXPECT_EQ(TaulukkoEtsi(form(), näppäin, 0, *rs, etsittävä, grid), 0);
    EXPECT_EQ(näppäin, ui::KeyF9);
}

TEST_F(TaulukkoHaku, BookmarkMovesTheGridAndRefusesMissingRows)
{
    EXPECT_TRUE(TaulukkoKirjanmerkki(grid, 3));
    EXPECT_EQ(nykyinen(), QStringLiteral("1920"));
    EXPECT_FALSE(TaulukkoKirjanmerkki(grid, 9));
}

}  // namespace
}  // namespace zelvo::test
