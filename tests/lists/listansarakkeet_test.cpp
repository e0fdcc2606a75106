// The column layout of a list: widths from types, sizes, formats and headings at an "X" of 130
// twips, alignment signs, selection-only and heading fields, the ABC columns and the progress
// divisor.

#include "lists/kentanotsikko.h"
#include "lists/listaajo.h"
#include "lists/listansarakkeet.h"
#include "lists/listavirhe.h"

#include "database/kaava.h"

#include <gtest/gtest.h>

namespace zelvo::test {

namespace {

// Feeds field types and option strings to the width, alignment and heading functions one at a
// time, then passes whole lists to ListanSarakkeetAsettele, which joins the same results into a
// format string, a heading row and one record per field. Types are matched to fields by position,
// so both lists keep the same order and length, while the query column names leave out
// selection-only fields. The fixture switches option formulas on before each test, since the
// expected values depend on options being evaluated.
constexpr int16_t Raha = 5, Double = 7, Pvm = 8, Teksti = 10;

// One row of the width table. The pointers refer to string literals, so nothing is owned or freed.
struct Leveystapaus {
    const char* lauseke;
    const char* optiot;
    ListanKentänTyyppi tyyppi;
    const char* kohdistus;
    int leveys;
};

ListanKenttä kenttä(const char* lauseke, const char* optiot = "")
{
    ListanKenttä k;
    k.lauseke = QString::fromUtf8(lauseke);
    k.optiot = QString::fromUtf8(optiot);
    return k;
}

}  // namespace

// Option values are formulas, as in the definition files.
class ListColumns : public ::testing::Test {
protected:
    void SetUp() override { OptioKaavatKäyttöön(); }
};

TEST_F(ListColumns, WidthsAndSignsFollowTypeSizeFormatAndHeading)
{
    // Rows that differ in one option isolate its effect: Pituus=8 takes the same number from 1200
    // to 800. A blank in the heading matters too, as the 11-character "Asiakasnimi" needs 1650 but
    // the 12-character "Asiakas nimi" only 1260. An alignment of "x" is not accepted as a sign, so
    // the type's own ">" stays.
    const QList<Leveystapaus> tapaukset{
        {"Nimi", "", {Teksti, 30, Teksti}, "", 2700},
        {"Summa", "Muoto=\"########,##0.00\"", {Raha, 8, Raha}, ">", 2250},
        {"Luku", "", {Double, 8, Double}, ">", 1200},
        {"Luku", "Pituus=8", {Double, 8, Double}, ">", 800},
        {"Pvm", "", {Pvm, 8, Pvm}, "", 1750},
        {"Kate", "Laskettava=1", {0, 0, 5}, ">", 840},
        {"Nimi", "Otsikko=\"Asiakasnimi\"", {Teksti, 10, Teksti}, "", 1650},
        {"Nimi", "Otsikko=\"Asiakas nimi\"", {Teksti, 10, Teksti}, "", 1260},
        {"Luku", "Kohdistus=\"^\"", {Double, 8, Double}, "^", 1200},
        {"Luku", "Kohdistus=\"x\"", {Double, 8, Double}, ">", 1200},
        {"Nimi", "Kohdistus=\"<\"", {Teksti, 30, Teksti}, "<", 2700},
        // A fixed width shorter than its format is converted like any other: 8 x 140.
        {"Summa", "Pituus=8;Muoto=\"########,##0.00\"", {Raha, 8, Raha}, ">", 1120},
    };
    for (const Leveystapaus& t : tapaukset) {
        const QString optiot = QString::fromUtf8(t.optiot);
        SCOPED_TRACE(std::string(t.lauseke) + " " + t.optiot);
        EXPECT_EQ(ListanSarakeleveys(QString::fromUtf8(t.lauseke), optiot, t.tyyppi, 130), t.leveys);
        EXPECT_EQ(ListanKohdistus(optiot, t.tyyppi.kysymystyyppi), QString::fromUtf8(t.kohdistus));
    }
    EXPECT_EQ(ListanSarakeleveys(QStringLiteral("Nimi"), QString(), {Teksti, 30, Teksti}, 65), 1350)
        << "widths scale with the font's X";
}

TEST_F(ListColumns, WidthAboveTheIntegerRangeIsAnOverflow)
{
    // Thirty text characters take 2700 at an X of 130, or 90 each. At 260 that doubles to 180, and
    // 300 characters would need about 54000, beyond the 32767 of a 16-bit integer. An exception of
    // another type is not caught here and fails the test.
    try {
        ListanSarakeleveys(QStringLiteral("Nimi"), QStringLiteral("Pituus=300"), {Teksti, 30, Teksti}, 260);
        FAIL() << "no error";
    } catch (const ListaAjonVirhe& virhe) {
        EXPECT_EQ(virhe.numero, YlivuotoVirhe);
    }
}

TEST_F(ListColumns, SelectionHeadingAndAbcFieldsShapeTheFormat)
{
    // Four fields but three query columns: Tilinro is only asked about, so it gets -1 and
    // Tilin_nimi takes column 0. Yritys is fetched as column 1 but printed as a heading outside
    // the table, which leaves column 2 for the sum.
    ListaAjo ajo;
    ajo.kentät.kentät = {kenttä("Tilinro", "Rajauskenttä=1"), kenttä("Tilit.Tilin_nimi"),
                         kenttä("Yritys", "Otsikkokenttä=1"), kenttä("Sum(Vienti.Vienti_euro)", "RaporttiRivi=\"abcanalyysi\"")};
    const QList<ListanKentänTyyppi> tyypit{{Teksti, 6, Teksti}, {Teksti, 30, Teksti}, {Teksti, 30, Teksti}, {0, 0, 5}};
    const ListanAsettelu asettelu = ListanSarakkeetAsettele(ajo, tyypit, {"Tilin_nimi", "Yritys", "Summa"}, 130);
    // The ABC field alone yields the last four columns: the value, its running total and two
    // percentages. Its 1820 comes from "Vienti euro", 11 characters and 2 more at 140 each.
    EXPECT_EQ(asettelu.muoto, QStringLiteral("2700|>1820|>1500|>800|>800;"));
    EXPECT_EQ(asettelu.otsikkorivi, QStringLiteral("Tilin nimi|Vienti euro|Yhteensä|%|% yht;"));
    ASSERT_EQ(asettelu.kentät.size(), 4);
    EXPECT_EQ(asettelu.kentät[0].kyselysarake, -1);
    EXPECT_EQ(asettelu.kentät[1].kyselysarake, 0) << "the selection field before it shifts its query column";
    EXPECT_TRUE(asettelu.kentät[2].otsikkokenttä);
    EXPECT_FALSE(asettelu.kentät[2].taulukossa);
    EXPECT_EQ(asettelu.kentät[3].kyselysarake, 2);

    // The same run object is reused with new fields. With the one-time customer setting on, the
    // number disappears from the format but is still fetched, so Nimi must read column 1, not 0.
    ajo.määritys.kertaasiakaskäsittely = -1;
    ajo.kentät.kentät = {kenttä("Kerta_Asiakasnro"), kenttä("Nimi")};
    const ListanAsettelu kerta = ListanSarakkeetAsettele(ajo, {{4, 0, 4}, {Teksti, 30, Teksti}},
                                                         {"Kerta_Asiakasnro", "Nimi"}, 130);
    EXPECT_EQ(kerta.muoto, QStringLiteral("2700;"));
    EXPECT_EQ(kerta.kentät[1].kyselysarake, 1) << "the one-time customer's number keeps its query column";

    // A list without fields still gets the closing semicolon in both strings.
    ajo.kentät.kentät.clear();
    const ListanAsettelu tyhjä = ListanSarakkeetAsettele(ajo, {}, {}, 130);
    EXPECT_EQ(tyhjä.muoto, QStringLiteral(";"));
    EXPECT_EQ(tyhjä.otsikkorivi, QStringLiteral(";"));
}

// The heading cleans a heading of the field's own as it cleans an expression: the sales price
// with VAT, whose generated heading is in brackets so that it gives the query no alias, is headed
// without them.
TEST_F(ListColumns, HeadingTextIsTheOwnHeadingOrTheExpressionCleaned)
{
    // Table and Kum_ prefixes, the function name and brackets go, and underscores become blanks.
    const QList<std::pair<const char*, const char*>> otsikoitta{
        {"Tilit.Tilin_nimi", "Tilin nimi"},
        {"Sum(Vienti.Vienti_euro)", "Vienti euro"},
        {"Kum_Saldo", "Saldo"},
        {"[Alv_prosentti]", "Alv prosentti"},
    };
    for (const auto& [lauseke, otsikko] : otsikoitta)
        EXPECT_EQ(KentänOtsikkoteksti(QString::fromUtf8(lauseke), QString()), QString::fromUtf8(otsikko)) << lauseke;
    // The same cleaning can cut a heading short: of "Summa (euroina)" only the text within the
    // parentheses remains.
    const QList<std::pair<const char*, const char*>> omat{
        {"Otsikko=\"Myynti yhteensä\"", "Myynti yhteensä"},
        {"Otsikko=\"[Hinta mk sis alv]\"", "Hinta mk sis alv"},
        {"Otsikko=\"Tilin_nimi\"", "Tilin nimi"},
        {"Otsikko=\"Summa (euroina)\"", "euroina"},
    };
    for (const auto& [optiot, otsikko] : omat)
        EXPECT_EQ(KentänOtsikkoteksti(QStringLiteral("Nimi"), QString::fromUtf8(optiot)), QString::fromUtf8(otsikko))
            << optiot;

    ListaAjo ajo;
    // The query column is called "Hinta", yet the heading comes from the option, which shows that
    // the name in the query result does not decide it.
    ajo.kentät.kentät = {kenttä("Myyntihinta+Myyntihinta*[Alv_prosentti]/100",
                                "Laskettava=tosi;Otsikko=\"[Hinta mk sis alv]\"")};
    const ListanAsettelu asettelu = ListanSarakkeetAsettele(ajo, {{0, 0, 5}}, {"Hinta"}, 130);
    // 16 characters, with blanks: 18 x 140 = 2520 rather than 16 x 90.
    EXPECT_EQ(asettelu.muoto, QStringLiteral(">2520;"));
    EXPECT_EQ(asettelu.otsikkorivi, QStringLiteral("Hinta mk sis alv;"));
}

TEST_F(ListColumns, OutputsDivideTheProgress)
{
    // Of the values tried only 3 counts as two outputs. The divisor then halves the progress, so
    // 10 of 10 gives 45.
    EXPECT_EQ(ListanTulosteidenMäärä(1), 1);
    EXPECT_EQ(ListanTulosteidenMäärä(3), 2);
    EXPECT_EQ(ListanTulosteidenMäärä(4), 1);
    EXPECT_EQ(ListanTulosteidenMäärä(8), 1);
    EXPECT_DOUBLE_EQ(ListanEdistyminen(10, 10, ListanTulosteidenMäärä(3)), 45);
}

}  // namespace zelvo::test
