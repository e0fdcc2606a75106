/*
 * Prints tables through the preview or a PDF job and checks the placed texts, fonts, colours and
 * lines. A table text begins with its column widths, where > means right-aligned, and goes on with
 * rows that end in a semicolon; ready cell lists are accepted too. Global settings steer the
 * result: the table kind, which falls back to 0 after a table, the column attributes, the repeated
 * heading and the page-top lines. They therefore have to be set before the table they concern.
 */
#include "Pdfteksti.h"
#include "TulostusTesti.h"

#include "core/kaannokset.h"
#include "platform/print/FontStyle.h"
#include "printing/sivutapahtumat.h"
#include "printing/solumerkinnat.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostustyo.h"

#include <QFile>
#include <QRegularExpression>

#include <cmath>

namespace zelvo::test {

namespace {

// Counts the texts that begin with alku, so pass "Rivi " with its blank to take in all numbered
// rows.
int rivienMäärä(const print::PrintDocument& dokumentti, int sivu, const QString& alku)
{
    int määrä = 0;
    for (const QString& rivi : dokumentti.pageTexts(sivu)) {
        määrä += rivi.startsWith(alku) ? 1 : 0;
    }
    return määrä;
}

// A text item carries a reference to a font held by the document, so it has to be looked up in the
// document it came from. The item must not be null.
const print::FontStyle& fontti(const print::PrintDocument& dokumentti, const print::TextItem* t)
{
    return dokumentti.font(t->font);
}

}  // namespace

using TableTest = TulostusTesti;

TEST_F(TableTest, HeadingRepeatsOnEveryPageOfALongTable)
{
    const auto dokumentti = esikatselu([] {
        ToistuvaOtsikkotaulukko = QStringLiteral("|2000|>1500;|Tili|Summa;");
        // Page 1 has begun before the heading was set: it prints the heading itself.
        VsPrinterTable(ToistuvaOtsikkotaulukko);
        for (int i = 1; i <= 150; ++i) {
            // Set again on each round, because the kind holds for one table; without it each row
            // would be the first row of its own table and print bold.
            Taulukkolaji = 1;
            VsPrinterTable(QStringLiteral("|2000|>1500;|Rivi %1|%2,00;").arg(i).arg(i));
        }
    });
    ASSERT_EQ(dokumentti->pageCount(), 3);
    for (int sivu = 1; sivu <= 3; ++sivu) {
        const print::TextItem* otsikko = teksti(*dokumentti, sivu, QStringLiteral("Tili"));
        ASSERT_NE(otsikko, nullptr);
        EXPECT_TRUE(fontti(*dokumentti, otsikko).bold) << "the repeated heading is bold on page " << sivu;
        const auto osuma = dokumentti->findText(QStringLiteral("Rivi "), sivu);
        // The page found is compared too, so that a hit on some other page does not count for this
        // one.
        ASSERT_TRUE(osuma && osuma->page == sivu);
        EXPECT_LT(otsikko->topLeft.y(), osuma->rect.top());
        EXPECT_EQ(rivienMäärä(*dokumentti, sivu, QStringLiteral("Tili")), 1);
    }
    // The sum shows that no row was lost or printed twice at a page change.
    EXPECT_EQ(rivienMäärä(*dokumentti, 1, QStringLiteral("Rivi ")) + rivienMäärä(*dokumentti, 2, QStringLiteral("Rivi ")) +
                  rivienMäärä(*dokumentti, 3, QStringLiteral("Rivi ")),
              150);
    EXPECT_TRUE(ToistuvaOtsikkotaulukko.isEmpty()) << "the job end clears the heading";
    EXPECT_FALSE(fontti(*dokumentti, teksti(*dokumentti, 1, QStringLiteral("Rivi 1"))).bold)
        << "Taulukkolaji 1 leaves row 1 in the running weight";
}

TEST_F(TableTest, PageTopLinesCarryTheCountedPageNumber)
{
    const auto dokumentti = esikatselu([] {
        // The mark is replaced as each page begins, so the same stored line gives 3 on the third
        // page.
        SivunAlkurivit = QStringLiteral("|3000;|Tili 1910 sivu #tulostuksensivunro#;\r\n");
        for (int i = 1; i <= 200; ++i) {
            VsPrinterTable(QStringLiteral("|2000;|r%1;").arg(i));
        }
    });
    ASSERT_GE(dokumentti->pageCount(), 3);
    EXPECT_NE(teksti(*dokumentti, 3, QStringLiteral("Tili 1910 sivu 3")), nullptr);
}

TEST_F(TableTest, CellTagsGiveBoldColoursFillRowBackgroundAndPageWideLine)
{
    // Needed to work out how many hyphens fit into a cell of this font.
    const double viivanLeveys = print::fontMetrics(print::FontStyle{QStringLiteral("Arial"), 10}).horizontalAdvance(
        QLatin1Char('-'));
    const auto dokumentti = esikatselu([] {
        Taulukkolaji = 1;
        // Four rows of two cells. The kind set above leaves the first row unbolded, so any bold
        // found below comes from a tag.
        VsPrinterTable(QStringLiteral("|2000|2000;|<rtvk>Otsikko|<p><b>punainen;|<b>lihava|<täytä>-;|<h>harmaa|<TÄYTÄ>;"
                                      "|<sivunlevyinenviiva>| <p>ei merkintä;"));
    });
    // One tag is taken from the start of a cell: <p> sets colour and weight, and the <b> after it
    // prints as plain text.
    const print::TextItem* punainen = teksti(*dokumentti, 1, QStringLiteral("<b>punainen"));
    ASSERT_NE(punainen, nullptr);
    EXPECT_EQ(punainen->colour, 128u);
    EXPECT_TRUE(fontti(*dokumentti, punainen).bold);
    EXPECT_TRUE(fontti(*dokumentti, teksti(*dokumentti, 1, QStringLiteral("lihava"))).bold);
    const print::TextItem* harmaa = teksti(*dokumentti, 1, QStringLiteral("harmaa"));
    EXPECT_EQ(harmaa->colour, 8421504u);
    EXPECT_FALSE(fontti(*dokumentti, harmaa).bold);
    // A fill repeats its character as often as it fits between the paddings, rounded down so that
    // the text stays inside the column.
    EXPECT_NE(teksti(*dokumentti, 1, QString(int(std::floor((2000 - 2 * print::CellPadding) / viivanLeveys)), QLatin1Char('-'))), nullptr);
    // With nothing after the tag, the cell is filled with ">". The capitals show that the case of
    // a tag does not matter.
    EXPECT_NE(teksti(*dokumentti, 1, QStringLiteral(">").repeated(
                                         int(std::floor((2000 - 2 * print::CellPadding) / print::fontMetrics(print::FontStyle{QStringLiteral("Arial"), 10})
                                                                  .horizontalAdvance(QLatin1Char('>')))))),
              nullptr);
    // The blank before the tag makes it ordinary text.
    EXPECT_NE(teksti(*dokumentti, 1, QStringLiteral(" <p>ei merkintä")), nullptr);

    bool taustaLöytyi = false;
    bool viivaLöytyi = false;
    for (const print::PageItem& osa : dokumentti->pages()[0].items) {
        if (const auto* r = std::get_if<print::RectItem>(&osa)) {
            taustaLöytyi |= r->brush.colour == 13697023u;
        }
        if (const auto* l = std::get_if<print::LineItem>(&osa)) {
            // The columns together are 4000 wide, so a level line that starts at 500 and ends
            // beyond 5000 follows the page and not the table.
            viivaLöytyi |= l->from.x() == 500 && l->from.y() == l->to.y() && l->to.x() > 5000;
        }
    }
    EXPECT_TRUE(taustaLöytyi);
    EXPECT_TRUE(viivaLöytyi);
    EXPECT_NE(teksti(*dokumentti, 1, QStringLiteral("Otsikko")), nullptr);
}

// A balance list with cents and negative amounts, printed to a PDF file: the reader finds every
// account on its line with its amount, the fill row, and the amounts right-aligned at the edge of
// their column. Hand figures: 1 234,56 - 1 530,78 - 0,05 = -296,27.
TEST_F(TableTest, AmountsWithCentsAndSignsReadBackFromThePdfRightAligned)
{
    // A file name set before the job starts sends the output to a PDF.
    TulostustiedostoNimi = kansio.filePath(QStringLiteral("Saldot.pdf"));
    QString otsikko = QStringLiteral("Saldoluettelo");
    QString alatunniste;
    ASSERT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 2, 0), 0);
    // Held as a shared pointer, so the page items can still be examined after the job has ended.
    const std::shared_ptr<const print::PrintDocument> dokumentti = TulostusPinta().document();
    VsPrinterTable(QStringLiteral("|3000|>2000;|Tili|Saldo;|1910 Pankki|1 234,56;|3000 Myynti|-1 530,78;"
                                  "|2939 Alv-velka|-0,05;|<TÄYTÄ>-|<TÄYTÄ>-;|<b>Yhteensä|-296,27;"));
    VsPrinterLoppu();
    ASSERT_TRUE(QFile::exists(TulostustiedostoNimi));

    const print::TextItem* tili = teksti(*dokumentti, 1, QStringLiteral("Tili"));
    ASSERT_NE(tili, nullptr);
    for (const char* summa : {"1 234,56", "-1 530,78", "-0,05", "-296,27", "Saldo"}) {
        const print::TextItem* t = teksti(*dokumentti, 1, QString::fromUtf8(summa));
        ASSERT_NE(t, nullptr);
        const double oikeaReuna = t->topLeft.x() + print::fontMetrics(dokumentti->font(t->font)).horizontalAdvance(t->text);
        // The columns end at 3000 + 2000 = 5000. The left text starts one padding in and an amount
        // ends one padding before the edge, hence two paddings less. The width is measured in each
        // item's own font, because bold text is wider.
        EXPECT_NEAR(oikeaReuna - tili->topLeft.x(), 5000 - 2 * print::CellPadding, 1) << summa;
    }

    const std::optional<QString> luettu = PdfTeksti(TulostustiedostoNimi);
    if (!luettu)
        GTEST_SKIP() << "pdftotext is not installed";
    // These are patterns: " +" allows for any number of blanks between the columns, and -{20,}
    // asks for at least twenty hyphens in both cells of the fill row.
    for (const char* rivi : {"Tili +Saldo", "1910 Pankki +1 234,56", "3000 Myynti +-1 530,78", "2939 Alv-velka +-0,05",
                             "-{20,} +-{20,}", "Yhteensä +-296,27"}) {
        EXPECT_TRUE(luettu->contains(QRegularExpression(QString::fromUtf8(rivi)))) << rivi << " in\n" << luettu->toStdString();
    }
}

TEST_F(TableTest, OwnAttributesOfACellLeaveTheRunningFontAlone)
{
    const auto dokumentti = esikatselu([] {
        Taulukkolaji = 1;
        // The tag lists attributes as number and value pairs: 1 is the font name, 3 bold and 13
        // the colour. They hold for this cell, and the next one prints in the running font again.
        VsPrinterTable(QStringLiteral("|2000|2000;|x|y;|<sarakeattr:1:Times New Roman,3:1,13:255>sana|tavallinen;"));
    });
    const print::TextItem* sana = teksti(*dokumentti, 1, QStringLiteral("sana"));
    ASSERT_NE(sana, nullptr);
    EXPECT_EQ(sana->colour, 255u);
    EXPECT_TRUE(fontti(*dokumentti, sana).bold);
    EXPECT_EQ(fontti(*dokumentti, sana).name, QStringLiteral("Times New Roman"));
    const print::TextItem* tavallinen = teksti(*dokumentti, 1, QStringLiteral("tavallinen"));
    EXPECT_EQ(tavallinen->colour, 0u);
    EXPECT_FALSE(fontti(*dokumentti, tavallinen).bold);
}

TEST_F(TableTest, ColumnAttributesAreStoredFromFormulas)
{
    VsPrinterTableAtribuutit(2, QStringLiteral("Fonttikoko=14"));
    EXPECT_EQ(SarakeAttribuutit[2], QStringLiteral("2;14"));
    // Names are matched without regard to case and turned into the same numbers, 2 for the size
    // and 3 for bold. The unknown name is dropped, leaving "2;8,3;1".
    VsPrinterTableAtribuutit(3, QStringLiteral("FONTTIKOKO=8;leveä=1;tuntematon=5"));
    EXPECT_EQ(SarakeAttribuutit[3], QStringLiteral("2;8,3;1"));
    // A call replaces what the column had. With no known name in it, nothing remains of the
    // earlier attributes.
    VsPrinterTableAtribuutit(3, QStringLiteral("muu=1"));
    EXPECT_TRUE(SarakeAttribuutit[3].isEmpty());
    // A column number out of range is refused with false.
    EXPECT_FALSE(VsPrinterTableAtribuutit(101, QStringLiteral("Leveä=1")));
    SarakeattribuutitTyhjennä();
    EXPECT_TRUE(SarakeAttribuutit[2].isEmpty());
}

TEST_F(TableTest, PreviousCellAttributesAreUndoneByTheTableKind)
{
    const auto dokumentti = esikatselu([] {
        // Because of the offset column, number 2 is the first cell of the text, here a. Kind 3
        // undoes its bold before b is printed.
        SarakeAttribuutit[2] = QStringLiteral("3;1");
        Taulukkolaji = 3;
        VsPrinterTable(QStringLiteral("|2000|2000|2000;|a|b|c;"));
        SarakeAttribuutit[2] = QStringLiteral("13;255,");
        // Kind 1 resets the font but not the colour, so what d sets runs on through e and f.
        Taulukkolaji = 1;
        VsPrinterTable(QStringLiteral("|2000|2000|2000;|d|e|f;"));
        // The colour attribute is still stored for column 2 and colours g, but kind 3 restores
        // black after it.
        Taulukkolaji = 3;
        VsPrinterTable(QStringLiteral("|2000|2000|2000;|g|h|i;"));
    });
    // Column 1 is the empty offset column.
    EXPECT_TRUE(fontti(*dokumentti, teksti(*dokumentti, 1, QStringLiteral("a"))).bold);
    EXPECT_FALSE(fontti(*dokumentti, teksti(*dokumentti, 1, QStringLiteral("b"))).bold);
    EXPECT_EQ(teksti(*dokumentti, 1, QStringLiteral("e"))->colour, 255u);
    EXPECT_EQ(teksti(*dokumentti, 1, QStringLiteral("f"))->colour, 255u) << "the font reset leaves the colour";
    EXPECT_EQ(teksti(*dokumentti, 1, QStringLiteral("i"))->colour, 0u) << "the restore list puts black back";
}

TEST_F(TableTest, HeadingRowIsBoldUnlessTheKindSaysOtherwise)
{
    const auto dokumentti = esikatselu([] {
        VsPrinterTable(QStringLiteral("|2000|2000;|A| ;|B;"));
        // The kind has been used up by the table just printed.
        EXPECT_EQ(Taulukkolaji, 0);
        Taulukkolaji = 5;
        VsPrinterTable(QStringLiteral("|2000;|C;"));
        // Back at kind 0, so this single row is a heading and bold.
        VsPrinterTable(QStringLiteral("|2000;|D"));
    });
    EXPECT_TRUE(fontti(*dokumentti, teksti(*dokumentti, 1, QStringLiteral("A"))).bold);
    EXPECT_FALSE(fontti(*dokumentti, teksti(*dokumentti, 1, QStringLiteral("B"))).bold);
    EXPECT_FALSE(fontti(*dokumentti, teksti(*dokumentti, 1, QStringLiteral("C"))).bold);
    EXPECT_TRUE(fontti(*dokumentti, teksti(*dokumentti, 1, QStringLiteral("D"))).bold)
        << "the kind holds for one table; a table without its final ';' prints its row";
}

TEST_F(TableTest, CellsGivenAsAListMayHoldSeparators)
{
    print::TableData taulukko;
    taulukko.columns = {{2000, print::CellAlignment::Left, {}}, {3000, print::CellAlignment::Left, {}}};
    taulukko.rows = {{QStringLiteral("Tili"), QStringLiteral("Selite")},
                     {QStringLiteral("1910"), QStringLiteral("Lasku 12|13; maksettu")}};
    const auto dokumentti = esikatselu([&] { VsPrinterTable(taulukko); });
    EXPECT_NE(teksti(*dokumentti, 1, QStringLiteral("Lasku 12|13; maksettu")), nullptr);
}

// Every cell passes the word table and the company's translations; a cell that is a command to
// the word table acts on it and prints empty, and the cells after it see the table it left.
TEST_F(TableTest, CellsGivenAsAListAreTranslatedOneByOne)
{
    print::TableData taulukko;
    taulukko.columns = {{2000, print::CellAlignment::Left, {}}, {2000, print::CellAlignment::Left, {}},
                        {2000, print::CellAlignment::Left, {}}, {2000, print::CellAlignment::Left, {}}};
    taulukko.rows = {{QStringLiteral("Lasku 12"), QStringLiteral("Maksu"), QStringLiteral("toimintotyhjennä"),
                      QStringLiteral("Lasku 13")}};
    const auto dokumentti = esikatselu([&] {
        // The word table replaces a word inside a cell: "Lasku 12" becomes "Invoice 12".
        Käännöstaulu = {{QStringLiteral("Lasku"), QStringLiteral("Invoice")}};
        TulostusToisellaKielellä = 1;
        // The company's translations are one text, each entry between a line feed and a carriage
        // return with a bar between the word and its translation.
        KielikäännösTiedosto = QStringLiteral("\nMaksu|Payment\r");
        // Translates the cells in the caller's own table, which is why the result can be read from
        // taulukko afterwards.
        VsPrinterTablePaikallaan(taulukko);
    });
    EXPECT_NE(teksti(*dokumentti, 1, QStringLiteral("Invoice 12")), nullptr);
    EXPECT_NE(teksti(*dokumentti, 1, QStringLiteral("Payment")), nullptr);
    // The command in the third cell has emptied the word table by now, so this cell keeps its
    // word, although the first one was translated.
    EXPECT_NE(teksti(*dokumentti, 1, QStringLiteral("Lasku 13")), nullptr);
    EXPECT_TRUE(Käännöstaulu.empty());
    EXPECT_EQ(taulukko.rows[0], (QStringList{"Invoice 12", "Payment", "", "Lasku 13"}));
    // Both settings are global and would go on translating the next table.
    KielikäännösTiedosto.clear();
    TulostusToisellaKielellä = 0;

    // With no table and no second language a command is still one; other cells stay as they are.
    taulukko.rows = {{QStringLiteral("Toimistokulut"), QStringLiteral("ToimintoTyhjennä"), QStringLiteral("Tositteet"),
                      QString()}};
    esikatselu([&] { VsPrinterTablePaikallaan(taulukko); });
    // The command is recognised in any case. "Toimistokulut" shares its first letters but is no
    // command and stays.
    EXPECT_EQ(taulukko.rows[0], (QStringList{"Toimistokulut", "", "Tositteet", ""}));
}

}  // namespace zelvo::test
