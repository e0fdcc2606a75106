// Flex-grid routines over a recordset: headings, formats by field type, subtotal rows.

#include "forms/ruudukot_flex.h"
#include "platform/grid/FlexGrid.h"
#include "ruudukot_tilit.h"

namespace zelvo::test {
namespace {

class FlexRutiinit : public RuudukkoKehys {
protected:
    void SetUp() override
    {
        RuudukkoKehys::SetUp();
        FlexMuotoilijaAsenna();
        lisää({{"1000", "Kassa", 1.5}, {"1001", "Kassa", 2}, {"2000", "Pankki", 10}});
        rs = tilit();
        taulukko.setCols(rs->fieldCount() + 1);
        taulukko.setRows(1);
        for (bool on = rs->moveFirst(); on && !rs->eof(); on = rs->moveNext()) {
            const int r = taulukko.Rows();
            taulukko.setRows(r + 1);
            for (int k = 0; k < rs->fieldCount(); ++k)
                taulukko.setTextMatrix(r, k + 1, rs->value(k).value_or(QVariant()));
        }
        rs->moveFirst();
    }
    void TearDown() override
    {
        grid::FlexGrid::setFormatter({});
        RuudukkoKehys::TearDown();
    }
    std::unique_ptr<jet::Recordset> rs;
    grid::FlexGrid taulukko;
};

TEST_F(FlexRutiinit, HeadingsAndFormatsByFieldType)
{
    int16_t muistio = 5;
    FlexSarakkeetMuotoile(*rs, taulukko, muistio);
    EXPECT_EQ(muistio, 0);
    EXPECT_EQ(taulukko.TextMatrix(0, 3), QStringLiteral("Saldo"));
    EXPECT_EQ(FlexSarakeNimellä(taulukko, QStringLiteral("saldo")), 3);
    EXPECT_EQ(FlexSarakeNimellä(taulukko, QStringLiteral("Ei")), -1);
    EXPECT_EQ(taulukko.ColFormat(3), QStringLiteral("0000000.00"));
    EXPECT_EQ(taulukko.ColFormat(4), QStringLiteral("dd.mm.yyyy"));
    EXPECT_EQ(taulukko.TextMatrix(1, 3), QStringLiteral("0000001,50"));
    EXPECT_EQ(taulukko.ColWidthMax(), 4000);
}

TEST_F(FlexRutiinit, CurrencyColumnsGetTotalsPerGroup)
{
    int16_t muistio = 0;
    FlexSarakkeetMuotoile(*rs, taulukko, muistio);
    QString summat;
    FlexSarakeFormaatit(*rs, taulukko, summat, QStringLiteral("2"));
    EXPECT_EQ(summat, QStringLiteral("3"));
    EXPECT_EQ(taulukko.TextMatrix(1, 3), QStringLiteral("1,50"));
    // Kassa, Kassa, "Kassa yhteensä", Pankki, "Pankki yhteensä", "Kaikki yhteensä".
    ASSERT_EQ(taulukko.Rows(), 7);
    EXPECT_EQ(taulukko.TextMatrix(3, 2), QStringLiteral("Kassa yhteensä"));
    EXPECT_EQ(taulukko.TextMatrix(3, 3), QStringLiteral("3,50"));
    EXPECT_EQ(taulukko.TextMatrix(6, 1), QStringLiteral("Kaikki yhteensä"));
    EXPECT_EQ(taulukko.TextMatrix(6, 3), QStringLiteral("13,50"));
    EXPECT_EQ(taulukko.cellBackColor(6, 3), QColor(255, 0, 255));
    EXPECT_EQ(taulukko.cellBackColor(3, 3), QColor(0, 0, 255));
}

}  // namespace
}  // namespace zelvo::test
