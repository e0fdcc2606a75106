/*
 * Turns the two kinds of grid into the table data that the printing takes, and checks columns and
 * cells on the way. Cells travel as lists and not as one separated text, so a bar or a semicolon
 * in the data stays in its cell. The second test also sends its table to the preview and reads the
 * page back.
 */
#include "TulostusTesti.h"

#include "platform/grid/DataGrid.h"
#include "platform/grid/FlexGrid.h"
#include "printing/ruudukkotulostus.h"
#include "printing/tulostustyo.h"

namespace zelvo::test {

namespace {

// Widths as texts, so a whole row of columns compares in one expression.
QStringList sarakeleveydet(const print::TableData& taulukko)
{
    QStringList leveydet;
    for (const print::TableColumn& sarake : taulukko.columns)
        leveydet << QString::number(sarake.width);
    return leveydet;
}

}  // namespace

using RuudukkoTulostus = TulostusTesti;

TEST_F(RuudukkoTulostus, FlexGridRowsKeepTheirCellsAndLeaveNarrowColumnsOut)
{
    grid::FlexGrid taulukko;
    taulukko.setRows(3);
    taulukko.setCols(3);
    taulukko.setColWidth(0, 1200);
    // A column of zero width is left out together with its cells, so "piilossa" must not appear
    // and the third column moves up to second place.
    taulukko.setColWidth(1, 0);
    taulukko.setColWidth(2, 2400);
    taulukko.setTextMatrix(0, 0, QStringLiteral("Tili"));
    taulukko.setTextMatrix(0, 2, QStringLiteral("Nimi"));
    taulukko.setTextMatrix(1, 0, QStringLiteral("1910"));
    taulukko.setTextMatrix(1, 1, QStringLiteral("piilossa"));
    taulukko.setTextMatrix(1, 2, QStringLiteral("Pankki | tili; 1"));

    const print::TableData tulos = FlexTaulukoksi(taulukko);
    EXPECT_EQ(sarakeleveydet(tulos), (QStringList{"1200", "2400"}));
    // The last row was never filled but still counts.
    ASSERT_EQ(tulos.rows.size(), 3u);
    EXPECT_EQ(tulos.rows[0], (QStringList{"Tili", "Nimi"}));
    EXPECT_EQ(tulos.rows[1], (QStringList{"1910", "Pankki | tili; 1"}));
}

TEST_F(RuudukkoTulostus, DataGridGivesItsCaptionsThenItsRowsToThePreview)
{
    grid::DataGrid taulukko;
    // The rows come as TAB-separated texts and the captions apart; in the result the captions are
    // row 0, so two records give three rows.
    taulukko.setRows({QStringLiteral("1910\tPankki|tili"), QStringLiteral("3000\tMyynti")},
                     {QStringLiteral("Tili"), QStringLiteral("Nimi")});
    taulukko.setColumnWidthTwips(0, 1500);
    taulukko.setColumnWidthTwips(1, 3000);

    const print::TableData tulos = DataGridTaulukoksi(taulukko);
    EXPECT_EQ(sarakeleveydet(tulos), (QStringList{"1500", "3000"}));
    ASSERT_EQ(tulos.rows.size(), 3u);
    EXPECT_EQ(tulos.rows[0], (QStringList{"Tili", "Nimi"}));
    EXPECT_EQ(tulos.rows[1], (QStringList{"1910", "Pankki|tili"}));

    TaulukkoEsikatseluun(QStringLiteral("Tilit"), tulos);
    const QStringList tekstit = TulostusPinta().document()->pageTexts(1);
    EXPECT_TRUE(tekstit.contains(QStringLiteral("Pankki|tili"))) << tekstit.join(" / ").toStdString();
    EXPECT_TRUE(tekstit.contains(QStringLiteral("Myynti")));
}

}  // namespace zelvo::test
